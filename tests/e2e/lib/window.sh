# Shared by the end-to-end tests that open the main window: start the built program in the
# background, find its windows, and end it as a user would. Source it with the program's path
# in $vestrino, under an X display (see in_xvfb in popup.sh).

fail() { echo "FAIL: $1"; exit 1; }

# wait_window PATTERN [PID]: prints the first visible window whose title matches PATTERN (of
# the process PID when given), or nothing after about 10 seconds.
wait_window() {
    local wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --onlyvisible ${2:+--pid "$2"} --name "$1" 2>/dev/null | head -n1 ||
            true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    echo "$wid"
}

# The main window's title: "Vestrino", then the date of the day picked.
main_title='^ *Vestrino -'
# A message box carries the program's name alone.
message_title='^Vestrino$'

# start_main ARGS...: starts the program with ARGS; sets $pid and the main window's $wid.
start_main() {
    "$vestrino" "$@" &
    pid=$!
    wid=$(wait_window "$main_title" "$pid")
    [ -n "$wid" ] || { kill "$pid" 2>/dev/null || true; fail "no main window"; }
}

# wait_end PID: the program must end, with status 0, within about 5 seconds.
wait_end() {
    for _ in $(seq 1 50); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1" || fail "the program ended with status $?"
            return 0
        fi
        sleep 0.1
    done
    kill "$1" || true
    fail "the program is still running"
}

# close_main: ends the program started by start_main through the exit corner.
close_main() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove --window "$wid" 5 $((HEIGHT - 3)) click 1
    wait_end "$pid"
}

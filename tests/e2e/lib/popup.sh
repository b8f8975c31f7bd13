# Shared by the popup_*.sh tests: a data folder, a settings file and one pop-up run of the
# built program at a fixed time (libfaketime), under the Xvfb display the test started.
# Source it with the program's path in $vestrino.

popup_lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export AT_TIME="$popup_lib/../../common/at_time.sh"  # the program at a set time
# Leaks inside the system libraries Qt loads are not the program's (sanitizer builds).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$popup_lib/lsan.supp"

fail() { echo "FAIL: $1"; exit 1; }

# Re-runs the calling script under its own Xvfb display (POPUP_TRACE=1 traces it). The search
# for a free display starts at a random number, so that tests started at the same moment rarely
# race for one. Without -noreset the server resets whenever its last client leaves, and a
# program starting at that moment cannot connect.
in_xvfb() {
    if [ -z "${POPUP_TEST_IN_XVFB:-}" ]; then
        POPUP_TEST_IN_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) \
            -s "-screen 0 800x600x24 -noreset" bash ${POPUP_TRACE:+-x} "$@"
    fi
}

# The program is given this folder with --data-folder; the test works in it.
new_data_folder() {
    data="$(mktemp -d)"
    trap 'rm -rf "$data"' EXIT
    cd "$data"
}

# write_ini LAST_POPUP_DAY POPUP_COUNT_DAY POPUP_SHOW_COUNT BOOT_SHOW_COUNT SKIN
write_ini() {
    printf '%s\r\n' "$(($1 - 1))" "$1" "$2" " $3 " "mm/dd/yy" " $4 " " 1 " " $5 " \
        " 13560831 " " 9752575 " " 9752575 " " 13560831 " " 9752575 " " 9752575 " \
        "MS Sans Serif" " 8.25 " "True" "False" " 0 " > vestrino.ini
}

# ini_line N: line N of the settings file without its line end.
ini_line() { sed -n "${1}p" vestrino.ini | tr -d '\r'; }

wait_for_end() {
    local pid=$1
    for _ in $(seq 1 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || fail "the program ended with status $?"
            return 0
        fi
        sleep 0.1
    done
    kill "$pid" || true
    fail "the program is still running"
}

# run_popup "YYYY-MM-DD hh:mm:ss" shows|ends
# "shows": the pop-up must appear; Next is clicked on it, which ends the program when the one
# due line was the last. "ends": the program must end without showing it.
run_popup() {
    local when="$1" expect="$2" wid="" pid
    # In sanitizer builds libfaketime is preloaded ahead of the sanitizer runtime, and the
    # system libraries' own leaks are not the program's.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$popup_lib/lsan.supp" \
        "$AT_TIME" "$when" "$vestrino" --data-folder "$data" reminder &
    pid=$!
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || break
        wid=$(xdotool search --onlyvisible --name '^ {26}Reminder$' 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    if [ "$expect" = ends ]; then
        [ -z "$wid" ] || { kill "$pid" || true; fail "the pop-up showed at $when"; }
    else
        [ -n "$wid" ] || { kill "$pid" 2>/dev/null || true; fail "no pop-up at $when"; }
        sleep 0.3
        # Next sits at 73,158 (69 x 25) in the window.
        xdotool mousemove --window "$wid" 107 170 click 1
    fi
    wait_for_end "$pid"
}

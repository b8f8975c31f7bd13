#!/usr/bin/env bash
# A second start on the same data folder brings the running main window to the front and ends
# with status 0; a second start with "reminder" ends without showing anything. A copy on
# another data folder runs beside it.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
source "$(dirname "$0")/lib/window.sh"
in_xvfb "$0" "$@"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# on_top PID: the main window of PID lies above the other windows (xwininfo lists the screen's
# windows from the bottom up).
on_top() {
    local wid top
    wid=$(printf '0x%x' "$(wait_window "$main_title" "$1")")
    top=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]\+ "[^"]*Vestrino -' | tail -n1 |
        awk '{ print $1 }')
    [ "$top" = "$wid" ]
}

# has_focus PID: the keyboard focus is in a window of PID within about 2 seconds.
has_focus() {
    for _ in $(seq 1 20); do
        [ "$(xdotool getwindowfocus getwindowpid 2>/dev/null || true)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

start_main --data-folder "$work/first"
first_pid=$pid
start_main --data-folder "$work/other"
other_pid=$pid
on_top "$other_pid" || fail "the window started last is not on top"

"$vestrino" --data-folder "$work/first" reminder &
wait_end $!
[ -z "$(xdotool search --onlyvisible --name '^ {26}Reminder$' 2>/dev/null || true)" ] ||
    fail "a second pop-up run showed the pop-up"
on_top "$other_pid" || fail "a second pop-up run raised the main window"

"$vestrino" --data-folder "$work/first" &
wait_end $!
on_top "$first_pid" || fail "the running window did not come to the front"
has_focus "$first_pid" || fail "the running window did not become active"
[ "$(xdotool search --onlyvisible --name "$main_title" | wc -l)" -eq 2 ] ||
    fail "the second start showed a window"

pid=$first_pid wid=$(wait_window "$main_title" "$first_pid") close_main
pid=$other_pid wid=$(wait_window "$main_title" "$other_pid") close_main
echo "second start test passed"

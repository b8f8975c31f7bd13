#!/usr/bin/env bash
# "More reminder options...", every X days: two clicks on the right arrow of "Days per cycle"
# (3 days, the interval moves to 4 by itself), one for two cycles, then a click on the left
# arrow of the interval (4 -> 3). Exactly one message box must come, and after its OK the
# interval is back at 4: the saved reminder's second cycle starts four days after the first.
# Only the real event loop shows this: the box opened while the arrow was still held let the
# bar's auto-repeat step again behind it, and each OK brought the next box.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
in_xvfb "$0" "$@"

new_data_folder
write_ini 39150 39150 0 3 5  # the custom skin: no picture to miss
: > vestrino.dat
shots="${E2E_SHOTS:-}"  # a folder for screenshots while debugging
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$popup_lib/lsan.supp" \
    NO_FAKE_STAT=1 "$AT_TIME" "2007-03-15 08:00:00" "$vestrino" --data-folder "$data" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT

find_window() {  # find_window NAME-REGEX: the first visible window, waiting up to 10 s
    local wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    echo "$wid"
}
# Message boxes carry the program's name alone as their title.
count_boxes() { xdotool search --onlyvisible --name '^Vestrino$' 2>/dev/null | wc -l || true; }

main=$(find_window '^ Vestrino - ')
[ -n "$main" ] || fail "no main window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
top=$((HEIGHT - 360))  # the menu bar lies above the 570 x 360 surface
at_main() {  # at_main X Y COMMAND...: X, Y inside the surface below the menu bar
    local x=$1 y=$2
    shift 2
    xdotool mousemove --window "$main" "$x" $((top + y)) "$@"
}

# 20 March 2007 (the month starts on a Thursday, cell 4): column 2, row 3 of the grid.
at_main 114 151 click --repeat 2 --delay 80 1
sleep 0.3
xdotool type --delay 20 "walk"
# The type list: open it by its arrow and take the last type.
at_main 524 234 click 1
sleep 0.5
xdotool key End Return
custom=$(find_window '^More Reminder Options$')
[ -n "$custom" ] || { shot no-custom; fail "no custom-cycle window"; }
sleep 0.5
at_custom() {
    local x=$1 y=$2
    shift 2
    xdotool mousemove --window "$custom" "$x" "$y" "$@"
}
at_custom 356 82 click 1  # its unit list: "Every X days"
sleep 0.5
xdotool key Home Return
sleep 0.3
at_custom 353 131 click 1  # days per cycle: right arrow, twice
sleep 0.2
at_custom 353 131 click 1
sleep 0.2
at_custom 353 151 click 1  # number of cycles: right arrow
sleep 0.2
shot before-interval
at_custom 328 111 click 1  # the interval: left arrow
# Long enough for the bar's auto-repeat (it starts after half a second) to have shown.
sleep 1.5
shot message
boxes=$(count_boxes)
[ "$boxes" -eq 1 ] || fail "$boxes message boxes after one click on the arrow"
xdotool key Return
sleep 1
shot after-ok
boxes=$(count_boxes)
[ "$boxes" -eq 0 ] || fail "$boxes message boxes after OK"

at_custom 284 327 click 1  # "Save Data"
sleep 0.5
at_main 351 318 click 1  # "Set Reminder"
sleep 0.5
shot saved
at_main 5 357 click 1  # the exit corner
wait_for_end "$pid"

expected=$(printf ' %s1       Walk\r\n' 39161 39162 39163 39165 39166 39167)
[ "$(cat vestrino.dat)" = "$expected" ] || {
    cat -A vestrino.dat
    fail "the saved reminder does not repeat every 4 days"
}
echo "custom interval message test passed"

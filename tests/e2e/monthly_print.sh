#!/usr/bin/env bash
# Opens the month window from the main window's menu and prints on a system without a printer:
# a message names the PDF file the month was saved to instead, in the data folder, and that
# file holds one landscape page.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
in_xvfb "$0" "$@"

new_data_folder
write_ini 46365 46365 0 1 5
# 10 December 2026 is day 46366: a reminder that day and a preview the day before.
printf ' 4636546366   Dentist\r\n 463661       Dentist\r\n' > vestrino.dat
# No printer: the print system is pointed at a server that is not there.
export CUPS_SERVER=/nonexistent/cups.sock
unset PRINTER LPDEST
export NO_FAKE_STAT=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$popup_lib/lsan.supp"

# find_window REGEX: the id of the first visible window whose title matches, waiting for it.
find_window() {
    local wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.1
    done
    return 1
}

"$AT_TIME" "2026-12-10 10:00:00" "$vestrino" --data-folder "$data" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT
main=$(find_window '^ Vestrino - ') || fail "no main window"
sleep 0.3
# The menu bar reads "Exit  Tools  Monthly  Help"; "Monthly" sits about 114 pixels in.
xdotool mousemove --window "$main" 114 8 click 1
monthly=$(find_window ' {102}December, 2026$') || fail "no month window"
sleep 0.3
# Its own menu reads "Exit  Print".
xdotool mousemove --window "$monthly" 60 8 click 1
find_window '^Vestrino$' >/dev/null || fail "no message after printing"
sleep 0.5
# The message box is the last window of that title (the first is the program's own).
message=$(xdotool search --onlyvisible --name '^Vestrino$' | tail -n1)
pdf="Vestrino December 2026.pdf"
[ -f "$pdf" ] || fail "no $pdf in the data folder"
info=$(pdfinfo "$pdf")
grep -Eq '^Pages: +1$' <<<"$info" || fail "the PDF does not hold one page: $info"
read -r width height < <(sed -nE 's/^Page size: +([0-9.]+) x ([0-9.]+).*/\1 \2/p' <<<"$info")
awk -v w="$width" -v h="$height" 'BEGIN { exit !(w > h) }' || fail "the page is not landscape"

# OK closes the message; Escape the month window; the exit corner ends the program.
# The box closes on the key's press, so sending its release may find the window gone.
xdotool keydown --window "$message" Return 2>/dev/null || true
sleep 0.3
xdotool search --onlyvisible --name '^Vestrino$' 2>/dev/null | grep -qx "$message" &&
    fail "the message is still open"
# A click on its bare background below the boxes gives it the keyboard again.
xdotool mousemove --window "$monthly" 60 660 click 1
sleep 0.2
xdotool key Escape
sleep 0.3
xdotool search --onlyvisible --name ' {102}December, 2026$' >/dev/null 2>&1 &&
    fail "the month window is still open"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" 5 $((HEIGHT - 3)) click 1
wait_for_end "$pid"
[ "$(cat vestrino.dat)" = "$(printf ' 4636546366   Dentist\r\n 463661       Dentist\r\n')" ] ||
    fail "the data file changed"
echo "monthly print test passed"

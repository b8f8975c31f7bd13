#!/usr/bin/env bash
# BootShowCount 3: the first three start-ups of a day show the pop-up, the fourth ends at once;
# the next day the count starts again. Runs with the skin pictures built into the program.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
in_xvfb "$0" "$@"

new_data_folder
write_ini 39150 39150 0 3 0
printf ' 391561       Today\r\n 391571       Tomorrow\r\n' > vestrino.dat

for count in 0 1 2; do
    run_popup "2007-03-15 08:00:00" shows
    [ "$(ini_line 4)" = " $count " ] || fail "count after a showing: '$(ini_line 4)', not $count"
done
run_popup "2007-03-15 09:00:00" ends
[ "$(ini_line 4)" = " 3 " ] || fail "count after the fourth start-up: '$(ini_line 4)'"

run_popup "2007-03-16 08:00:00" shows
[ "$(ini_line 1)" = "39156" ] || fail "line 1: '$(ini_line 1)'"
[ "$(ini_line 2)" = "39157" ] && [ "$(ini_line 3)" = "39157" ] || fail "lines 2 and 3"
[ "$(ini_line 4)" = " 0 " ] || fail "count on the next day: '$(ini_line 4)'"
echo "popup show count test passed"

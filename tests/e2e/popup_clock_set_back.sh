#!/usr/bin/env bash
# A settings file counting for a day after today (the clock was set back): the count is
# neither reset nor raised.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
in_xvfb "$0" "$@"

new_data_folder
printf ' 391561       Today\r\n' > vestrino.dat

write_ini 39160 39160 3 3 5
run_popup "2007-03-15 08:00:00" ends
[ "$(ini_line 4)" = " 3 " ] || fail "a full count changed: '$(ini_line 4)'"
[ "$(ini_line 3)" = "39156" ] || fail "line 3: '$(ini_line 3)'"

write_ini 39160 39160 1 3 5
run_popup "2007-03-15 08:00:00" shows
[ "$(ini_line 4)" = " 1 " ] || fail "the count was raised or reset: '$(ini_line 4)'"
echo "popup clock set back test passed"

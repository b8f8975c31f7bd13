#!/usr/bin/env bash
# A pop-up run with an empty data file ends at once and leaves the settings file as it was.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
in_xvfb "$0" "$@"

new_data_folder
write_ini 39150 39150 0 3 5
cp vestrino.ini before.ini
: > vestrino.dat
run_popup "2007-03-15 08:00:00" ends
cmp -s vestrino.ini before.ini || fail "the settings file changed"
[ ! -s vestrino.dat ] || fail "the data file changed"
echo "popup empty data test passed"

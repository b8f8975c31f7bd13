#!/usr/bin/env bash
# The login check through the real launcher: with nothing due it ends by itself, without ever
# loading the window program or the toolkit, and writes the settings as the pop-up would; with
# a line due it starts the window program, which shows the pop-up; a second check while that
# pop-up is open ends at once. Both programs find the same data folder from $VESTRINO_DATA.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
in_xvfb "$0" "$@"

new_data_folder
trace="$(mktemp -d)"
trap 'rm -rf "$data" "$trace"' EXIT
export VESTRINO_DATA="$data"
# In sanitizer builds libfaketime is preloaded ahead of the sanitizer runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
write_ini 39155 39155 0 3 0
printf ' 39150    1   Long ago\r\n 39160    1   Later\r\n' > vestrino.dat
cp vestrino.dat data.before

# check "YYYY-MM-DD hh:mm:ss": one login check, the libraries it loads traced into $trace.
check() {
    rm -f "$trace"/ld.*
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$trace/ld" "$AT_TIME" "$1" "$vestrino" reminder
}
loaded_toolkit() { cat "$trace"/ld.* 2>/dev/null | grep -q 'libQt6Core'; }

# Nothing due on the 15th after a run on the 14th: the launcher ends alone.
check "2007-03-15 08:00:00" || fail "the quiet check ended with status $?"
loaded_toolkit && fail "the toolkit was loaded with nothing to show"
[ "$(ini_line 1)" = "39155" ] && [ "$(ini_line 2)" = "39156" ] && [ "$(ini_line 3)" = "39156" ] ||
    fail "settings lines 1-3 after the quiet check: $(head -3 vestrino.ini | tr -d '\r' | tr '\n' ' ')"
[ "$(ini_line 4)" = " 0 " ] || fail "count after the quiet check: '$(ini_line 4)'"
cmp -s vestrino.dat data.before || fail "the quiet check changed the data file"
[ ! -e vestrino.bak ] && [ ! -e .vestrino.lock ] || fail "the quiet check left files: $(ls -A)"

# A second start the same day counts again, still quietly.
check "2007-03-15 09:00:00"
[ "$(ini_line 4)" = " 1 " ] || fail "count after the second check: '$(ini_line 4)'"
loaded_toolkit && fail "the toolkit was loaded on the second check"

# A line due today: the window program shows the pop-up (run_popup clicks Next on it).
printf ' 39150    1   Long ago\r\n 39158    1   Due today\r\n 39160    1   Later\r\n' > vestrino.dat
run_popup "2007-03-17 08:00:00" shows
[ "$(ini_line 2)" = "39158" ] && [ "$(ini_line 4)" = " 0 " ] ||
    fail "settings after the shown pop-up: $(head -4 vestrino.ini | tr -d '\r' | tr '\n' ' ')"

# While a pop-up is open, a second check ends at once and changes nothing.
printf ' 39159    1   Due on the 18th\r\n' > vestrino.dat
"$AT_TIME" "2007-03-18 08:00:00" "$vestrino" reminder &
first=$!
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^ {26}Reminder$' >/dev/null 2>&1 && break
    sleep 0.1
done
cp vestrino.ini ini.before
check "2007-03-18 08:00:01" || fail "the second check ended with status $?"
loaded_toolkit && fail "the second check loaded the toolkit beside a running pop-up"
cmp -s vestrino.ini ini.before || fail "the second check changed the settings"
kill "$first"
wait "$first" 2>/dev/null || true
echo "login check test passed"

#!/usr/bin/env bash
# Opens Tools > "Holidays and Observances" in the real program on 1 December 2009, ticks
# Christmas, keeps 1 preview day and 5 years, presses "Save and Exit" and compares the files.
set -euo pipefail
vestrino="$(realpath "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
export AT_TIME="$root/tests/common/at_time.sh"  # the program at a set time
data="$(mktemp -d)"
expected="$(mktemp)"
trap 'rm -rf "$data" "$expected"' EXIT
cd "$data"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/e2e/lib/lsan.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export NO_FAKE_STAT=1

# Day numbers count from 30 December 1899.
day() { echo $(( ($(date -ud "$1" +%s) - $(date -ud 1899-12-30 +%s)) / 86400 )); }
line() { printf ' %05d%-8s%s\r\n' "$1" "$2" "$3"; }

line "$(day 2009-01-05)" 1 Dentist > vestrino.dat
{
    cat vestrino.dat
    for year in 2009 2010 2011 2012 2013; do
        christmas=$(day "$year-12-25")
        line $((christmas - 1)) "$(printf %05d "$christmas")" Christmas
        line "$christmas" 1 Christmas
    done
} > "$expected"

xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24 -noreset" bash -c '
    set -euo pipefail
    "$AT_TIME" "2009-12-01 12:00:00" "$0" --data-folder "$1" & pid=$!
    find_window() {
        local wid=""
        for _ in $(seq 1 100); do
            wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
            [ -n "$wid" ] && break
            sleep 0.1
        done
        echo "$wid"
    }
    main=$(find_window "Vestrino")
    [ -n "$main" ] || { echo "no main window"; kill $pid; exit 1; }
    sleep 0.5
    # Tools is the second menu; its last entry is Holidays and Observances.
    xdotool mousemove --window "$main" 55 10 click 1
    sleep 0.5
    xdotool key Up Return
    holidays=$(find_window "Holidays and Observances")
    [ -n "$holidays" ] || { echo "no holiday window"; kill $pid; exit 1; }
    sleep 0.5
    # Christmas is the fourth box of the last column; Save and Exit sits below the bars.
    xdotool mousemove --window "$holidays" 533 185 click 1
    sleep 0.3
    xdotool mousemove --window "$holidays" 334 317 click 1
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "Holidays and Observances" >/dev/null 2>&1 || break
        sleep 0.1
    done
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --window "$main" 5 $((HEIGHT - 3)) click 1
    for _ in $(seq 1 50); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid || { echo "the program ended with status $?"; exit 1; }
            exit 0
        fi
        sleep 0.1
    done
    echo "still running after the exit corner"; kill $pid; exit 1
' "$vestrino" "$data"

cmp -s "$expected" vestrino.dat || { echo "vestrino.dat differs:"; diff "$expected" vestrino.dat; exit 1; }
holiday_file=$(ls | grep -i '^vestrino_holiday\.ini$')
ticks=$(tr -d '\r\n ' < "$holiday_file")
[ "$ticks" = "00000000000000000010" ] || { echo "holiday file holds $ticks"; exit 1; }
echo "holidays test passed"

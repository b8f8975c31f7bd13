#!/usr/bin/env bash
# Makes a weekly reminder in the real program on 1 December 2009 with key presses only: the
# arrow keys pick the 5th, Return opens the entry, Tab walks to the type list and the count
# bars, Return on "Set Reminder" writes it, and Alt+X (the Exit menu's access key) ends.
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

: > vestrino.dat
# Two weeks from Saturday 5 December, one preview day before each.
for start in 2009-12-05 2009-12-12; do
    d=$(day "$start")
    line $((d - 1)) "$(printf %05d "$d")" Dentist
    line "$d" 1 Dentist
done > "$expected"

xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24 -noreset" bash -c '
    set -euo pipefail
    "$AT_TIME" "2009-12-01 12:00:00" "$0" --data-folder "$1" & pid=$!
    main=""
    for _ in $(seq 1 100); do
        main=$(xdotool search --onlyvisible --name "Vestrino" 2>/dev/null | head -n1 || true)
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "no main window"; kill $pid; exit 1; }
    sleep 0.5
    # No window manager: the keys go to the window that has the input focus.
    xdotool windowfocus --sync "$main"
    keys() { xdotool key --delay 60 "$@"; sleep 0.2; }
    keys Right Right Right Right Return
    xdotool type --delay 40 Dentist
    keys Tab Down Down          # the type list: Weekly
    keys Tab Right              # 2 weeks
    keys Tab Tab Home Right     # 1 consecutive day; 1 preview day
    keys Tab Tab Return         # past "Edit or Delete" to "Set Reminder"
    sleep 0.5
    keys alt+x
    for _ in $(seq 1 50); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid || { echo "the program ended with status $?"; exit 1; }
            exit 0
        fi
        sleep 0.1
    done
    echo "still running after Alt+X"; kill $pid; exit 1
' "$vestrino" "$data"

cmp -s "$expected" vestrino.dat || { echo "vestrino.dat differs:"; diff "$expected" vestrino.dat; exit 1; }
echo "keyboard reminder test passed"

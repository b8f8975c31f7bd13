#!/usr/bin/env bash
# Starts the built program under Xvfb on a new, empty data folder given with --data-folder
# (the pictures are built into the program), from another folder, waits for its main window
# and ends it through the exit corner at the bottom left of the window.
set -euo pipefail
vestrino="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data folder"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
# In sanitizer builds, leaks inside the system's own libraries are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/e2e/lib/lsan.supp"

# -noreset: without it the server resets when its last client leaves, racing the program's start.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24 -noreset" bash -c '
    set -euo pipefail
    "$0" --data-folder "$1" & pid=$!
    wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --onlyvisible --name "Vestrino" 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    if [ -z "$wid" ]; then echo "no main window"; kill $pid; exit 1; fi
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The exit corner: left of x 31 and below y 331 of the client area, i.e. the bottom left.
    xdotool mousemove --window "$wid" 5 $((HEIGHT - 3)) click 1
    for _ in $(seq 1 50); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid || { echo "the program ended with status $?"; exit 1; }
            exit 0
        fi
        sleep 0.1
    done
    echo "still running after the exit corner"; kill $pid; exit 1
' "$vestrino" "$data"

cd "$data"
[ -f vestrino.ini ] || { echo "no settings file written"; exit 1; }
[ -f vestrino.dat ] || { echo "no data file created"; exit 1; }
[ "$(wc -l < vestrino.ini)" -eq 19 ] || { echo "settings file is not 19 lines"; exit 1; }
[ -z "$(ls -A "$work/elsewhere")" ] || { echo "files written in the starting folder"; exit 1; }
echo "smoke test passed"

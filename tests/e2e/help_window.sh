#!/usr/bin/env bash
# Starts the built program under Xvfb, presses F1 in its main window and expects the help
# window on the main window's page (the pages are built into the program), then Escape closes
# it and the exit corner ends the program.
set -euo pipefail
vestrino="$1"
make_skins="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$root/scripts/prepare_data_folder.sh" "$make_skins" "$data"
cd "$data"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/e2e/lib/lsan.supp"

xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24 -noreset" bash -c '
    set -euo pipefail
    "$0" & pid=$!
    find_window() {
        local found=""
        for _ in $(seq 1 100); do
            found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
            [ -n "$found" ] && break
            sleep 0.1
        done
        echo "$found"
    }
    wid=$(find_window "^ Vestrino")
    if [ -z "$wid" ]; then echo "no main window"; kill $pid; exit 1; fi
    # Without a window manager a click gives the window the keyboard.
    xdotool mousemove --window "$wid" 420 120 click 1
    sleep 0.3
    xdotool key F1
    help=$(find_window "Vestrino Help - The main window")
    if [ -z "$help" ]; then echo "F1 opened no help on the main window page"; kill $pid; exit 1; fi
    xdotool key Escape
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "Vestrino Help" >/dev/null 2>&1 || break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name "Vestrino Help" >/dev/null 2>&1; then
        echo "Escape left the help window open"; kill $pid; exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove --window "$wid" 5 $((HEIGHT - 3)) click 1
    for _ in $(seq 1 50); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid || { echo "the program ended with status $?"; exit 1; }
            exit 0
        fi
        sleep 0.1
    done
    echo "still running after the exit corner"; kill $pid; exit 1
' "$vestrino"
echo "help window test passed"

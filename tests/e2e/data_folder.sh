#!/usr/bin/env bash
# The program keeps its files in one data folder wherever it is started from: ~/Vestrino, or
# $VESTRINO_DATA, or the folder of --data-folder, which wins; the folder is made when missing.
# A skin picture put into the data folder replaces the one built into the program; one that
# holds no picture gives the picture message once.
set -euo pipefail
vestrino="$(realpath "$1")"
source "$(dirname "$0")/lib/popup.sh"
source "$(dirname "$0")/lib/window.sh"
in_xvfb "$0" "$@"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME" "$work/one" "$work/two"
unset VESTRINO_DATA

# Started from two folders: both runs use ~/Vestrino, made by the first.
cd "$work/one"
start_main
close_main
[ -f "$HOME/Vestrino/vestrino.ini" ] || fail "no settings in ~/Vestrino"
printf ' 39156    1   Kept\r\n' > "$HOME/Vestrino/vestrino.dat"
cd "$work/two"
start_main
close_main
cmp -s "$HOME/Vestrino/vestrino.bak" "$HOME/Vestrino/vestrino.dat" ||
    fail "the second start did not read ~/Vestrino"
[ -z "$(ls -A "$work/one" "$work/two" | grep -v ':$' || true)" ] ||
    fail "files written in the starting folders"

# $VESTRINO_DATA moves the folder; --data-folder wins over it.
VESTRINO_DATA="$work/from env" start_main
close_main
[ -f "$work/from env/vestrino.ini" ] || fail "VESTRINO_DATA not used"
VESTRINO_DATA="$work/from env" start_main --data-folder "$work/from option"
close_main
[ -f "$work/from option/vestrino.ini" ] || fail "--data-folder not used"

# magenta_pixels: how many pixels of the main window are pure magenta.
magenta_pixels() {
    import -window "$wid" "$work/shot.png"
    convert "$work/shot.png" -format %c histogram:info:- |
        awk '/#FF00FF/ { n += $1 } END { print n + 0 }'
}

# The Egyptian skin: its picture is egypt.bmp.
pictures="$work/pictures"
mkdir -p "$pictures"
cd "$pictures"
write_ini 39150 39150 0 3 3
start_main --data-folder "$pictures"
[ "$(magenta_pixels)" -eq 0 ] || fail "the built-in picture holds magenta"
close_main
convert -size 570x360 xc:'#FF00FF' "bmp3:$pictures/egypt.bmp"
start_main --data-folder "$pictures"
[ "$(magenta_pixels)" -gt 10000 ] || fail "the picture of the data folder is not shown"
close_main

printf 'BM this holds no picture' > "$pictures/egypt.bmp"
"$vestrino" --data-folder "$pictures" &
pid=$!
message=$(wait_window "$message_title")
[ -n "$message" ] || { kill "$pid"; fail "no picture message"; }
sleep 0.3
xdotool key Return
wid=$(wait_window "$main_title")
[ -n "$wid" ] || { kill "$pid"; fail "no main window after the message"; }
sleep 1
[ -z "$(xdotool search --onlyvisible --name "$message_title" 2>/dev/null || true)" ] ||
    { kill "$pid"; fail "the picture message showed twice"; }
close_main
echo "data folder test passed"

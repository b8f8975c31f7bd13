#!/usr/bin/env bash
# Installs into a temporary home folder, checks the entries, and uninstalls again.
set -euo pipefail
vestrino="$1"
build="$(dirname "$vestrino")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_DATA_HOME XDG_CONFIG_HOME VESTRINO_DATA

"$root/scripts/install.sh" --build-dir "$build" >/dev/null
fail() { echo "$1"; exit 1; }
[ -x "$home/.local/bin/vestrino" ] || fail "program not installed"
[ -f "$home/Vestrino/vn shadow.jpg" ] || fail "pictures not in the data folder"
autostart="$home/.config/autostart/vestrino-reminder.desktop"
menu="$home/.local/share/applications/vestrino.desktop"
grep -qx "Exec=\"$home/.local/bin/vestrino\" reminder" "$autostart" || fail "login entry command"
grep -qx "Path=$home/Vestrino" "$autostart" || fail "login entry folder"
grep -qx "Exec=\"$home/.local/bin/vestrino\"" "$menu" || fail "menu entry command"
grep -qx "Path=$home/Vestrino" "$menu" || fail "menu entry folder"

echo " 39156    1   Keep me" > "$home/Vestrino/vestrino.dat"
"$root/scripts/uninstall.sh" >/dev/null
[ ! -e "$home/.local/bin/vestrino" ] || fail "program left behind"
[ ! -e "$autostart" ] || fail "login entry left behind"
[ ! -e "$menu" ] || fail "menu entry left behind"
[ -f "$home/Vestrino/vestrino.dat" ] || fail "data file removed"
[ ! -e "$home/Vestrino/vn shadow.jpg" ] || fail "pictures left behind"
[ "$(ls -A "$home/Vestrino")" = "vestrino.dat" ] || fail "data folder holds more than the data"

# With nothing of the user's in it, the data folder goes too.
rm "$home/Vestrino/vestrino.dat"
"$root/scripts/install.sh" --build-dir "$build" >/dev/null
"$root/scripts/uninstall.sh" >/dev/null
[ ! -e "$home/Vestrino" ] || fail "empty data folder left behind"
echo "install test passed"

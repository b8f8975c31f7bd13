#!/usr/bin/env bash
# Installs into a home folder whose path needs quoting in desktop entries ($, %, a quote and a
# blank), checks and validates what was installed, and uninstalls again: the user's data stays,
# also after the program has run on it, and nothing installed is left.
set -euo pipefail
vestrino="$1"
build="$(dirname "$vestrino")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $1"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/h\$x%1 \"q\""
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME VESTRINO_DATA

# A data folder as a run leaves it, with pictures an older version copied into it.
data="$HOME/Vestrino"
mkdir -p "$data"
printf ' 39156    1   Keep me\r\n' > "$data/vestrino.dat"
cp "$data/vestrino.dat" "$data/vestrino.bak"
printf 'not really a picture' > "$data/egypt.bmp"

"$root/scripts/install.sh" --build-dir "$build" >/dev/null
share="$HOME/.local/share"
menu="$share/applications/org.vestrino.Vestrino.desktop"
login="$HOME/.config/autostart/vestrino-reminder.desktop"
for file in "$HOME/.local/bin/vestrino" "$HOME/.local/libexec/vestrino/vestrino-windows" "$menu" "$login" "$share/man/man1/vestrino.1" \
    "$share/metainfo/org.vestrino.Vestrino.metainfo.xml" \
    "$share/icons/hicolor/scalable/apps/vestrino.svg" \
    "$share/icons/hicolor/48x48/apps/vestrino.png" \
    "$share/icons/hicolor/256x256/apps/vestrino.png"; do
    [ -f "$file" ] || fail "not installed: $file"
done
[ "$("$HOME/.local/bin/vestrino" --version)" = "vestrino 1.0" ] || fail "installed program"
desktop-file-validate "$menu" "$login" || fail "desktop entries do not validate"
appstreamcli validate --no-net "$share/metainfo/org.vestrino.Vestrino.metainfo.xml" >/dev/null ||
    fail "AppStream file does not validate"
expected="\"$work/h\\\\\$x%%1 \\\\\"q\\\\\"/.local/bin/vestrino\""
grep -qxF "Exec=$expected" "$menu" || fail "menu entry command: $(grep Exec "$menu")"
grep -qxF "Exec=$expected \"reminder\"" "$login" || fail "login entry command"
grep -q '^Icon=vestrino$' "$menu" || fail "menu entry icon"
identify "$share/icons/hicolor/48x48/apps/vestrino.png" | grep -q ' 48x48 ' || fail "48 px icon"

# The login entry is the user's choice, on and off again.
"$HOME/.local/bin/vestrino" --remove-login-start
[ ! -e "$login" ] || fail "login entry not removed"
"$HOME/.local/bin/vestrino" --install-login-start
[ -f "$login" ] || fail "login entry not written again"

"$root/scripts/uninstall.sh" >/dev/null
left="$(find "$HOME" -type f -not -path "$data/*")"
[ ! -e "$HOME/.local/libexec/vestrino" ] || fail "the window program's folder was left"
[ -z "$left" ] || fail "left behind: $left"
[ "$(ls -A "$data" | sort | tr '\n' ' ')" = "egypt.bmp vestrino.bak vestrino.dat " ] ||
    fail "the data folder changed: $(ls -A "$data")"
grep -q 'Keep me' "$data/vestrino.dat" || fail "data file changed"
echo "install test passed"

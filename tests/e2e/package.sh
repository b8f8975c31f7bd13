#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks its dependencies, unpacks it and
# runs the program inside; the package starts nothing at login.
set -euo pipefail
vestrino="$1"
build="$(cd "$(dirname "$vestrino")" && pwd)"
fail() { echo "FAIL: $1"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null 2>&1) || fail "cpack failed"
package="$(ls "$work"/out/vestrino_*.deb)"
depends="$(dpkg-deb -f "$package" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation fonts-dejavu-core; do
    grep -q "$needed" <<< "$depends" || fail "no dependency on $needed: $depends"
done
info="$(dpkg-deb -I "$package")"
grep -q "^ Package: vestrino$" <<< "$info" || fail "package name"

dpkg -x "$package" "$work/root"
[ "$(env -u DISPLAY "$work/root/usr/bin/vestrino" --version)" = "vestrino 1.0" ] ||
    fail "the packaged program does not run"
[ -x "$work/root/usr/libexec/vestrino/vestrino-windows" ] || fail "no window program in libexec"
entry="$work/root/usr/share/applications/org.vestrino.Vestrino.desktop"
grep -qx 'Exec="/usr/bin/vestrino"' "$entry" || fail "menu entry command: $(grep Exec "$entry")"
desktop-file-validate "$entry" || fail "menu entry does not validate"
[ -f "$work/root/usr/share/man/man1/vestrino.1" ] || fail "no manual page"
[ -z "$(find "$work/root" -path '*autostart*')" ] || fail "the package starts something at login"
echo "package test passed"

#!/usr/bin/env bash
# --help and --version answer without a display and touch no data folder; an unknown option
# is refused with status 2.
set -euo pipefail
vestrino="$1"
fail() { echo "FAIL: $1"; exit 1; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" "$vestrino" "$@"; }

run --help > "$home/help" || fail "--help ended with status $?"
grep -q '^Usage: vestrino \[--data-folder DIR\] \[reminder\]' "$home/help" || fail "usage"
for option in --data-folder --install-login-start --remove-login-start --version; do
    grep -q -- "$option" "$home/help" || fail "--help does not name $option"
done
[ "$(run --version)" = "vestrino 1.0" ] || fail "--version says '$(run --version)'"
status=0
run --no-such-option 2> "$home/error" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
grep -q 'unknown option --no-such-option' "$home/error" || fail "no word on the unknown option"
# Without a display a normal start says so and ends.
status=0
run 2> "$home/error" || status=$?
[ "$status" -eq 1 ] && grep -q 'graphical display' "$home/error" || fail "start without display"
[ -z "$(ls -A "$home" | grep -v '^help$\|^error$' || true)" ] || fail "files written in the home"
echo "command line test passed"

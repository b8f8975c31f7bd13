#!/usr/bin/env bash
# Installs Vestrino for the current user under ~/.local: the program (the launcher in bin, the
# window program in libexec/vestrino), its menu entry, icon,
# AppStream file and manual page, and a login entry that shows the reminder pop-up
# ("vestrino reminder") when the desktop session starts.
#   install.sh [--build-dir DIR]   use the program already built in DIR instead of building
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=""
if [ "${1:-}" = "--build-dir" ]; then build="$2"; fi
if [ -z "$build" ]; then
    "$root/scripts/setup.sh" run
    build="$root/build"
    "$root/scripts/build_program.sh" "$build"
fi

prefix="$HOME/.local"
cmake --install "$build" --prefix "$prefix" >/dev/null
# The list of installed files, for uninstall.sh.
mkdir -p "$prefix/share/vestrino"
cp "$build/install_manifest.txt" "$prefix/share/vestrino/installed-files"
"$prefix/bin/vestrino" --install-login-start
echo "Installed: $prefix/bin/vestrino"
echo "Login entry: ${XDG_CONFIG_HOME:-$HOME/.config}/autostart/vestrino-reminder.desktop"

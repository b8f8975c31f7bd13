#!/usr/bin/env bash
# Removes what install.sh installed: the program, its menu and login entries, icons, AppStream
# file and manual page, and skin pictures an older install put into the data folder. The
# reminders and settings in the data folder stay.
set -euo pipefail
prefix="$HOME/.local"
data="${VESTRINO_DATA:-$HOME/Vestrino}"
config="${XDG_CONFIG_HOME:-$HOME/.config}"
installed="$prefix/share/vestrino/installed-files"

rm -f "$config/autostart/vestrino-reminder.desktop" "$prefix/bin/vestrino" \
      "$prefix/libexec/vestrino/vestrino-windows" \
      "${XDG_DATA_HOME:-$HOME/.local/share}/applications/vestrino.desktop"
if [ -f "$installed" ]; then
    while IFS= read -r file || [ -n "$file" ]; do
        # Only files under the prefix, as the list names them.
        case "$file" in "$prefix"/*) rm -f -- "$file" ;; esac
    done < "$installed"
    rm -f "$installed"
    rmdir "$prefix/share/vestrino" 2>/dev/null || true
fi
rmdir "$prefix/libexec/vestrino" 2>/dev/null || true

# Older installs copied the skin pictures into the data folder and listed them here.
if [ -f "$data/.vestrino-pictures" ]; then
    while IFS= read -r name; do
        [ -n "$name" ] && rm -f -- "$data/$name"
    done < "$data/.vestrino-pictures"
    rm -f "$data/.vestrino-pictures"
    rmdir "$data" 2>/dev/null || true
fi
echo "Vestrino removed; your reminders and settings in $data were left as they are."

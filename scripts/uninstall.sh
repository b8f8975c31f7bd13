#!/usr/bin/env bash
# Removes what install.sh installed: the program, the menu and login entries and the skin
# pictures. The reminders and settings in the data folder stay; the folder itself goes only
# when nothing else is left in it.
set -euo pipefail
data="${VESTRINO_DATA:-$HOME/Vestrino}"
rm -f "$HOME/.local/bin/vestrino" \
      "${XDG_DATA_HOME:-$HOME/.local/share}/applications/vestrino.desktop" \
      "${XDG_CONFIG_HOME:-$HOME/.config}/autostart/vestrino-reminder.desktop"
if [ -f "$data/.vestrino-pictures" ]; then
    while IFS= read -r name; do
        [ -n "$name" ] && rm -f -- "$data/$name"
    done < "$data/.vestrino-pictures"
    rm -f "$data/.vestrino-pictures"
    rmdir "$data" 2>/dev/null || true
fi
echo "Vestrino removed; your reminders and settings in $data were left as they are."

#!/usr/bin/env bash
# Removes what install.sh installed. The data folder (reminders, settings, pictures) stays.
set -euo pipefail
rm -f "$HOME/.local/bin/vestrino" \
      "${XDG_DATA_HOME:-$HOME/.local/share}/applications/vestrino.desktop" \
      "${XDG_CONFIG_HOME:-$HOME/.config}/autostart/vestrino-reminder.desktop"
echo "Vestrino removed; the data folder ${VESTRINO_DATA:-$HOME/Vestrino} was left as it is."

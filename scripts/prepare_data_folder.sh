#!/usr/bin/env bash
# prepare_data_folder.sh MAKE_SKINS FOLDER: makes the data folder and puts the skin pictures in it.
set -euo pipefail
make_skins="$1"
data="$2"
mkdir -p "$data"
if [ ! -f "$data/vn shadow.jpg" ] || [ ! -f "$data/white night_reminder.bmp" ]; then
    QT_QPA_PLATFORM=offscreen "$make_skins" "$data"
fi

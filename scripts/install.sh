#!/usr/bin/env bash
# Installs Vestrino for the current user: the program in ~/.local/bin, the data folder with the
# skin pictures (~/Vestrino, or $VESTRINO_DATA), a menu entry, and a login entry that shows the
# reminder pop-up ("vestrino reminder") when the desktop session starts.
#   install.sh [--build-dir DIR]   use the binaries already built in DIR instead of building
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=""
if [ "${1:-}" = "--build-dir" ]; then build="$2"; fi
if [ -z "$build" ]; then
    "$root/scripts/setup.sh"
    build="$root/build"
    "$root/scripts/build.sh" "$build" -DVESTRINO_BENCHMARKS=OFF
fi

bin_dir="$HOME/.local/bin"
apps_dir="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
autostart_dir="${XDG_CONFIG_HOME:-$HOME/.config}/autostart"
data="${VESTRINO_DATA:-$HOME/Vestrino}"

mkdir -p "$bin_dir" "$apps_dir" "$autostart_dir" "$data"
install -m 755 "$build/vestrino" "$bin_dir/vestrino"

# The skin pictures join the data folder without replacing any already there. The names of
# those put there are added to .vestrino-pictures, so that uninstall.sh takes away only these.
pictures="$(mktemp -d)"
trap 'rm -rf "$pictures"' EXIT
QT_QPA_PLATFORM=offscreen "$build/make_skins" "$pictures"
for picture in "$pictures"/*; do
    name="$(basename "$picture")"
    if [ ! -e "$data/$name" ]; then
        cp "$picture" "$data/"
        echo "$name" >> "$data/.vestrino-pictures"
    fi
done

# Desktop entries quote the program's path; Path= starts it in the data folder.
exec_path="\"$bin_dir/vestrino\""
cat > "$apps_dir/vestrino.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Vestrino
Comment=Desk calendar and reminders
Exec=$exec_path
Path=$data
Terminal=false
Categories=Office;Calendar;
ENTRY
cat > "$autostart_dir/vestrino-reminder.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Vestrino reminders
Comment=Shows missed and today's reminders at login
Exec=$exec_path reminder
Path=$data
Terminal=false
X-GNOME-Autostart-enabled=true
ENTRY
echo "Installed: $bin_dir/vestrino, data folder $data"
echo "Login entry: $autostart_dir/vestrino-reminder.desktop"

#!/usr/bin/env bash
# Installs what building, running and testing Vestrino needs, when it is missing (Debian, as root).
set -euo pipefail

packages=(build-essential cmake clang-format qt6-base-dev qt6-image-formats-plugins libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth x11-utils xdotool fonts-liberation fonts-dejavu-core
          faketime poppler-utils clang libclang-rt-dev libical-dev calcurse python3-icalendar)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

#!/usr/bin/env bash
# setup.sh [run|test|bench]: installs what is missing (Debian, as root or with sudo).
#   run   what building and running Vestrino needs (the default)
#   test  that, and what the tests and benchmarks need besides
#   bench that, what the tests need, and the programs bench/compare_login_check.sh runs
set -euo pipefail

# bench: what bench/compare_login_check.sh compares the login check with, and measures it by.
bench_packages=(remind calcurse hyperfine)
run_packages=(build-essential cmake qt6-base-dev fonts-liberation fonts-dejavu-core file
              libical-dev pkg-config)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils xdotool faketime
               clang-format
               desktop-file-utils appstream imagemagick poppler-utils
               clang libclang-rt-dev calcurse python3-icalendar)
packages=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${test_packages[@]}" "${bench_packages[@]}") ;;
    *) echo "usage: setup.sh [run|test|bench]" >&2; exit 2 ;;
esac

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

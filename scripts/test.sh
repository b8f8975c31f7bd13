#!/usr/bin/env bash
# Sets up, builds and runs every test; then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then each fuzz target for a short while.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/check_format.sh"
"$root/scripts/build.sh" "$root/build-test"
(cd "$root/build-test" && ctest --output-on-failure -j2)
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVESTRINO_SANITIZE=ON \
    -DVESTRINO_BENCHMARKS=OFF
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j2)
"$root/scripts/fuzz.sh" 30

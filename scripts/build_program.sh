#!/usr/bin/env bash
# build_program.sh BUILD_DIR: builds only the program into BUILD_DIR, configuring it first
# when it is new (without the tests and benchmarks, so their packages are not needed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVESTRINO_TESTS=OFF \
        -DVESTRINO_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" --target vestrino >/dev/null

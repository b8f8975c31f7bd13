#!/usr/bin/env bash
# build.sh BUILD_DIR [cmake options...]: configures and builds everything (the program, the
# tests and the benchmarks unless the options say otherwise) into BUILD_DIR.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
# Stated every time, so that a folder configured by the run command builds the tests too.
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVESTRINO_TESTS=ON \
    -DVESTRINO_BENCHMARKS=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"

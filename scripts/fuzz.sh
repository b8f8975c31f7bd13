#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each for SECONDS (30 unless given) on
# a copy of its seed corpus in tests/fuzz/corpus/. A crash leaves its input in build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESTRINO_FUZZ=ON -DVESTRINO_SANITIZE=ON -DVESTRINO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_data_file fuzz_settings fuzz_wmf
for name in data_file settings wmf; do
    corpus="$(mktemp -d)"
    cp "$root/tests/fuzz/corpus/$name/"* "$corpus/"
    # Qt keeps some caches for the whole process; they are not the reader's leaks.
    leaks=1
    [ "$name" = wmf ] && leaks=0
    echo "fuzzing $name for $seconds s"
    status=0
    (cd "$build" && ASAN_OPTIONS="detect_leaks=$leaks" QT_QPA_PLATFORM=offscreen \
        "./fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus") > "$build/fuzz_$name.log" 2>&1 || status=$?
    tail -n 12 "$build/fuzz_$name.log"
    rm -rf "$corpus"
    [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (status $status)"; exit 1; }
done
echo "fuzzing passed"

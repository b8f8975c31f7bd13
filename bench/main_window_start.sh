#!/usr/bin/env bash
# main_window_start.sh [BUILD_DIR]: how long the main window takes to be on screen with a
# 32,767-line reminder file and with an empty one, and the ratio (aim: at most 1.3x). Each
# figure is the median of RUNS (default 21) alternating pairs of whole processes of
# first_paint (bench/tools/first_paint.cpp: the window program's normal start, ended right
# after the window's first paint), with the part inside main() beside it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${RUNS:-21}"
cmake --build "$build" --target first_paint login_data >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
today=$(( $(date -u -d "$(date +%F)" +%s) / 86400 + 25569 ))
"$build/login_data" "$work/set" "$today"
mkdir -p "$work/full" "$work/empty"
cp "$work/set/vestrino/vestrino.dat" "$work/full/"
: > "$work/empty/vestrino.dat"
for folder in full empty; do cp "$work/set/vestrino/vestrino.ini" "$work/$folder/"; done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# run FOLDER: one start; appends "process ms<TAB>inside main() ms" to FOLDER.times.
run() {
    # Each run is the day's first start, as the backups it leaves behind are cleared.
    rm -rf "$work/$1/backups" "$work/$1/vestrino.bak"
    local start end inside
    start=$EPOCHREALTIME
    inside=$("$build/first_paint" "$work/$1" 2>/dev/null | grep -o 'done [0-9]*' | cut -d' ' -f2)
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v i="$inside" 'BEGIN { printf "%.1f\t%s\n", (e - s) * 1000, i }' \
        >> "$work/$1.times"
}

for _ in 1 2 3; do run full; run empty; done  # warm the caches
rm -f "$work"/*.times
for _ in $(seq 1 "$runs"); do run full; run empty; done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
full=$(cut -f1 "$work/full.times" | median)
empty=$(cut -f1 "$work/empty.times" | median)
full_inside=$(cut -f2 "$work/full.times" | median)
empty_inside=$(cut -f2 "$work/empty.times" | median)
awk -v f="$full" -v e="$empty" -v fi="$full_inside" -v ei="$empty_inside" -v n="$runs" 'BEGIN {
    printf "main window on screen (medians of %d pairs)  process ms  inside main() ms\n", n
    printf "%-44s %10.1f %16.1f\n", "32,767 lines", f, fi
    printf "%-44s %10.1f %16.1f\n", "empty file", e, ei
    printf "%-44s %9.2fx %15.2fx  (aim <= 1.3x)\n", "ratio", f / e, fi / ei
}'

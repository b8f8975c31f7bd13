#!/usr/bin/env bash
# compare_login_check.sh [BUILD_DIR]: the login check ("vestrino reminder") against other
# programs answering "what is due today?" on the same reminders, and against a C++ program
# that only prints one line. One generator (bench/tools/login_data.cpp) writes the 32,767
# lines as vestrino.dat, a remind file and a calcurse folder, with nothing due today; hyperfine
# measures wall time and CPU (user + system) of whole processes.
#   RUNS=N   runs per command (default 40)
# Needs hyperfine, remind and calcurse: scripts/setup.sh bench.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${RUNS:-40}"
for tool in hyperfine remind calcurse; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh bench" >&2; exit 1; }
done
cmake --build "$build" --target vestrino login_data one_line >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Today's day number (day 0 is 30 December 1899) from the local date.
today=$(( $(date -u -d "$(date +%F)" +%s) / 86400 + 25569 ))
"$build/login_data" "$work" "$today"
cp "$work/vestrino/vestrino.ini" "$work/ini"
mkdir "$work/empty"
: > "$work/empty/vestrino.dat"
cp "$work/ini" "$work/empty/vestrino.ini"
# A display for the launcher to find; the window program draws offscreen.
export QT_QPA_PLATFORM=offscreen

# measure NAME PREPARE COMMAND...: prints "NAME<TAB>wall ms<TAB>CPU ms". The words of the
# command hold no blanks.
measure() {
    local name="$1" prepare="$2"
    shift 2
    local json="$work/result.json" args=(-N --warmup 3 --runs "$runs" --export-json "$work/result.json")
    [ -n "$prepare" ] && args+=(--prepare "$prepare")
    [ -n "${IGNORE_STATUS:-}" ] && args+=(--ignore-failure)
    hyperfine "${args[@]}" "$*" >/dev/null 2>&1
    local mean user system
    mean=$(grep -o '"mean": [0-9.e-]*' "$json" | head -n1 | awk '{ print $2 }')
    user=$(grep -o '"user": [0-9.e-]*' "$json" | head -n1 | awk '{ print $2 }')
    system=$(grep -o '"system": [0-9.e-]*' "$json" | head -n1 | awk '{ print $2 }')
    awk -v n="$name" -v m="$mean" -v u="$user" -v s="$system" \
        'BEGIN { printf "%s\t%.1f\t%.1f\n", n, m * 1000, (u + s) * 1000 }'
}

reset="cp $work/ini $work/vestrino/vestrino.ini"
{
    measure launcher "$reset" "$build/vestrino" --data-folder "$work/vestrino" reminder
    measure windows "$reset" "$build/vestrino-windows" --data-folder "$work/vestrino" reminder
    measure remind "" remind -q "$work/remind/reminders.rem"
    measure calcurse "" calcurse -D "$work/calcurse" -a
    # grep ends with 1 when it finds no line.
    IGNORE_STATUS=1 measure grep "" grep -c "^.$today" "$work/vestrino/vestrino.dat"
    measure empty "" "$build/vestrino" --data-folder "$work/empty" reminder
    measure one_line "" "$build/one_line"
} > "$work/figures"

awk -F'\t' '
    { wall[$1] = $2; cpu[$1] = $3 }
    function row(label, name, base, aim) {
        printf "%-52s %8.1f %8.1f", label, wall[name], cpu[name]
        if (base != "") printf "   %5.2fx CPU of %s", cpu[name] / cpu[base], base
        if (aim != "") printf " (aim %s)", aim
        printf "\n"
    }
    END {
        printf "%-52s %8s %8s\n", "32,767 lines, nothing due today", "wall ms", "CPU ms"
        row("vestrino reminder (launcher)", "launcher", "remind", "<= 0.5x")
        row("vestrino reminder, window program alone", "windows", "remind", "")
        row("remind -q", "remind", "", "")
        row("calcurse -a", "calcurse", "", "")
        row("vestrino reminder (launcher) vs calcurse", "launcher", "calcurse", "")
        row("grep of the day", "grep", "", "")
        printf "\n%-52s %8s %8s\n", "empty data file", "wall ms", "CPU ms"
        row("vestrino reminder (launcher)", "empty", "one_line", "<= 2x")
        row("C++ program printing one line", "one_line", "", "")
    }' "$work/figures"

#!/usr/bin/env bash
# Starts the built program on data folders with bad files and folders, as a user would, and
# checks what it says and that the reminders are as they were afterwards. Each row: the case's
# name, how it is made, what the program must do:
#   ends:TEXT   a message holding TEXT, then the program ends without a main window
#   warns:TEXT  a message holding TEXT, then the main window
#   opens       the main window, no message
#   quiet       the program ends at once, no window (a live copy holds the folder)
#   popup       a pop-up run with nothing due, no window
set -euo pipefail
vestrino="$1"
make_skins="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tests/e2e/lib/popup.sh"
in_xvfb "$0" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/e2e/lib/lsan.supp"

work="$(mktemp -d)"
mounts=()
cleanup() {
    for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
    [ -n "${holder:-}" ] && kill "$holder" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
today=$(( ($(date -u +%s) / 86400) + 25569 ))
printf ' %d1       Later\r\n %d1       Sooner\r\n' $((today + 9)) $((today + 5)) > "$work/reminders"
printf ' %d1       Sooner\r\n %d1       Later\r\n' $((today + 5)) $((today + 9)) > "$work/sorted"
"$root/scripts/prepare_data_folder.sh" "$make_skins" "$work/skins" >/dev/null
can_mount=0
mkdir -p "$work/probe" && mount -t tmpfs -o size=1m tmpfs "$work/probe" 2>/dev/null &&
    umount "$work/probe" && can_mount=1

window_of() {  # the visible window of process $1 whose width is at least $2, if any
    for w in $(xdotool search --all --onlyvisible --pid "$1" --name Vestrino 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$WIDTH" -ge "$2" ] && { echo "$w"; return; }
    done
    true
}

# run_case NAME EXPECT [launcher...]: runs the program in $dir and checks EXPECT.
run_case() {
    local name="$1" expect="$2" pid wid="" i
    shift 2
    ( cd "$dir" && exec "$@" "$vestrino" ${args:-} ) 2> "$work/err" &
    pid=$!
    case "$expect" in
        ends:* | warns:*)
            for i in $(seq 1 100); do
                grep -qF "${expect#*:}" "$work/err" && wid=$(window_of "$pid" 1) && [ -n "$wid" ] && break
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            [ -n "$wid" ] || { cat "$work/err"; kill "$pid" 2>/dev/null; fail "$name: no message"; }
            xdotool windowfocus --sync "$wid" key Return ;;
    esac
    case "$expect" in
        ends:* | quiet | popup)
            wait_for_end "$pid"
            [ -z "$(window_of "$pid" 1)" ] || fail "$name: a window showed" ;;
        warns:* | opens)
            for i in $(seq 1 100); do
                wid=$(window_of "$pid" 560)
                [ -n "$wid" ] && break
                sleep 0.1
            done
            [ -n "$wid" ] || { kill "$pid" 2>/dev/null; fail "$name: no main window"; }
            if [ "$expect" = opens ] && grep -q "Vestrino: " "$work/err"; then
                fail "$name: a message: $(cat "$work/err")"
            fi
            eval "$(xdotool getwindowgeometry --shell "$wid")"
            xdotool mousemove --window "$wid" 5 $((HEIGHT - 3)) click 1
            wait_for_end "$pid" ;;
    esac
    if [ "$expect" = quiet ] && grep -q "Vestrino: " "$work/err"; then fail "$name: said $(cat "$work/err")"; fi
    echo "ok: $name"
}

# new_case NAME: a fresh data folder $dir holding the reminders and, like a used one, settings.
new_case() {
    dir="$work/$1"
    mkdir -p "$dir"
    # The first skin's picture, so that no picture message comes in between.
    cp "$work/skins/vn shadow.jpg" "$work/skins/vn shadow_reminder.jpg" "$dir/"
    cp "$work/reminders" "$dir/vestrino.dat"
    (cd "$dir" && write_ini "$today" "$today" 0 3 0)
    args=""
}

same_data() {  # the folder's data file holds the reminders as written
    cmp -s "$dir/vestrino.dat" "$work/reminders" || fail "$1: the data file changed"
}

new_case folder
rm "$dir/vestrino.dat" && mkdir "$dir/vestrino.dat"
run_case "data file is a folder" "ends:vestrino.dat: it is a folder, not a file"
[ -d "$dir/vestrino.dat" ] && [ ! -e "$dir/vestrino.bak" ] || fail "folder: something was written"

new_case fifo
rm "$dir/vestrino.dat" && mkfifo "$dir/vestrino.dat"
args=reminder run_case "data file is a FIFO, pop-up run" "ends:it is not a plain file"
[ -p "$dir/vestrino.dat" ] && [ ! -e "$dir/vestrino.bak" ] || fail "fifo: something was written"

new_case unreadable
chmod 000 "$dir/vestrino.dat"
ini_before=$(cat "$dir/vestrino.ini")
# Root reads every file; without these capabilities it meets the permission like a user.
run_case "unreadable data file" "ends:Permission denied" \
    setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search
args=reminder run_case "unreadable data file, pop-up run" "ends:Permission denied" \
    setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search
chmod 644 "$dir/vestrino.dat"
same_data unreadable
[ ! -e "$dir/vestrino.bak" ] && [ "$(cat "$dir/vestrino.ini")" = "$ini_before" ] ||
    fail "unreadable: the backup or the settings were written"

new_case symlink
mkdir "$work/synced" && mv "$dir/vestrino.dat" "$work/synced/mine.dat"
ln -s "$work/synced/mine.dat" "$dir/vestrino.dat"
args=reminder run_case "linked data file, pop-up run puts it in order" popup
[ -L "$dir/vestrino.dat" ] || fail "symlink: the link was replaced"
cmp -s "$work/synced/mine.dat" "$work/sorted" || fail "symlink: the target was not updated"

for lock in "" "garbage" "1\nvestrino\n$(hostname)" "$$\nvestrino\nfaraway.example"; do
    new_case stale-lock
    printf "$lock" > "$dir/.vestrino.lock"
    run_case "stale lock '$lock'" opens
    same_data stale-lock
done

new_case live-copy
( cd "$dir" && exec "$vestrino" ) 2>/dev/null &
holder=$!
for _ in $(seq 1 100); do [ -n "$(window_of "$holder" 560)" ] && break; sleep 0.1; done
[ -n "$(window_of "$holder" 560)" ] || fail "live copy: the first copy shows no window"
run_case "second copy while one runs" quiet
args=reminder run_case "second copy while one runs, pop-up run" quiet
kill "$holder"; wait "$holder" || true; holder=""

if [ "$can_mount" = 1 ]; then
    new_case read-only
    mkdir "$dir.mnt" && mount -t tmpfs -o size=1m tmpfs "$dir.mnt"
    mounts+=("$dir.mnt")
    cp -a "$dir/." "$dir.mnt/" && mount -o remount,ro "$dir.mnt" && dir="$dir.mnt"
    run_case "read-only folder" "warns:cannot write in its data folder $dir: Read-only file system"
    args=reminder run_case "read-only folder, pop-up run" "ends:cannot write in its data folder"
    same_data read-only
    [ ! -e "$dir/vestrino.bak" ] || fail "read-only: a backup appeared"

    new_case full
    mkdir "$dir.mnt" && mount -t tmpfs -o size=64k tmpfs "$dir.mnt"
    mounts+=("$dir.mnt")
    cp -a "$dir/." "$dir.mnt/" && dir="$dir.mnt"
    dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null || true
    run_case "full disk" "warns:$dir: No space left on device"
    same_data full
else
    echo "skipped: read-only folder and full disk (no tmpfs mounts here)"
fi
echo "bad files test passed"

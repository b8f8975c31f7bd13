#!/usr/bin/env bash
# agenda, --export and --import run without a display, print to the terminal and end with an
# exit status; agenda and export write nothing into the data folder.
set -euo pipefail
vestrino="$(realpath "$1")"
at_time="$(cd "$(dirname "$0")/../common" && pwd)/at_time.sh"  # the program at a set time
fail() { echo "FAIL: $1"; exit 1; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cd "$data"
export NO_FAKE_STAT=1 TZ=Europe/Berlin

# run LOCALE ARGS...: the program on 10 March 2027 without any display.
run() {
    local locale="$1"; shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$locale" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$at_time" "2027-03-10 09:00:00" "$vestrino" --data-folder "$data" "$@"
}
day() { /usr/bin/python3 -c "import datetime; print((datetime.date($1) - datetime.date(1899, 12, 30)).days)"; }
# line DAY CODE TEXT: one line of vestrino.dat (Windows-1252 text as octal escapes in TEXT).
line() { printf " %05d%-8s$3\r\n" "$1" "$2"; }

today=$(day 2027,3,10)
{
    line $((today - 3)) 0 'Missed call\t'
    line "$today" 1 'Dentist'
    line "$today" $((today + 2)) 'Caf\351'
    line $((today + 2)) 1 'Caf\351'
    line $((today + 9)) '' 'Far off\t'
} > vestrino.dat
# Settings: the pop-up last ran five days ago; dates in UK order.
printf '%s\r\n' $((today - 6)) $((today - 5)) $((today - 5)) " 0 " "dd/mm/yy" " 3 " " 1 " " 0 " \
    " 13560831 " " 9752575 " " 9752575 " " 13560831 " " 9752575 " " 9752575 " \
    "MS Sans Serif" " 8.25 " "True" "False" " 0 " > vestrino.ini
snapshot() { ls -A | sort; md5sum vestrino.dat vestrino.ini; }
before="$(snapshot)"

# ---- agenda
out="$(run C.UTF-8 agenda)" || fail "agenda ended with status $?"
expected="$(printf '%s\n' \
    '7/3/27   LATE                        Missed call' \
    '10/3/27  today, preview for 12/3/27  Café' \
    '10/3/27  today                       Dentist' \
    '12/3/27                              Café')"
[ "$out" = "$expected" ] || fail "agenda printed:
$out
expected:
$expected"
[ "$(run C.UTF-8 agenda --days 9 | wc -l)" -eq 5 ] || fail "--days 9 does not reach the 19th"
[ "$(run C.UTF-8 agenda --days=0 | wc -l)" -eq 3 ] || fail "--days=0 shows more than today"
# A terminal without UTF-8 gets the text in its own character set.
latin="$(run C agenda | tail -1)"
case "$latin" in *Caf[e?]) ;; *) fail "agenda in the C locale printed: $latin" ;; esac
status=0; run C.UTF-8 agenda --days soon 2>err.txt || status=$?
[ "$status" -eq 2 ] && grep -q "Usage: vestrino agenda" err.txt || fail "a bad --days is not refused"
rm err.txt

# ---- export
run C.UTF-8 --export "$data/out.ics" > out.txt || fail "export ended with status $?"
grep -q "^Exported 4 reminders to $data/out.ics.$" out.txt || fail "export said: $(cat out.txt)"
head -c 17 out.ics | grep -q "BEGIN:VCALENDAR" || fail "the export is no calendar"
grep -q "^SUMMARY:Café" out.ics || fail "the export lacks the UTF-8 text"
status=0; run C.UTF-8 --export 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--export without a file ended with $status"
status=0; run C.UTF-8 --export /no/such/folder/x.ics 2>err.txt || status=$?
[ "$status" -eq 1 ] && grep -q "Could not save x.ics" err.txt || fail "a failed export is not reported"
rm out.ics out.txt err.txt
[ "$(snapshot)" = "$before" ] || fail "agenda or export changed the data folder"

# ---- import
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//Test//EN \
    BEGIN:VEVENT UID:a DTSTAMP:20270101T000000Z 'DTSTART;VALUE=DATE:20270315' SUMMARY:Haircut \
    END:VEVENT \
    BEGIN:VEVENT UID:b DTSTAMP:20270101T000000Z 'DTSTART;VALUE=DATE:20270312' SUMMARY:Café \
    END:VEVENT \
    BEGIN:VEVENT UID:c DTSTAMP:20270101T000000Z 'DTSTART;VALUE=DATE:20270101' SUMMARY:Old \
    END:VEVENT END:VCALENDAR > cal.ics
echo "shopping list" > notes.txt
cp vestrino.dat before.dat

status=0; run C.UTF-8 --import notes.txt > out.txt 2> err.txt || status=$?
[ "$status" -eq 1 ] || fail "a file that is no calendar was imported ($status)"
grep -q "notes.txt is not an iCalendar file. Nothing was imported." err.txt || fail "no message: $(cat err.txt)"
cmp -s vestrino.dat before.dat || fail "a refused import changed the data file"

out="$(run C.UTF-8 --import cal.ics)" || fail "import ended with status $?"
expected="$(printf '%s\n' 'Added 1 event as 1 line.' 'Skipped 2 events:' '  1 before today' \
    '  1 already in the reminders')"
[ "$out" = "$expected" ] || fail "import said:
$out"
grep -q "^ $(day 2027,3,15)0       Haircut"$'\t'$'\r'"\$" vestrino.dat || fail "the imported line is missing"
[ "$(wc -l < vestrino.dat)" -eq 6 ] || fail "import added more than one line"

status=0; run C.UTF-8 --import cal.ics --years 0 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--years 0 was taken ($status)"
out="$(run C.UTF-8 --import cal.ics --years 5)" || fail "second import ended with $?"
case "$out" in "No events were added."*) ;; *) fail "second import said: $out" ;; esac
echo "terminal commands test passed"

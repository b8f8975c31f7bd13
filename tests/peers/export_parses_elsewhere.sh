#!/usr/bin/env bash
# An exported file read by another iCalendar reader (python3-icalendar): every event has UID,
# DTSTAMP and an all-day DTSTART, its text comes back as the reminder's, previews as alarms.
set -euo pipefail
vestrino="$(realpath "$1")"
fail() { echo "FAIL: $1"; exit 1; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cd "$data"

# Lines of every kind with texts that need escaping, folding and a change of encoding.
/usr/bin/python3 - <<'PY'
import datetime
def day(y, m, d): return (datetime.date(y, m, d) - datetime.date(1899, 12, 30)).days
def line(show, code, text): return (" %05d%s" % (show, code)).ljust(14).encode() + text
texts = [b"Dentist", b"Rent, flat 2; pay \\ bank", b"Caf\xe9 \x80 \x93quoted\x94",
         (b"A long reminder text " * 6).strip(), b"Tab\tinside"]
rows = []
start = day(2027, 3, 1)
for i, text in enumerate(texts):
    d = start + 7 * i
    rows.append(line(d, "", text + b"\t"))                     # plain lone line
    rows.append(line(d + 1, "0", text + b"\t"))                # one-day lone line
    for k in (3, 2, 1): rows.append(line(d + 30 - k, "%05d" % (d + 30), text))  # previews
    rows.append(line(d + 30, "1", text))                       # occurrence
    rows.append(line(d + 31, "1", text))                       # its second day
open("vestrino.dat", "wb").write(b"\r\n".join(rows) + b"\r\n")
PY

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vestrino" --export out.ics > /dev/null ||
    fail "export ended with status $?"

/usr/bin/python3 - <<'PY' || fail "the export does not read back"
import datetime
from icalendar import Calendar

raw = open("out.ics", "rb").read()
assert raw.endswith(b"\r\n") and b"\n" not in raw.replace(b"\r\n", b""), "bare line feeds"
assert max(len(l) for l in raw.split(b"\r\n")) <= 75, "a line longer than 75 octets"

rows = [l for l in open("vestrino.dat", "rb").read().split(b"\r\n") if l]
def text_of(l): return l[14:].rstrip(b"\t").decode("cp1252")
expected = sorted((int(l[1:6]), text_of(l)) for l in rows if not l[6:11].strip().isdigit()
                  or l[6:11].strip() in (b"0", b"1"))
epoch = datetime.date(1899, 12, 30)

cal = Calendar.from_ical(raw)
events = list(cal.walk("VEVENT"))
got = []
uids = set()
for e in events:
    for name in ("UID", "DTSTAMP", "DTSTART"):
        assert name in e, name + " missing"
    start = e.decoded("DTSTART")
    assert type(start) is datetime.date, "DTSTART is not a date"
    got.append(((start - epoch).days, str(e["SUMMARY"])))
    uids.add(str(e["UID"]))
    for alarm in e.walk("VALARM"):
        assert str(alarm["ACTION"]) == "DISPLAY"
        assert alarm.decoded("TRIGGER") == datetime.timedelta(days=-3), alarm.decoded("TRIGGER")
assert sorted(got) == expected, (sorted(got), expected)
assert len(uids) == len(events), "UIDs repeat"
assert sum(1 for e in events if e.walk("VALARM")) == 5, "each occurrence with previews has one alarm"
PY
echo "export parses elsewhere test passed"

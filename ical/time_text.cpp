/*
 * Reads DATE, DATE-TIME and duration texts, trying a strict plain form first and handing anything
 * else to the calendar library's own parsers. Each quick reader returns false on any text outside
 * its form, and the library then reads that text.
 */
#include "ical/time_text.h"

#include <string>

namespace vestrino {
namespace {

// Reads exactly `count` digits; the caller must have checked that from + count fits within the
// text.
bool Digits(std::string_view text, size_t from, size_t count, int& value) {
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "YYYYMMDD", "YYYYMMDDTHHMMSS" and the same with "Z": fields of fixed width, digits only,
// which the library's "%04d%02d%02d" reads into the same numbers. False for anything else.
bool ReadPlainForm(std::string_view text, icaltimetype& t) {
    const size_t size = text.size();
    if (size != 8 && size != 15 && size != 16) return false;
    // Starting from the library's null time gives every field the code does not set its null
    // value; the fields read are not range-checked here.
    t = icaltime_null_time();
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 4, 2, t.month) || !Digits(text, 6, 2, t.day))
        return false;
    if (size == 8) {
        t.is_date = 1;
        return true;
    }
    if (text[8] != 'T' || !Digits(text, 9, 2, t.hour) || !Digits(text, 11, 2, t.minute) ||
        !Digits(text, 13, 2, t.second))
        return false;
    if (size == 16) {
        if (text[15] != 'Z') return false;
        // Without the Z the zone stays as the null time has it.
        t.zone = icaltimezone_get_utc_timezone();
    }
    return true;
}

// "P7D", "-P2D", "+P1W", "-PT15M", "PT1H", "-PT30S": one number of at most six digits and its
// unit. False for anything else.
bool ReadPlainDuration(std::string_view text, icaldurationtype& d) {
    d = icaldurationtype_null_duration();
    size_t i = 0;
    // The sign is optional; only '-' makes the duration negative.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.is_neg = text[i++] == '-';
    if (i >= text.size() || text[i++] != 'P') return false;
    const bool time = i < text.size() && text[i] == 'T';
    if (time) ++i;
    const size_t digits = text.size() - i - 1;
    // At least one digit and the unit letter are needed; six digits at most keep the value well
    // within int. Example: for -PT15M, i is 3 and the two digits 15 are read.
    if (text.size() < i + 2 || digits > 6) return false;
    int value = 0;
    // Compound forms such as P1DT2H fail this digit check and go to the library.
    if (!Digits(text, i, digits, value)) return false;
    switch (text.back()) {
        case 'D':
            if (time) return false;
            d.days = static_cast<unsigned>(value);
            return true;
        case 'W':
            if (time) return false;
            d.weeks = static_cast<unsigned>(value);
            return true;
        case 'H':
            if (!time) return false;
            d.hours = static_cast<unsigned>(value);
            return true;
        // M counts as minutes only after T; without T the text goes to the library.
        case 'M':
            if (!time) return false;
            d.minutes = static_cast<unsigned>(value);
            return true;
        case 'S':
            if (!time) return false;
            d.seconds = static_cast<unsigned>(value);
            return true;
        default:
            return false;
    }
}

}  // namespace

icaldurationtype DurationFromText(std::string_view text) {
    icaldurationtype d;
    if (ReadPlainDuration(text, d)) return d;
    // The library takes a NUL-terminated string, so the view is copied first.
    return icaldurationtype_from_string(std::string(text).c_str());
}

icaltimetype TimeFromText(std::string_view text) {
    icaltimetype t;
    if (ReadPlainForm(text, t)) return t;
    return icaltime_from_string(std::string(text).c_str());
}

}  // namespace vestrino

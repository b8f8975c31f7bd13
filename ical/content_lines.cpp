/*
 * Writes iCalendar text: TEXT values escaped, content lines folded and ended with CR LF, and dates
 * as eight digits. EscapeText returns as a new string what AppendEscapedText appends, and
 * AppendContentLine takes a line whose values are already escaped and only splits it.
 */
#include "ical/content_lines.h"

#include <algorithm>

#include "store/day_number.h"

namespace vestrino {
namespace {

constexpr size_t kMaxOctets = 75;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool NeedsEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '\\' || c == ';' || c == ',' || (byte < 0x20 && c != '\t') || byte == 0x7F;
}

}  // namespace

std::string EscapeText(std::string_view utf8) {
    std::string out;
    AppendEscapedText(out, utf8);
    return out;
}

void AppendEscapedText(std::string& out, std::string_view utf8) {
    // Most texts have nothing to escape.
    if (std::none_of(utf8.begin(), utf8.end(), NeedsEscape)) {
        out.append(utf8);
        return;
    }
    // Leaves room for eight escapes at once; a text with more makes the string grow as needed.
    out.reserve(out.size() + utf8.size() + 8);
    for (const char c : utf8) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            // Only LF becomes \n; a CR is a control character and turns into a blank below, so CR
            // LF gives a blank followed by \n.
            case '\n':
                out += "\\n";
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                out += (byte < 0x20 && c != '\t') || byte == 0x7F ? ' ' : c;
            }
        }
    }
}

void AppendContentLine(std::string& out, std::string_view line) {
    // The first line holds 75 octets, each folded line a blank and 74 more.
    size_t room = kMaxOctets;
    while (line.size() > room) {
        size_t cut = room;
        while (cut > 0 && IsContinuationByte(line[cut])) --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // Later lines begin with the fold blank, so they take one octet less: 100 ASCII octets
        // become 75, then a blank and 25.
        room = kMaxOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

std::string IcalDate(int dayNumber) {
    const CivilDate date = DateOf(dayNumber);
    // Filled with '0' so that years below 1000 keep their leading zeros; digits go in from the
    // right: 2027-03-15 gives 20270315.
    std::string text(8, '0');
    int value = date.year * 10000 + date.month * 100 + date.day;
    for (int i = 7; i >= 0 && value > 0; --i, value /= 10)
        text[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    return text;
}

}  // namespace vestrino

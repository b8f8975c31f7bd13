#include "store/data_lines.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "store/day_number.h"

namespace vestrino {
namespace {

constexpr size_t kDayColumn = 1;    // column 2
constexpr size_t kCodeColumn = 6;   // column 7
constexpr size_t kTextColumn = 14;  // column 15
constexpr size_t kFieldWidth = 5;
constexpr std::string_view kLineEnd = "\r\n";

std::string_view Slice(std::string_view line, size_t from, size_t count) {
    if (from >= line.size()) return {};
    return line.substr(from, count);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool IsBlank(std::string_view s) {
    for (const char c : s)
        if (c != ' ') return false;
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s) {
    for (const char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

// A five-digit day number the file can hold.
bool IsFileDay(std::string_view s) {
    return s.size() == 5 && s[0] >= '1' && s[0] <= '9' && IsDigit(s[1]) && IsDigit(s[2]) &&
           IsDigit(s[3]) && IsDigit(s[4]);
}

bool IsCodeForm(std::string_view trimmedCode) {
    switch (trimmedCode.size()) {
        case 0:
            return true;
        case 1:
            return trimmedCode[0] == '1' || trimmedCode[0] == '0';
        default:
            return IsFileDay(trimmedCode);
    }
}

bool Holds(std::string_view s, char c) {
    return !s.empty() && std::memchr(s.data(), c, s.size());
}

bool HasLineBreak(std::string_view s) {
    // memchr scans many bytes at a time; the texts are checked on every load and write.
    return !s.empty() &&
           (std::memchr(s.data(), '\n', s.size()) || std::memchr(s.data(), '\r', s.size()));
}

// A code as the table may hold it: the value, then at most filler blanks up to 5 characters.
bool IsCodeWithFiller(std::string_view code) {
    if (code.size() > kFieldWidth) return false;
    size_t end = 0;
    while (end < code.size() && code[end] != ' ') ++end;
    return IsBlank(code.substr(end)) && IsCodeForm(code.substr(0, end));
}

constexpr size_t kNotWellFormed = std::string_view::npos;

// The length of the line's code without its filler blanks when the line is exactly what the
// writer makes of its trimmed fields (see IsWellFormedLine); kNotWellFormed otherwise. A
// line split from a file holds no line feed, which spares one scan of its text.
size_t WellFormedCodeLength(std::string_view line, bool splitLine) {
    if (line.size() < kTextColumn || line[0] != ' ') return kNotWellFormed;
    if (!IsFileDay(line.substr(kDayColumn, kFieldWidth))) return kNotWellFormed;
    // The code: a value without blanks inside, then blanks up to column 14.
    size_t codeEnd = kCodeColumn;
    while (codeEnd < kCodeColumn + kFieldWidth && line[codeEnd] != ' ') ++codeEnd;
    for (size_t i = codeEnd; i < kTextColumn; ++i)
        if (line[i] != ' ') return kNotWellFormed;
    const size_t codeLength = codeEnd - kCodeColumn;
    if (!IsCodeForm(line.substr(kCodeColumn, codeLength))) return kNotWellFormed;
    const std::string_view text = line.substr(kTextColumn);
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return kNotWellFormed;
    const bool lineBreak = splitLine ? Holds(text, '\r') : HasLineBreak(text);
    return lineBreak ? kNotWellFormed : codeLength;
}

// The day field as the writer puts it: the number's digits, or the field as it stands when it
// is no number. `digits` holds them when they differ from the field.
std::string_view WrittenDay(const std::string& showDay, std::string& digits) {
    if (IsFileDay(showDay)) return showDay;  // five digits: the number's own
    int day = 0;
    if (!ParseDayNumber(showDay, day)) return showDay;
    digits = std::to_string(day);
    return digits;
}

// string::assign goes through the library's general replace, which costs more than the copy
// itself for these short fields; a reused row often has the right size already.
void CopyField(std::string& to, std::string_view from) {
    if (to.size() != from.size())
        to.assign(from);
    else if (from.size() == kFieldWidth)
        std::memcpy(to.data(), from.data(), kFieldWidth);  // a day or a full code, inlined
    else if (!from.empty())
        std::memcpy(to.data(), from.data(), from.size());
}

// memcpy of a size known only at run time is a call; the usual five characters of a day or
// a code are copied inline.
void PutField(char* to, std::string_view field) {
    if (field.size() == kFieldWidth)
        std::memcpy(to, field.data(), kFieldWidth);
    else
        std::memcpy(to, field.data(), field.size());
}

// Appends a row's line in the layout, then `end`: a blank, the day as given, the code just as
// it is held, blanks up to column 14, the text. One resize for it all, then the pieces put in
// place.
void AppendLaidOut(std::string& out, std::string_view day, const Record& row,
                   std::string_view end) {
    const size_t textAt = std::max(1 + day.size() + row.code.size(), kTextColumn);
    const size_t start = out.size();
    out.resize(start + textAt + row.text.size() + end.size(), ' ');
    char* const line = out.data() + start;
    PutField(line + 1, day);
    PutField(line + 1 + day.size(), row.code);
    std::memcpy(line + textAt, row.text.data(), row.text.size());
    if (!end.empty()) std::memcpy(line + textAt + row.text.size(), end.data(), end.size());
}

bool SameFields(const Record& row, const Record& fields) {
    return row.showDay == fields.showDay && row.code == fields.code && row.text == fields.text;
}

// A row that kept its line and whose fields are still those of the line.
bool RawLineHolds(const Record& row) {
    return !row.rawLine.empty() && (SameFields(row, TrimmedFields(row.rawLine)) ||
                                    SameFields(row, UntrimmedFields(row.rawLine)));
}

void ReadLine(std::string_view line, bool splitLine, bool trimmed, Record& row) {
    const size_t codeLength = WellFormedCodeLength(line, splitLine);
    if (codeLength != kNotWellFormed) {
        // The usual line: its fields are where the layout puts them, the text has no blanks
        // to trim, and the code's filler blanks are already counted.
        CopyField(row.showDay, line.substr(kDayColumn, kFieldWidth));
        CopyField(row.code, line.substr(kCodeColumn, trimmed ? codeLength : kFieldWidth));
        CopyField(row.text, line.substr(kTextColumn));
        row.rawLine.clear();
        return;
    }
    auto field = [trimmed](std::string_view f) { return trimmed ? TrimBlanks(f) : f; };
    row.showDay.assign(field(Slice(line, kDayColumn, kFieldWidth)));
    row.code.assign(field(Slice(line, kCodeColumn, kFieldWidth)));
    row.text.assign(field(Slice(line, kTextColumn, std::string_view::npos)));
    row.rawLine.assign(line);
}

}  // namespace

std::vector<std::string_view> SplitDataLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / 32);
    const char* const data = bytes.data();
    const size_t size = bytes.size();
    size_t start = 0;
    while (start < size) {
        const void* lineFeed = std::memchr(data + start, '\n', size - start);
        const size_t end =
            lineFeed ? static_cast<size_t>(static_cast<const char*>(lineFeed) - data) : size;
        size_t length = end - start;
        if (end < size && length > 0 && data[end - 1] == '\r') --length;
        const std::string_view line(data + start, length);
        if (!IsBlank(line)) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

Record UntrimmedFields(std::string_view line) {
    return {std::string(Slice(line, kDayColumn, kFieldWidth)),
            std::string(Slice(line, kCodeColumn, kFieldWidth)),
            std::string(Slice(line, kTextColumn, std::string_view::npos)),
            {}};
}

Record TrimmedFields(std::string_view line) {
    return {std::string(TrimBlanks(Slice(line, kDayColumn, kFieldWidth))),
            std::string(TrimBlanks(Slice(line, kCodeColumn, kFieldWidth))),
            std::string(TrimBlanks(Slice(line, kTextColumn, std::string_view::npos))),
            {}};
}

bool IsWellFormedLine(std::string_view line) {
    return WellFormedCodeLength(line, false) != kNotWellFormed;
}

Record RowFromLine(std::string_view line, bool trimmed) {
    Record row;
    ReadRow(line, trimmed, row);
    return row;
}

void ReadRow(std::string_view line, bool trimmed, Record& row) {
    ReadLine(line, false, trimmed, row);
}

void ReadSplitLine(std::string_view line, bool trimmed, Record& row) {
    ReadLine(line, true, trimmed, row);
}

bool IsPlainRow(const Record& row) {
    const std::string& text = row.text;
    return row.rawLine.empty() && IsFileDay(row.showDay) && IsCodeWithFiller(row.code) &&
           (text.empty() || (text.front() != ' ' && text.back() != ' ')) && !HasLineBreak(text);
}

void ReadPlainRow(const Record& row, Record& into) {
    size_t codeLength = 0;  // up to its filler blanks
    while (codeLength < row.code.size() && row.code[codeLength] != ' ') ++codeLength;
    if (&row == &into) {
        into.code.resize(codeLength);
        return;
    }
    CopyField(into.showDay, row.showDay);
    CopyField(into.code, std::string_view(row.code).substr(0, codeLength));
    CopyField(into.text, row.text);
    into.rawLine.clear();
}

std::string FormatDataLine(const Record& row) {
    std::string line;
    AppendDataLine(line, row);
    return line;
}

void AppendDataLine(std::string& out, const Record& row) {
    if (RawLineHolds(row)) {
        out += row.rawLine;
        return;
    }
    std::string digits;
    AppendLaidOut(out, WrittenDay(row.showDay, digits), row, {});
}

void AppendFileLine(std::string& out, const Record& row) {
    if (RawLineHolds(row)) {
        out += row.rawLine;
        out += kLineEnd;
        return;
    }
    std::string digits;
    AppendLaidOut(out, WrittenDay(row.showDay, digits), row, kLineEnd);
}

void AppendPlainFileLine(std::string& out, const Record& row) {
    AppendLaidOut(out, row.showDay, row, kLineEnd);
}

std::string WhyNotWritable(const Record& row) {
    // The usual row, settled without the number parsing below.
    if (row.rawLine.empty() && IsFileDay(row.showDay) && IsCodeWithFiller(row.code) &&
        !HasLineBreak(row.text))
        return {};
    if (RawLineHolds(row)) return {};
    int day = 0;
    if (!ParseDayNumber(row.showDay, day)) return "a line has no day number";
    const std::string_view code = row.code;
    const std::string_view codeValue = code.substr(0, code.find_last_not_of(' ') + 1);
    int codeDay = kFirstFileDay;
    const bool codeIsDay = codeValue.size() == 5 && AllDigits(codeValue);
    if (codeIsDay) ParseDayNumber(std::string(codeValue), codeDay);
    if (!FitsFileLayout(day) || !FitsFileLayout(codeDay))
        return "only dates from 18 May 1927 to 13 October 2173 can be saved";
    if (code.size() > kFieldWidth || codeValue.find(' ') != std::string_view::npos ||
        !IsCodeForm(codeValue))
        return "a line has an unknown code \"" + row.code + "\"";
    if (HasLineBreak(row.text)) return "a reminder text holds a line break";
    return {};
}

bool ReadsAsOne(std::string_view field) {
    // The usual fields first: the codes as the file holds them, and day numbers, whose first
    // digit is past 1 so that nothing after it can make them read as 1.
    if (field == "1    ") return true;
    if (field == "0    " || field == "     ") return false;
    if (!field.empty() && field[0] >= '2' && field[0] <= '9') return false;

    // Fields of digits and blanks only: the number is 1 when, blanks and leading zeros aside,
    // a single 1 is left.
    bool plain = true;
    int ones = 0, others = 0;
    bool leading = true;
    for (const char c : field) {
        if (c == ' ') continue;
        if (!IsDigit(c)) {
            plain = false;
            break;
        }
        if (leading && c == '0') continue;
        leading = false;
        if (c == '1' && ones == 0 && others == 0)
            ++ones;
        else
            ++others;
    }
    if (plain) return ones == 1 && others == 0;

    // Val skips blanks, tabs and line feeds wherever they stand.
    std::string s;
    for (const char c : field)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        const char* first = s.data() + 2;
        while (first < s.data() + s.size() && *first == '0') ++first;
        long long value = 0;
        const auto result = std::from_chars(first, s.data() + s.size(), value, base);
        return result.ptr != first && value == 1;
    }
    // The numeric prefix: sign, digits, a point and digits, an exponent (E or D).
    std::string number;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) number += s[i++], ++digits;
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && IsDigit(s[i])) number += s[i++], ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) exponent += s[k++];
        const size_t expStart = k;
        while (k < s.size() && IsDigit(s[k])) exponent += s[k++];
        if (k > expStart) number += exponent;
    }
    if (number[0] == '+') number.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() && value == 1.0;
}

}  // namespace vestrino

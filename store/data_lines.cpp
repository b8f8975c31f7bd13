#include "store/data_lines.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "store/day_number.h"
#include "store/row_fast_paths.h"
#include "store/row_order.h"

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

// The value of five digits, which the caller has checked.
int FiveDigitValue(const char* d) {
    return (d[0] - '0') * 10000 + (d[1] - '0') * 1000 + (d[2] - '0') * 100 + (d[3] - '0') * 10 +
           (d[4] - '0');
}

// A five-digit day number the file can hold.
bool IsFileDay(std::string_view s) {
    return s.size() == 5 && s[0] >= '1' && s[0] <= '9' && IsDigit(s[1]) && IsDigit(s[2]) &&
           IsDigit(s[3]) && IsDigit(s[4]);
}

// The place of the first CR or LF from `from` on, or `size` when there is none. The lines of
// a file are short and memchr is a call per line, so the bytes are looked at sixteen (SSE2)
// or eight at a time here.
size_t FindLineBreak(const char* data, size_t from, size_t size) {
    size_t i = from;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int hits = _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed), _mm_cmpeq_epi8(bytes, carriageReturn)));
        if (hits) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hits)));
    }
#else
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    for (; std::endian::native == std::endian::little && i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, 8);
        const std::uint64_t lineFeeds = word ^ (kOnes * '\n');
        const std::uint64_t returns = word ^ (kOnes * '\r');
        // A byte of 0 in either marks a hit; the lowest flagged byte is always a true one.
        const std::uint64_t hits =
            ((lineFeeds - kOnes) & ~lineFeeds & kHighs) | ((returns - kOnes) & ~returns & kHighs);
        if (hits) return i + static_cast<size_t>(std::countr_zero(hits) / 8);
    }
#endif
    while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
    return i;
}

// FindLineBreak for a text that mostly ends within 32 bytes: both halves are looked at
// before any branch, so texts of different lengths take the same path.
size_t FindTextEnd(const char* data, size_t from, size_t size) {
#if defined(__SSE2__)
    if (from + 32 <= size) {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from + 16));
        const unsigned lowHits = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(low, lineFeed), _mm_cmpeq_epi8(low, carriageReturn))));
        const unsigned highHits = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(high, lineFeed), _mm_cmpeq_epi8(high, carriageReturn))));
        const unsigned hits = lowHits | highHits << 16;
        if (hits) return from + static_cast<size_t>(std::countr_zero(hits));
        return FindLineBreak(data, from + 32, size);
    }
#endif
    return FindLineBreak(data, from, size);
}

bool HasLineBreak(std::string_view s) {
    // memchr scans many bytes at a time; the texts are checked on every load and write.
    return !s.empty() &&
           (std::memchr(s.data(), '\n', s.size()) || std::memchr(s.data(), '\r', s.size()));
}

// The kind of a code field without its blanks; a preview's announced day into `announced`.
RowKind KindOfCode(std::string_view code, int& announced) {
    announced = 0;
    switch (code.size()) {
        case 0:
            return RowKind::kLone;
        case 1:
            return code[0] == '1'   ? RowKind::kOccurrence
                   : code[0] == '0' ? RowKind::kLoneDay
                                    : RowKind::kOtherCode;
        case kFieldWidth:
            if (!AllDigits(code)) return RowKind::kOtherCode;
            announced = FiveDigitValue(code.data());
            return RowKind::kPreview;
        default:
            return RowKind::kOtherCode;
    }
}

// The digits a field starts with after its blanks, as the calendar has always read a field
// that is no plain number; 0 when there are none.
int LeadingNumber(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int value = 0;
    for (; i < field.size() && IsDigit(field[i]) && value < 100000000; ++i)
        value = value * 10 + (field[i] - '0');
    return value;
}

// What a caller knows of the line breaks in a line: a line split from a file holds no line
// feed, and the file's reader knows where its carriage returns are too.
enum class Breaks { kUnknown, kNoLineFeed, kNone };

// The day of the line before, as its first six characters and its value: the lines of a
// file in order come day by day, so most lines start as the one before did.
struct LastDay {
    // Before the first line: a day the file can hold, so that a match is always one.
    char chars[1 + kFieldWidth] = {' ', '1', '0', '0', '0', '0'};
    int value = kFirstFileDay;
};

// The first fourteen characters of a line as the writer makes them: a blank, a five-digit
// day that does not start with 0, and the code with blanks up to column 14 in one of four
// shapes, eight characters each: "1", "0", nothing, or a five-digit day that does not start
// with 0. `line` holds at least fourteen characters.
bool ReadUsualStart(const char* line, LastDay& last, int& day, RowKind& kind, int& announced) {
    if (std::memcmp(line, last.chars, sizeof last.chars) == 0) {
        day = last.value;
    } else {
        if (line[0] != ' ' || !IsFileDay({line + kDayColumn, kFieldWidth})) return false;
        day = FiveDigitValue(line + kDayColumn);
        std::memcpy(last.chars, line, sizeof last.chars);
        last.value = day;
    }
    const char* const code = line + kCodeColumn;
    announced = 0;
    if (std::memcmp(code, "1       ", 8) == 0) {
        kind = RowKind::kOccurrence;
    } else if (std::memcmp(code, "        ", 8) == 0) {
        kind = RowKind::kLone;
    } else if (std::memcmp(code, "0       ", 8) == 0) {
        kind = RowKind::kLoneDay;
    } else if (IsFileDay({code, kFieldWidth}) && std::memcmp(code + kFieldWidth, "   ", 3) == 0) {
        kind = RowKind::kPreview;
        announced = FiveDigitValue(code);
    } else {
        return false;
    }
    return true;
}

// The row of a line that follows the layout exactly; false, with `row` untouched, for any
// other line. The text shares `owner`, which holds the line.
bool ReadWellFormed(const SharedBytes& owner, std::string_view s, Breaks breaks, Record& row) {
    if (s.size() < kTextColumn) return false;
    LastDay noDay;
    int day = 0;
    RowKind kind = RowKind::kOccurrence;
    int announced = 0;
    if (!ReadUsualStart(s.data(), noDay, day, kind, announced)) return false;
    const std::string_view text = s.substr(kTextColumn);
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return false;
    if (breaks == Breaks::kUnknown && HasLineBreak(text)) return false;
    if (breaks == Breaks::kNoLineFeed && !text.empty() &&
        std::memchr(text.data(), '\r', text.size()))
        return false;
    row.showDay = day;
    row.kind = kind;
    row.dayIsNumber = true;
    row.announcedDay = announced;
    row.text = RowText(owner, text, true);
    if (!row.rawLine.empty()) row.rawLine = RowText();
    return true;
}

// Any other line: each field without its blanks, and the line kept as it stands.
Record ReadOtherLine(const RowText& line) {
    const std::string_view s = line.view();
    Record row;
    const std::string_view day = TrimBlanks(Slice(s, kDayColumn, kFieldWidth));
    int strictDay = 0;
    row.dayIsNumber = ParseDayNumber(std::string(day), strictDay);
    row.showDay = row.dayIsNumber ? strictDay : LeadingNumber(day);
    row.kind = KindOfCode(TrimBlanks(Slice(s, kCodeColumn, kFieldWidth)), row.announcedDay);
    const std::string_view text = TrimBlanks(Slice(s, kTextColumn, std::string_view::npos));
    if (!text.empty()) row.text = RowText(line.owner(), text);
    row.rawLine = line;
    return row;
}

Record ReadLine(const RowText& line, bool splitLine) {
    Record row;
    if (ReadWellFormed(line.owner(), line.view(),
                       splitLine ? Breaks::kNoLineFeed : Breaks::kUnknown, row))
        return row;
    return ReadOtherLine(line);
}

bool SameFields(const Record& a, const Record& b) {
    return a.showDay == b.showDay && a.kind == b.kind && a.dayIsNumber == b.dayIsNumber &&
           a.announcedDay == b.announcedDay && a.text == b.text;
}

// A row that kept its line and whose fields are still those of the line.
bool RawLineHolds(const Record& row) {
    return !row.rawLine.empty() && SameFields(row, ReadLine(row.rawLine, false));
}

// Copies `size` bytes. Most texts are 8 to 32 bytes: two fixed-size moves that overlap in
// the middle copy them without a call, and neither reaches outside either range.
void CopyText(char* to, const char* from, size_t size) {
    if (size >= 16 && size <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8 && size < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size) {
        std::memcpy(to, from, size);
    }
}

// The code as the writer puts it: the announced day's digits for a preview.
std::string_view CodeField(const Record& row, char (&digits)[12]) {
    switch (row.kind) {
        case RowKind::kOccurrence:
            return "1";
        case RowKind::kLoneDay:
            return "0";
        case RowKind::kLone:
            return {};
        case RowKind::kPreview: {
            const int day = row.announcedDay;
            if (day >= 0 && day <= 99999) {
                PutFiveDigits(digits, day);
                return {digits, 5};
            }
            const auto end = std::to_chars(digits, digits + sizeof digits, day).ptr;
            return {digits, static_cast<size_t>(end - digits)};
        }
        case RowKind::kOtherCode:
            break;
    }
    return {};
}

// Appends the row's line laid out from its fields, then `end`.
void AppendLaidOut(std::string& out, const Record& row, std::string_view end) {
    char dayDigits[12];
    std::string_view day;
    if (row.showDay >= 10000 && row.showDay <= 99999) {
        PutFiveDigits(dayDigits, row.showDay);
        day = {dayDigits, 5};
    } else {
        const auto last = std::to_chars(dayDigits, dayDigits + sizeof dayDigits, row.showDay).ptr;
        day = {dayDigits, static_cast<size_t>(last - dayDigits)};
    }
    char codeDigits[12];
    const std::string_view code = CodeField(row, codeDigits);
    const std::string_view text = row.text.view();
    const size_t textAt = std::max(1 + day.size() + code.size(), kTextColumn);
    const size_t start = out.size();
    out.resize(start + textAt + text.size() + end.size(), ' ');
    char* const line = out.data() + start;
    std::memcpy(line + 1, day.data(), day.size());
    if (!code.empty()) std::memcpy(line + 1 + day.size(), code.data(), code.size());
    if (!text.empty()) std::memcpy(line + textAt, text.data(), text.size());
    if (!end.empty()) std::memcpy(line + textAt + text.size(), end.data(), end.size());
}

void AppendLine(std::string& out, const Record& row, std::string_view end) {
    if (RawLineHolds(row)) {
        out += row.rawLine.view();
        out += end;
        return;
    }
    AppendLaidOut(out, row, end);
}

}  // namespace

namespace {

// Calls `keep` with each line that is not blank, in order, until it returns false. A line ends
// at LF, its CR before the LF dropped; a last line without an end is a line too.
template <typename Keep>
void ForEachDataLine(std::string_view bytes, Keep keep) {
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
        if (!IsBlank(line) && !keep(line)) return;
        start = end + 1;
    }
}

}  // namespace

std::vector<std::string_view> SplitDataLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / 32);
    ForEachDataLine(bytes, [&lines](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

bool HasDataLines(std::string_view bytes) {
    bool found = false;
    ForEachDataLine(bytes, [&found](std::string_view) {
        found = true;
        return false;
    });
    return found;
}

Record ReadDataLine(const RowText& line) {
    return ReadLine(line, false);
}

Record ReadSplitDataLine(const RowText& line) {
    return ReadLine(line, true);
}

void WriteDataLine(std::string& out, const Record& row) {
    AppendLine(out, row, kLineEnd);
}

std::string FormatDataLine(const Record& row) {
    std::string line;
    AppendLine(line, row, {});
    return line;
}

void WritePlainDataLine(std::string& out, const Record& row) {
    AppendLaidOut(out, row, kLineEnd);
}

void WritePlainDataLines(std::string& out, const ReminderTable& rows) {
    // A plain row's day and code take five places at most, so its text always starts at
    // column 15: the size of every line is known before anything is written.
    size_t total = 0;
    for (const Record& row : rows) total += kTextColumn + row.text.size() + kLineEnd.size();
    const size_t start = out.size();
    out.resize(start + total);
    char* at = out.data() + start;
    // The first fourteen columns of a line go out as two overlapping eight-byte words: the
    // blank, the day and two blanks, then the code with its blanks. Rows of one day follow
    // one another, so a day's word is made once for all of them (and a preview's code once
    // for the previews of one day); the words stay in registers.
    auto wordOf = [](const char* chars) {
        std::uint64_t word = 0;
        std::memcpy(&word, chars, 8);
        return word;
    };
    const std::uint64_t occurrence = wordOf("1       ");
    const std::uint64_t loneDay = wordOf("0       ");
    const std::uint64_t noCode = wordOf("        ");
    std::uint64_t dayWord = 0;
    std::uint64_t previewWord = 0;
    int wordDay = -1;
    int wordPreview = -1;
    for (const Record& row : rows) {
        if (row.showDay != wordDay) {
            wordDay = row.showDay;
            char chars[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
            PutFiveDigits(chars + kDayColumn, wordDay);
            dayWord = wordOf(chars);
        }
        std::uint64_t codeWord = noCode;
        switch (row.kind) {
            case RowKind::kOccurrence:
                codeWord = occurrence;
                break;
            case RowKind::kLoneDay:
                codeWord = loneDay;
                break;
            case RowKind::kPreview:
                if (row.announcedDay != wordPreview) {
                    wordPreview = row.announcedDay;
                    char chars[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
                    PutFiveDigits(chars, wordPreview);
                    previewWord = wordOf(chars);
                }
                codeWord = previewWord;
                break;
            case RowKind::kLone:
            case RowKind::kOtherCode:  // never plain
                break;
        }
        std::memcpy(at, &dayWord, 8);
        std::memcpy(at + kCodeColumn, &codeWord, 8);
        at += kTextColumn;
        const size_t size = row.text.size();
        CopyText(at, row.text.data(), size);
        at += size;
        at[0] = '\r';
        at[1] = '\n';
        at += kLineEnd.size();
    }
}

std::ostream& operator<<(std::ostream& out, const Record& row) {
    return out << '"' << FormatDataLine(row) << '"';
}

bool IsWellFormedLine(std::string_view line) {
    Record row;
    return ReadWellFormed(SharedBytes(), line, Breaks::kUnknown, row);
}

void ReadFileRows(const SharedBytes& bytes, ReminderTable& table,
                  std::vector<std::string_view>* lines, FileOrderCheck* order, bool* laidOut) {
    if (laidOut) *laidOut = true;
    const std::string_view all = bytes.view();
    // Every line of the layout takes at least 16 bytes; pages reserved and never written
    // cost nothing.
    table.clear();
    table.reserve(all.size() / 16 + 1);
    if (lines) {
        lines->clear();
        lines->reserve(all.size() / 16 + 1);
    }
    const char* const data = all.data();
    const size_t size = all.size();
    size_t start = 0;
    LastDay lastDay;
    // The order check works on a copy of its own here, which lets the compiler keep what it
    // looks at in registers.
    FileOrderCheck check;
    if (order) check = *order;
    while (start < size) {
        // The usual line first, as the writer makes it: its first fourteen columns hold no
        // line break, so the scan for the end starts at the text.
        if (size - start >= kTextColumn + 2) {
            const char* const line = data + start;
            int day = 0;
            int announced = 0;
            RowKind kind = RowKind::kOccurrence;
            if (ReadUsualStart(line, lastDay, day, kind, announced)) {
                const size_t end = FindTextEnd(data, start + kTextColumn, size);
                const size_t textSize = end - start - kTextColumn;
                const char* const text = line + kTextColumn;
                if (end + 2 <= size && data[end] == '\r' && data[end + 1] == '\n' &&
                    (textSize == 0 || (text[0] != ' ' && text[textSize - 1] != ' '))) {
                    table.emplace_back(day, kind, announced, bytes,
                                       std::string_view(text, textSize));
                    if (order) check.AddPlain(day, kind, announced, {text, textSize});
                    if (lines) lines->emplace_back(line, end - start);
                    start = end + 2;
                    continue;
                }
            }
        }
        // The line ends at its line feed; a carriage return right before it is not part of
        // the line. One scan finds the first of the two.
        size_t next = FindLineBreak(data, start, size);
        size_t length = next - start;
        Breaks breaks = Breaks::kNone;
        if (next < size && data[next] == '\r') {
            if (next + 1 < size && data[next + 1] == '\n') {
                ++next;
            } else {
                // A carriage return inside the line (or ending the file).
                const void* lineFeed = std::memchr(data + next, '\n', size - next);
                next = lineFeed ? static_cast<size_t>(static_cast<const char*>(lineFeed) - data)
                                : size;
                length = next - start;
                if (next < size && data[next - 1] == '\r') --length;
                breaks = Breaks::kNoLineFeed;
            }
        }
        const std::string_view line(data + start, length);
        // The writer ends every line with CR LF and writes no blank lines.
        if (laidOut && (next == size || length + 1 != next - start || data[next] != '\n'))
            *laidOut = false;
        start = next + 1;
        // The usual line first; blank lines carry nothing, as SplitDataLines leaves them out.
        Record& row = table.emplace_back();
        if (ReadWellFormed(bytes, line, breaks, row)) {
            // A well-formed row is plain; it is looked at while it is at hand.
            if (order) check.Add(row, true);
            if (lines) lines->push_back(line);
            continue;
        }
        if (IsBlank(line)) {
            table.pop_back();
            if (laidOut) *laidOut = false;
            continue;
        }
        row = ReadOtherLine(RowText(bytes, line));
        if (order) check.Add(row, false);
        if (lines) lines->push_back(line);
    }
    if (order) *order = check;
}

bool IsPlainText(std::string_view text) {
    return (text.empty() || (text.front() != ' ' && text.back() != ' ')) && !HasLineBreak(text);
}

std::string WhyNotWritable(const Record& row) {
    if (IsPlainRow(row) || RawLineHolds(row)) return {};
    if (!row.dayIsNumber) return "a line has no day number";
    if (!FitsFileLayout(row.showDay) ||
        (row.kind == RowKind::kPreview && !FitsFileLayout(row.announcedDay)))
        return "only dates from 18 May 1927 to 13 October 2173 can be saved";
    if (row.kind == RowKind::kOtherCode)
        return "a line has an unknown code \"" + CodeText(row) + "\"";
    if (HasLineBreak(row.text)) return "a reminder text holds a line break";
    return {};
}

std::string CodeText(const Record& row) {
    if (row.kind == RowKind::kOtherCode)
        return std::string(TrimBlanks(Slice(row.rawLine.view(), kCodeColumn, kFieldWidth)));
    char digits[12];
    return std::string(CodeField(row, digits));
}

bool CodeAsNumber(const Record& row, int& number) {
    switch (row.kind) {
        case RowKind::kOccurrence:
            number = 1;
            return true;
        case RowKind::kLoneDay:
            number = 0;
            return true;
        case RowKind::kLone:
            return false;
        case RowKind::kPreview:
            number = row.announcedDay;
            return true;
        case RowKind::kOtherCode:
            break;
    }
    return ParseDayNumber(CodeText(row), number);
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

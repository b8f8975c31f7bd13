#include "store/row_order.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "store/data_lines.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

// The texts' order by Unicode value, as the sort compares them. Equal bytes are skipped eight
// at a time; the first differing pair decides by the ranks of its two characters.
int CompareText(std::string_view x, std::string_view y) {
    const size_t n = std::min(x.size(), y.size());
    size_t i = 0;
    while (i + 8 <= n && std::memcmp(x.data() + i, y.data() + i, 8) == 0) i += 8;
    while (i < n && x[i] == y[i]) ++i;
    if (i < n) {
        const unsigned rx = CodePointRank(x[i]);
        const unsigned ry = CodePointRank(y[i]);
        if (rx != ry) return rx < ry ? -1 : 1;
        return CompareByCodePoint(x.substr(i), y.substr(i));
    }
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -1 : 1;
}

// The texts' order, settled by their first characters where they differ there and are
// plain ASCII; the rest by CompareText.
int CompareSeen(std::uint64_t startA, bool asciiA, std::string_view a, std::uint64_t startB,
                bool asciiB, std::string_view b) {
    if (startA != startB && asciiA && asciiB) return startA < startB ? -1 : 1;
    return CompareText(a, b);
}

// The first eight characters of a text as one number, the first highest.
void PackStart(std::string_view text, std::uint64_t& start, bool& ascii) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    if (text.size() >= 8 && std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data(), 8);
        ascii = (word & kHighBits) == 0;
        start = __builtin_bswap64(word);
        return;
    }
    // A shorter text: its characters, then zeros up to eight.
    const size_t size = std::min<size_t>(text.size(), 8);
    start = 0;
    unsigned high = 0;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        start = start << 8 | c;
        high |= c;
    }
    start = size == 0 ? 0 : start << (8 * (8 - size));
    ascii = high < 0x80;
}

// The code field as the sort compares it: no code, then "0", then previews by their day.
long CodeKey(RowKind kind, int announced) {
    switch (kind) {
        case RowKind::kLone:
            return 0;
        case RowKind::kLoneDay:
            return 1;
        default:
            return 2L + announced;
    }
}

}  // namespace

// The rows of one day stand as the text and code passes would leave them when each
// occurrence stands where its text puts it, and between two occurrences the other rows with
// the texts between theirs, ordered by code and then by text. Rows that tie must be the same
// line, or the quicksort's placing could show.
bool FileOrderCheck::FitsAfter(const Seen& row) const {
    auto sameLine = [](const Seen& a, const Seen& b) {
        return a.kind == b.kind && a.announced == b.announced && a.text == b.text;
    };
    auto compare = [](const Seen& a, const Seen& b) {
        return CompareSeen(a.start, a.asciiStart, a.text, b.start, b.asciiStart, b.text);
    };
    if (haveOne_) {
        const int order = compare(lastOne_, row);
        if (order > 0) return false;
        if (order == 0 && !(row.one() && sameLine(lastOne_, row))) return false;
    }
    if (row.one()) return !(haveMax_ && compare(blockMax_, row) >= 0);
    if (!previous_.one()) {
        const long previousCode = CodeKey(previous_.kind, previous_.announced);
        const long code = CodeKey(row.kind, row.announced);
        if (previousCode != code) return previousCode < code;
        const int order = compare(previous_, row);
        if (order > 0 || (order == 0 && !sameLine(previous_, row))) return false;
    }
    return true;
}

void FileOrderCheck::Add(const Record& row, bool plain) {
    if (!plain) {
        inOrder_ = false;
        return;
    }
    AddPlain(row.showDay, row.kind, row.announcedDay, row.text.view());
}

void FileOrderCheck::AddPlain(int day, RowKind kind, int announced, std::string_view text) {
    if (!inOrder_) return;
    Seen seen;
    seen.day = day;
    seen.announced = announced;
    seen.kind = kind;
    seen.text = text;
    PackStart(seen.text, seen.start, seen.asciiStart);
    if (!any_ || seen.day != previous_.day) {
        if (any_ && seen.day < previous_.day) {
            inOrder_ = false;
            return;
        }
        // A new day starts afresh.
        any_ = true;
        haveOne_ = false;
        haveMax_ = false;
    } else if (!FitsAfter(seen)) {
        inOrder_ = false;
        return;
    }
    if (seen.one()) {
        haveOne_ = true;
        lastOne_ = seen;
        haveMax_ = false;
    } else if (!haveMax_ || CompareSeen(blockMax_.start, blockMax_.asciiStart, blockMax_.text,
                                        seen.start, seen.asciiStart, seen.text) < 0) {
        haveMax_ = true;
        blockMax_ = seen;
    }
    previous_ = seen;
}

bool PlainRowsInFileOrder(const ReminderTable& rows) {
    FileOrderCheck check;
    for (const Record& row : rows) {
        check.Add(row, IsPlainRow(row));
        if (!check.inOrder()) return false;
    }
    return true;
}

}  // namespace vestrino

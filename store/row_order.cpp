#include "store/row_order.h"

#include <algorithm>

#include "store/data_lines.h"
#include "store/text_codec.h"

namespace vestrino {

FileOrderCheck::Start FileOrderCheck::ShortStart(std::string_view text) {
    // Its characters, then zeros up to eight.
    const size_t size = std::min<size_t>(text.size(), 8);
    std::uint64_t chars = 0;
    unsigned high = 0;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        chars = chars << 8 | c;
        high |= c;
    }
    return {size == 0 ? 0 : chars << (8 * (8 - size)), high < 0x80};
}

// Equal bytes are skipped eight at a time; the first differing pair decides by the ranks of
// its two characters.
int FileOrderCheck::CompareTexts(std::string_view x, std::string_view y) {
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

bool PlainRowsInFileOrder(const ReminderTable& rows) {
    FileOrderCheck check;
    for (const Record& row : rows) {
        check.Add(row, IsPlainRow(row));
        if (!check.inOrder()) return false;
    }
    return true;
}

}  // namespace vestrino

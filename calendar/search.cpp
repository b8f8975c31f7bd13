/*
 * Finds the next table row whose text contains the search text, ignoring letter case through a
 * 256-entry lower-case table built once. FindNext lowers the search text and scans rows from its
 * start row. Only on a hit does it record the text and row, so the next press with the same text
 * resumes below that row.
 */
#include "calendar/search.h"

#include <array>

namespace vestrino {
namespace {

// Lower case of every Windows-1252 byte: A-Z, the accented capitals (not the
// multiplication sign) and the four capitals in the 0x80 block.
std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c) lower[static_cast<size_t>(c)] = static_cast<unsigned char>(c);
    auto map = [&lower](int from, int to) {
        lower[static_cast<size_t>(from)] = static_cast<unsigned char>(to);
    };
    for (int c = 'A'; c <= 'Z'; ++c) map(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) map(c, c + 32);
    map(0x8A, 0x9A);  // S caron
    map(0x8C, 0x9C);  // OE
    map(0x8E, 0x9E);  // Z caron
    map(0x9F, 0xFF);  // Y diaeresis
    return lower;
}

const std::array<unsigned char, 256> kLower = MakeLowerTable();

unsigned char Lower(char c) {
    return kLower[static_cast<unsigned char>(c)];
}

// `needle` is already lower case and not empty.
bool ContainsIgnoringCase(std::string_view text, const std::string& needle) {
    if (needle.size() > text.size()) return false;
    const size_t lastStart = text.size() - needle.size();
    const unsigned char first = static_cast<unsigned char>(needle[0]);
    for (size_t p = 0; p <= lastStart; ++p) {
        if (Lower(text[p]) != first) continue;
        size_t k = 1;
        while (k < needle.size() && Lower(text[p + k]) == static_cast<unsigned char>(needle[k]))
            ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

}  // namespace

SearchResult ReminderSearch::FindNext(const ReminderTable& table, const std::string& searchText) {
    // Same text as the last hit resumes below it: a hit on row 3 makes the next press start at row
    // 4. Any other text restarts at row 1.
    const size_t startRow =
        searchText == lastSearchText_ ? static_cast<size_t>(lastFoundRow_) + 1 : 1;
    // Past the last row this gives Nothing, so a search never wraps back to the top.
    if (searchText.empty() || startRow > table.size()) return {};

    std::string needle = searchText;
    // The search text is lowered once here, so the scan only has to lower the table text.
    for (char& c : needle) c = static_cast<char>(Lower(c));
    for (size_t row = startRow; row <= table.size(); ++row) {
        if (ContainsIgnoringCase(table[row - 1].text, needle)) {
            lastSearchText_ = searchText;
            lastFoundRow_ = static_cast<int>(row);
            return {SearchResult::Kind::Hit, lastFoundRow_};
        }
    }
    return {SearchResult::Kind::NoRecord, 0};
}

}  // namespace vestrino

#include "calendar/search.h"

#include <gtest/gtest.h>

#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using Kind = SearchResult::Kind;

Record Row(const std::string& day, const std::string& code, const std::string& text) {
    return RowOfFields(day, code, text);
}

TEST(Search, PressesInSequence) {
    const ReminderTable table = {
        Row("39085", "39087", "Dentist"),
        Row("39087", "1", "dentist"),
        Row("39088", "", "Call Bob: no record yet\t"),
        Row("39090", "0", "Caf\xE9 \xC4pfel \xF7\t"),  // Café Äpfel ÷
        Row("39091", "1", "Pay the DENTIST"),
    };
    struct Press {
        const char* text;
        Kind kind;
        int row;
    };
    const Press presses[] = {
        {"DENTIST", Kind::Hit, 1},      // any case, whole text
        {"DENTIST", Kind::Hit, 2},      // the same text goes on after the last hit
        {"DENTIST", Kind::Hit, 5},      // inside a text, at its end
        {"DENTIST", Kind::Nothing, 0},  // the last hit was on the last row: no wrap-around
        {"bob", Kind::Hit, 3},          // new text: from row 1
        {"xyz", Kind::NoRecord, 0},
        {"bob", Kind::NoRecord, 0},   // the miss kept the last hit: rows 4 and 5 only
        {"No Record", Kind::Hit, 3},  // the message searched as a phrase from row 1
        {"\xE4PFEL", Kind::Hit, 4},   // Windows-1252 letters ignore case too
        {"\xC9 \xE4", Kind::Hit, 4},  // É matches é
        {"\xD7", Kind::NoRecord, 0},  // × is no capital of ÷
        {"", Kind::Nothing, 0},
        {"Pay the DENTIST at noon", Kind::NoRecord, 0},  // longer than every text
    };
    ReminderSearch search;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.text);
        const SearchResult result = search.FindNext(table, p.text);
        EXPECT_EQ(result.kind, p.kind);
        EXPECT_EQ(result.row, p.row);
    }
    EXPECT_EQ(search.lastSearchText(), "\xC9 \xE4");
    EXPECT_EQ(search.lastFoundRow(), 4);
}

TEST(Search, EmptyTableDoesNothing) {
    ReminderSearch search;
    EXPECT_EQ(search.FindNext({}, "Dentist").kind, Kind::Nothing);
    EXPECT_EQ(search.lastFoundRow(), 0);
}

}  // namespace
}  // namespace vestrino

/*
 * Tests the agenda lines the pop-up shows, and that ReadSortedTable returns the file's rows in
 * sorted order while leaving the folder as it was. The fixed table has rows at offsets from a
 * fixed today, with Windows-1252 text and trailing tabs.
 */
#include "popup/agenda.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/table_snapshot.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

const int kToday = DayNumber(2008, 1, 3);  // Thursday

// The show day is written as the five digits of today plus the offset.
Record Row(int offset, const std::string& code, const std::string& text) {
    return RowOfFields(FiveDigits(kToday + offset), code, text);
}

// A table in file order: a late line, today's occurrence and preview, the next days.
const ReminderTable kTable = {
    Row(-6, "1", "Before the last run"),
    Row(-3, "0", "Missed call\t"),
    Row(0, "1", "Dentist"),
    Row(0, FiveDigits(kToday + 2), "Caf\xe9 \x80 5"),
    Row(1, FiveDigits(kToday + 2), "Caf\xe9 \x80 5"),
    Row(2, "1", "Caf\xe9 \x80 5"),
    Row(8, "", "Far off\t"),
};

// Output text is UTF-8 and trailing tabs are gone; the line six days back lies before the last run
// and is not listed.
TEST(Agenda, PopupLinesThenTheNextDays) {
    // The pop-up last ran five days ago.
    EXPECT_EQ(AgendaLines(kTable, kToday, 5, 7, false),
              (std::vector<std::string>{
                  "12/31/07  LATE                       Missed call",
                  "1/3/08    today                      Dentist",
                  "1/3/08    today, preview for 1/5/08  Caf\xc3\xa9 \xe2\x82\xac 5",
                  "1/4/08    preview for 1/5/08         Caf\xc3\xa9 \xe2\x82\xac 5",
                  "1/5/08                               Caf\xc3\xa9 \xe2\x82\xac 5",
              }));
}

// With the last argument true the date comes day first; zero days ahead leaves two lines, eight
// reaches the far-off line, and an empty table gives nothing.
TEST(Agenda, DaysAndDateOrder) {
    const std::vector<std::string> none = AgendaLines(kTable, kToday, 1, 0, true);
    ASSERT_EQ(none.size(), 2u);  // today's lines only; nothing is late after yesterday's run
    EXPECT_EQ(none[0].rfind("3/1/08", 0), 0u);
    const std::vector<std::string> far = AgendaLines(kTable, kToday, 1, 8, true);
    ASSERT_EQ(far.size(), 5u);
    EXPECT_EQ(far.back().rfind("11/1/08", 0), 0u);
    EXPECT_EQ(far.back().substr(far.back().size() - 7), "Far off");
    EXPECT_TRUE(AgendaLines({}, kToday, 5, 7, false).empty());
}

// Written in capitals, the file is still found; afterwards its bytes are unchanged and the folder
// holds only it. Apple and Zebra of today sort by text, before the later day.
TEST(ReadSortedTable, ReadsInFileOrderWithoutWriting) {
    testing::TempFolder folder;
    EXPECT_TRUE(ReadSortedTable(folder.path()).empty());
    EXPECT_FALSE(folder.Exists("vestrino.dat"));

    const std::string bytes = FormatDataLine(Row(2, "1", "Later")) + "\r\n" +
                              FormatDataLine(Row(0, "1", "Zebra")) + "\r\n" +
                              FormatDataLine(Row(0, "1", "Apple")) + "\r\n";
    folder.Write("VESTRINO.DAT", bytes);
    const ReminderTable table = ReadSortedTable(folder.path());
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].text, "Apple");
    EXPECT_EQ(table[1].text, "Zebra");
    EXPECT_EQ(table[2].text, "Later");
    EXPECT_EQ(folder.Read("VESTRINO.DAT"), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace vestrino

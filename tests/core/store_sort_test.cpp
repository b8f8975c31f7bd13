/*
 * Checks the store's file sort against a test-local copy of the program's own sort, which
 * quicksorts rows by day and then bubble-sorts each run of one day, first by text and then by
 * code. `SortFile` drives the two store routes, `SortDataFile` on an unread store and
 * `ReadAndSortDataFile`, and requires both to leave the same bytes, table and count. The random
 * tests feed `FileOrder` tables full of ties, odd lines and bytes above 0x7F, and compare its
 * order with `reference::Sort` line for line.
 */
#include <gtest/gtest.h>

#include <random>

#include "store/data_files.h"
#include "store/data_lines.h"
#include "store/reminder_store.h"
#include "store/table_order.h"
#include "store/text_codec.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using testing::Join;
using testing::LayoutLine;
using testing::TempFolder;

// The file as the sort leaves it. The sort of a file the store holds loaded already and the
// read-and-sort of the pop-up must leave the same file and table.
std::string SortFile(const std::vector<std::string>& lines) {
    // Each route gets its own folder, so each store starts from the unsorted file and neither sees
    // the other's write.
    TempFolder folder;
    folder.Write("vestrino.dat", Join(lines));
    ReminderStore store(folder.path());
    const WriteResult result = store.SortDataFile();
    EXPECT_TRUE(result.ok) << result.message;

    TempFolder again;
    again.Write("vestrino.dat", Join(lines));
    ReminderStore loaded(again.path());
    const WriteResult readAndSorted = loaded.ReadAndSortDataFile();
    EXPECT_TRUE(readAndSorted.ok) << readAndSorted.message;
    EXPECT_EQ(again.Read("vestrino.dat"), folder.Read("vestrino.dat"));
    EXPECT_EQ(loaded.table(), store.table());
    EXPECT_EQ(loaded.recordCount(), store.recordCount());
    return folder.Read("vestrino.dat");
}

// A field counts as one when it holds the number one with blanks only around it, in decimal,
// exponent or `&H` form; blank, empty, negative, zero, an inner blank and a leading letter all
// fail.
TEST(TableOrder, CodeReadsAsOneLikeVal) {
    const std::pair<const char*, bool> cases[] = {
        {"1    ", true},  {" 1   ", true},  {"1", true},      {"00001", true}, {"1.0", true},
        {"&H1", true},    {"1e0", true},    {"     ", false}, {"", false},     {"0    ", false},
        {"10000", false}, {"1 0  ", false}, {"-1", false},    {"x1", false},   {"39000", false},
    };
    for (const auto& [field, one] : cases) EXPECT_EQ(ReadsAsOne(field), one) << '"' << field << '"';
}

// The text comparison goes by code point, so "Zebra" sorts before "apple" on 39001; the lone 39000
// row with a blank code comes first by day.
TEST(TableOrder, ByDayThenCapitalsBeforeSmallLetters) {
    EXPECT_EQ(SortFile({LayoutLine("39002", "1", "b"), LayoutLine("39001", "1", "apple"),
                        LayoutLine("39001", "1", "Zebra"), LayoutLine("39000", "", "x\t")}),
              Join({LayoutLine("39000", "", "x\t"), LayoutLine("39001", "1", "Zebra"),
                    LayoutLine("39001", "1", "apple"), LayoutLine("39002", "1", "b")}));
}

TEST(TableOrder, TwoLinesInFallingOrderAreSorted) {
    EXPECT_EQ(SortFile({LayoutLine("39005", "1", "later"), LayoutLine("39001", "1", "sooner")}),
              Join({LayoutLine("39001", "1", "sooner"), LayoutLine("39005", "1", "later")}));
}

TEST(TableOrder, OccurrenceSeparatesBlocksSortedByCode) {
    // Text order first; then the rows on each side of the "1" row by code: blank, "0",
    // then previews by the day they announce.
    const std::string d = "39000";
    const std::vector<std::string> lines = {
        LayoutLine(d, "39009", "Cake"), LayoutLine(d, "", "Egg\t"),
        LayoutLine(d, "39001", "Ant"),  LayoutLine(d, "1", "Bill"),
        LayoutLine(d, "39003", "Dog"),  LayoutLine(d, "0", "Art\t"),
    };
    // After the text pass the order is Ant, Art, Bill, Cake, Dog, Egg; the "1" row Bill splits the
    // code pass into {Ant 39001, Art 0}, giving Art then Ant, and {Cake 39009, Dog 39003, Egg
    // blank}, giving Egg, Dog, Cake.
    EXPECT_EQ(SortFile(lines),
              Join({LayoutLine(d, "0", "Art\t"), LayoutLine(d, "39001", "Ant"),
                    LayoutLine(d, "1", "Bill"), LayoutLine(d, "", "Egg\t"),
                    LayoutLine(d, "39003", "Dog"), LayoutLine(d, "39009", "Cake")}));
}

TEST(TableOrder, LastThreeRowsOfOneDay) {
    // On 39004 the text pass gives a\t, b, c; c reads as one and stands alone, and the rows before
    // it are already in code order, blank before 39005.
    EXPECT_EQ(SortFile({LayoutLine("39000", "1", "a"), LayoutLine("39004", "1", "c"),
                        LayoutLine("39004", "", "a\t"), LayoutLine("39004", "39005", "b")}),
              Join({LayoutLine("39000", "1", "a"), LayoutLine("39004", "", "a\t"),
                    LayoutLine("39004", "39005", "b"), LayoutLine("39004", "1", "c")}));
}

TEST(TableOrder, SortedTableHoldsFieldsAsTheFileHoldsThem) {
    TempFolder folder;
    folder.Write("vestrino.dat",
                 Join({LayoutLine("39001", "1", "b"), LayoutLine("39000", "0", "a\t")}));
    ReminderStore store(folder.path());
    // `loadedTable` is taken before the sort and must come through the sort unchanged.
    store.ReadDataFile();
    const ReminderTable loaded = store.loadedTable();
    ASSERT_TRUE(store.SortDataFile().ok);
    // Sorted rows keep the code as the file holds it, padded to five characters, not trimmed or
    // turned into a number.
    EXPECT_EQ(store.table()[0], (RowOfFields("39000", "0    ", "a\t")));
    EXPECT_EQ(store.table()[1], (RowOfFields("39001", "1    ", "b")));
    EXPECT_EQ(store.loadedTable(), loaded);
    // Untrimmed rows write the same lines.
    ASSERT_TRUE(store.Rewrite(store.table(), false).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"),
              Join({LayoutLine("39000", "0", "a\t"), LayoutLine("39001", "1", "b")}));
}

// The pop-up's read-and-sort writes the file only when it was out of order or not laid out
// as the writer lays it out.
TEST(TableOrder, ReadAndSortWritesOnlyAFileThatNeedsIt) {
    const std::string inOrder =
        Join({LayoutLine("39000", "1", "a"), LayoutLine("39001", "1", "b")});
    const std::string outOfOrder =
        Join({LayoutLine("39001", "1", "b"), LayoutLine("39000", "1", "a")});
    const std::string bareLineFeeds = LayoutLine("39000", "1", "a") + "\n";
    const std::pair<std::string, int> cases[] = {{inOrder, 0}, {outOfOrder, 1}, {bareLineFeeds, 1}};
    for (const auto& [bytes, writes] : cases) {
        SCOPED_TRACE(bytes);
        TempFolder folder;
        folder.Write("vestrino.dat", bytes);
        ReminderStore store(folder.path());
        int opened = 0;
        // A copy of the system calls with only `open` wrapped, so every open that would write the
        // file is counted and still performed.
        WriterCalls calls = SystemWriterCalls();
        calls.open = [&opened](const char* path, int flags, unsigned mode) {
            ++opened;
            return SystemWriterCalls().open(path, flags, mode);
        };
        SetWriterCallsForTesting(calls);
        const WriteResult result = store.ReadAndSortDataFile();
        // Reset straight after the call, before any expectation, so the counting hook never
        // reaches a later case or test.
        ResetWriterCalls();
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(opened, writes);
        // The record count matches the table whether or not the file was written.
        EXPECT_EQ(store.recordCount(), static_cast<int>(store.table().size()));
        EXPECT_EQ(store.table().front().text, "a");
    }
}

// The program's sort exactly as it reads: fields compared by Unicode value, untrimmed.
namespace reference {

// `line` holds the original bytes so the output repeats them exactly; `one` marks a code that
// reads as one, which splits runs in the code pass.
struct Row {
    std::u32string day, code, text;
    std::string line;
    bool one = false;
};

// Mapping each byte through `Cp1252CodePoint` makes comparisons of the `u32string` fields order by
// Unicode value, not by byte.
std::u32string Unicode(std::string_view s) {
    std::u32string out;
    for (const char c : s) out += Cp1252CodePoint(static_cast<unsigned char>(c));
    return out;
}

// Returns empty when `from` is at or past the end; otherwise `substr` clamps `count` to what
// remains, so short lines give short or empty fields without throwing.
std::string_view Mid(std::string_view s, size_t from, size_t count) {
    return from >= s.size() ? std::string_view() : s.substr(from, count);
}

// The indices run from 1, and `at` maps them to vector slots. The pivot day is copied because
// swaps move the row it came from. The `i < hi` and `j > lo` bounds keep the scans inside the
// range. Equal days may change places, and `FileOrder` has to place them the same way.
void QuickSortByDay(std::vector<Row>& t, int lo, int hi) {  // rows from 1
    int i = lo, j = hi;
    const std::u32string pivot = t[static_cast<size_t>((lo + hi) / 2 - 1)].day;
    auto at = [&](int r) -> Row& { return t[static_cast<size_t>(r - 1)]; };
    while (i <= j) {
        while (at(i).day < pivot && i < hi) ++i;
        while (pivot < at(j).day && j > lo) --j;
        if (i <= j) {
            std::swap(at(i), at(j));
            ++i;
            --j;
        }
    }
    if (lo < j) QuickSortByDay(t, lo, j);
    if (i < hi) QuickSortByDay(t, i, hi);
}

void BubbleSortRun(std::vector<Row>& group, int column) {
    // Column 3 compares the text; any other column compares the code.
    auto value = [column](const Row& r) { return column == 3 ? r.text : r.code; };
    int limit = static_cast<int>(group.size()) - 1;
    int last = 0;
    do {
        last = 0;
        for (int i = 1; i <= limit; ++i) {
            // Only a strictly greater left row is swapped, so equal values keep their order.
            if (value(group[static_cast<size_t>(i - 1)]) > value(group[static_cast<size_t>(i)])) {
                std::swap(group[static_cast<size_t>(i - 1)], group[static_cast<size_t>(i)]);
                last = i;
            }
        }
        // Rows past the last swap are already in place. For [c, a, b] the first pass swaps at 1
        // and 2 and ends with last = 2 and [a, b, c]; the second pass checks only i = 1, swaps
        // nothing, and the loop stops.
        limit = last - 1;
    } while (last != 0);
}

// Sorts each run of consecutive rows with the same day. In the code pass a row that reads as one
// is skipped and ends the run, so the rows on each side of it are sorted apart. Runs of a single
// row are left alone.
void Pass(std::vector<Row>& t, int column) {
    const size_t n = t.size();
    size_t s = 0;
    while (s < n) {
        if (column == 2 && t[s].one) {
            ++s;
            continue;
        }
        size_t e = s;
        while (e + 1 < n && t[e + 1].day == t[s].day && !(column == 2 && t[e + 1].one)) ++e;
        if (e > s) {
            std::vector<Row> group(t.begin() + static_cast<long>(s),
                                   t.begin() + static_cast<long>(e) + 1);
            BubbleSortRun(group, column);
            std::copy(group.begin(), group.end(), t.begin() + static_cast<long>(s));
        }
        s = e + 1;
    }
}

// The day is taken from characters 1 to 5, the code from 6 to 10 and the text from 14 to the end;
// then come the day quicksort, the text pass and the code pass, in that order, and each line is
// written with CR LF.
std::string Sort(const std::vector<std::string>& lines) {
    std::vector<Row> t;
    for (const auto& line : lines)
        t.push_back({Unicode(Mid(line, 1, 5)), Unicode(Mid(line, 6, 5)),
                     Unicode(Mid(line, 14, 1u << 30)), line, ReadsAsOne(Mid(line, 6, 5))});
    // The guard is needed because `QuickSortByDay` reads the middle row even for an empty range.
    if (!t.empty()) QuickSortByDay(t, 1, static_cast<int>(t.size()));
    Pass(t, 3);
    Pass(t, 2);
    std::string bytes;
    for (const Row& r : t) bytes += r.line + "\r\n";
    return bytes;
}

}  // namespace reference

// Random tables with few days, codes and texts, so that runs, equal rows and the quicksort's
// unstable placing all occur; some lines do not follow the layout at all.
std::vector<std::string> RandomLines(std::mt19937& random, size_t count) {
    const char* days[] = {"39000", "39001", "39003", "39010", "39100", "40000"};
    const char* codes[] = {"1    ", "0    ", "     ", "39000", "39002", "39105", "1", "0"};
    const char* pieces[] = {"a", "Z", "b", "\x80", "\xE9", "\xFF", "\t", " ", "1"};
    const char* odd[] = {" 39000", " 390001", "junk", " 3900 1        short day", "\x80\x80"};
    // Each table draws its days from only the first one to six entries, so some tables hold a
    // single day.
    const size_t dayCount = 1 + random() % 6;
    std::vector<std::string> lines;
    for (size_t n = 0; n < count; ++n) {
        // About one line in forty is one of the odd lines, outside the layout.
        if (random() % 40 == 0) {
            lines.push_back(odd[random() % 5]);
            continue;
        }
        // A shared start longer than 8 characters now and then, so texts that begin alike
        // are told apart further on.
        std::string text = random() % 3 == 0 ? "Appointment" : "";
        for (size_t k = random() % 4; k > 0; --k) text += pieces[random() % 9];
        // An empty or all-blank text gets a 'q', so every generated text holds a non-blank
        // character.
        if (text.find_first_not_of(' ') == std::string::npos) text += 'q';
        lines.push_back(LayoutLine(days[random() % dayCount], codes[random() % 8], text));
    }
    return lines;
}

TEST(TableOrder, MatchesTheProgramsOwnSortOnRandomTables) {
    std::mt19937 random(20070108);
    for (int round = 0; round < 400; ++round) {
        // The last ten rounds allow up to 1500 lines, for deeper quicksort recursion.
        const auto lines = RandomLines(random, 1 + random() % (round < 390 ? 120 : 1500));
        std::vector<std::string_view> views(lines.begin(), lines.end());
        std::string sorted;
        // `FileOrder` returns indices into `views` in sorted order; the lines are joined with CR
        // LF as the reference joins them.
        for (const size_t i : FileOrder(views)) sorted += lines[i] + "\r\n";
        ASSERT_EQ(sorted, reference::Sort(lines)) << "round " << round;
    }
}

std::string SortedByFileOrder(const std::vector<std::string>& lines) {
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::string sorted;
    for (const size_t i : FileOrder(views)) sorted += lines[i] + "\r\n";
    return sorted;
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    // Splitting the reference output back into lines lets an already sorted table be fed to the
    // sort again.
    for (const auto line : SplitDataLines(bytes)) lines.emplace_back(line);
    return lines;
}

// A table already in order, and one with lines added at its end, take shorter ways through
// the sort; the file must come out as the program's own sort leaves it all the same.
TEST(TableOrder, SortedTablesAndAppendsMatchTheProgramsOwnSort) {
    std::mt19937 random(1927);
    for (int round = 0; round < 150; ++round) {
        const auto lines = RandomLines(random, 1 + random() % 150);
        const std::vector<std::string> sorted = LinesOf(reference::Sort(lines));
        // The reference output, fed to the sort again, must come back unchanged, just as the
        // reference's second run leaves it.
        ASSERT_EQ(SortedByFileOrder(sorted), reference::Sort(sorted)) << "round " << round;

        std::vector<std::string> appended = sorted;
        for (const auto& line : RandomLines(random, 1 + random() % 12)) appended.push_back(line);
        ASSERT_EQ(SortedByFileOrder(appended), reference::Sort(appended)) << "round " << round;
    }
}

// Many days and texts that differ: the usual file, sorted without the program's quicksort.
TEST(TableOrder, LargeTablesOfManyDaysMatchTheProgramsOwnSort) {
    std::mt19937 random(2173);
    const char* codes[] = {"1    ", "0    ", "     ", "1", ""};
    for (int round = 0; round < 8; ++round) {
        std::vector<std::string> lines;
        const size_t count = 2000 + random() % 3000;
        for (size_t n = 0; n < count; ++n) {
            // Odd rounds use 300 days and even rounds 1500, which changes how long the runs of one
            // day are.
            const std::string day = std::to_string(39000 + random() % (round % 2 ? 300 : 1500));
            std::string text = "T";
            for (size_t k = 2 + random() % 8; k > 0; --k)
                text += static_cast<char>('a' + random() % 26);
            if (random() % 7 == 0) text += '\t';
            // Four codes in five come from the list; the rest are preview-style codes from 39000
            // to 40999.
            const std::string code =
                random() % 5 ? codes[random() % 5] : std::to_string(39000 + random() % 2000);
            lines.push_back(LayoutLine(day, code, text));
        }
        ASSERT_EQ(SortedByFileOrder(lines), reference::Sort(lines)) << "round " << round;
    }
}

// Rows of one day with the same text leave their order to the quicksort where an occurrence
// is among them, or where two of them share a code but differ elsewhere in the line.
TEST(TableOrder, EqualTextsWhoseOrderTheQuicksortDecides) {
    const std::string d = "39000";
    const std::vector<std::vector<std::string>> tables = {
        {LayoutLine(d, "1", "Same"), LayoutLine(d, "0", "Same"), LayoutLine(d, "", "Same"),
         LayoutLine("39001", "1", "x")},
        {LayoutLine(d, "0", "Same"), LayoutLine(d, "0   ", "Same"), LayoutLine(d, "0", "Same"),
         LayoutLine(d, "1", "Z")},
        {"X" + LayoutLine(d, "1", "Same").substr(1), LayoutLine(d, "1", "Same"),
         LayoutLine(d, "1", "Same")},
        {LayoutLine(d, "1", "Same"), LayoutLine(d, "1", "Same"), LayoutLine(d, "1", "Same"),
         LayoutLine(d, "1", "Same")},
        {LayoutLine(d, "39005", "Same"), LayoutLine(d, "39002", "Same"), LayoutLine(d, "0", "Same"),
         LayoutLine(d, "1", "A")},
        // Same day, text and code, told apart only by the sign column or the gap.
        {"X" + LayoutLine(d, "0", "Same").substr(1), LayoutLine(d, "0", "Same"),
         LayoutLine(d, "39001", "Same")},
        {LayoutLine(d, "0", "Same"), LayoutLine(d, "0", "Same").replace(12, 1, "x"),
         LayoutLine(d, "", "Same")},
    };
    for (const auto& lines : tables) {
        // Each table is checked as given and again after the reference has sorted it, since a
        // sorted table takes a different path through `FileOrder`.
        EXPECT_EQ(SortedByFileOrder(lines), reference::Sort(lines));
        const std::vector<std::string> sorted = LinesOf(reference::Sort(lines));
        EXPECT_EQ(SortedByFileOrder(sorted), reference::Sort(sorted));
    }
}

TEST(TableOrder, ThroughTheFileMatchesToo) {
    std::mt19937 random(42);
    const auto lines = RandomLines(random, 500);
    // Through the store, both sort routes must also give the reference's bytes, CR LF included.
    EXPECT_EQ(SortFile(lines), reference::Sort(lines));
}

}  // namespace
}  // namespace vestrino

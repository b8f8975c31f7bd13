/*
 * Tests the 19-line settings file. ReadSettingsAtStartup reads it or creates it on a first run.
 * SettingsFromLines parses lines into Settings fields, each keeping its text alongside its value.
 * FirstRunSettings supplies the defaults. updateini performs the configuration save, and
 * RewriteSettingsAfterPopup updates the pop-up lines. Because fields keep their text, lines pass
 * back out unchanged unless set; unparseable or out-of-range lines take the first-run value. The
 * writer's system calls can be replaced so failing writes can be simulated.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "store/settings_file.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::Join;
using testing::TempFolder;

// Day number used as today; first-run day lines take this value.
constexpr int kToday = 39090;

// A settings file as a user's machine might hold it after some use.
std::vector<std::string> UsedFile() {
    return {"39001", " 39002 ", "39003", " 1 ",      "mm/dd/yy", "   4",     " 2 ",
            " 9 ",   "255",     "65280", "16711680", "&H0",      "&HFFFFFF", " 12345 ",
            "Arial", "10",      "True",  "True",     "0"};
}

TEST(SettingsFile, FirstRunWritesTheDefaultsThenTheSaveCompletesThem) {
    TempFolder folder;
    const StartupSettings first = ReadSettingsAtStartup(folder.path(), kToday);
    EXPECT_TRUE(first.firstRun);
    EXPECT_TRUE(first.written.ok);
    const std::vector<std::string> written = {
        "39090",         "39090",    "39090",    " 0 ",      "mm/dd/yy", " 3 ",      " 1 ",
        " 0 ",           "&HCEEBFF", "&H94CFFF", "&H94CFFF", "&HCEEBFF", "&H94CFFF", "&H94CFFF",
        "MS Sans Serif", " 8 ",      "True",     "False",    " 0 "};
    // The first run writes today into all three day lines and colours in &H form. &HCEEBFF is
    // 0xCEEBFF, which is 13560831. The font size is written as " 8 " although its value is 8.25.
    EXPECT_EQ(folder.Read("vestrino.ini"), Join(written));

    const Settings& s = first.settings;
    EXPECT_FALSE(s.ukDates);
    EXPECT_EQ(s.lastPopupDay.value(), kToday);
    EXPECT_EQ(s.bootShowCount.value(), 3);
    EXPECT_EQ(s.defaultPreviewDays.value(), 1);
    EXPECT_EQ(s.backgroundColor.value(), 13560831);
    EXPECT_EQ(s.customButtonsColor.value(), 9752575);
    EXPECT_EQ(s.userFontSize.value(), 8.25);
    EXPECT_TRUE(s.userFontBold.value());

    // The caller's save step (the configuration dialog's updateini).
    ASSERT_TRUE(updateini(folder.path(), s, true).ok);
    std::vector<std::string> saved = written;
    // The save rewrites only the font-size line, now carrying its full value.
    saved[15] = " 8.25 ";
    EXPECT_EQ(folder.Read("vestrino.ini"), Join(saved));
    // Once the file has contents, the next start is not a first run.
    EXPECT_FALSE(ReadSettingsAtStartup(folder.path(), kToday + 1).firstRun);
}

TEST(SettingsFile, EmptyFileIsAFirstRunAndAnExistingOneIsRead) {
    TempFolder folder;
    // An existing but empty file still counts as a first run.
    folder.Write("vestrino.ini", "");
    EXPECT_TRUE(ReadSettingsAtStartup(folder.path(), kToday).firstRun);

    std::filesystem::remove(folder.File("vestrino.ini"));
    // The file is found under its upper-case name, and reading leaves it unchanged.
    folder.Write("VESTRINO.INI", Join(UsedFile()));
    const StartupSettings read = ReadSettingsAtStartup(folder.path(), kToday);
    EXPECT_FALSE(read.firstRun);
    EXPECT_EQ(read.settings.Lines(), UsedFile());  // every text kept as read
    const Settings& s = read.settings;
    EXPECT_EQ(s.previousPopupDay.value(), 39001);
    EXPECT_EQ(s.lastPopupDay.value(), 39002);
    EXPECT_EQ(s.bootShowCount.value(), 4);
    EXPECT_EQ(s.skinIndex.value(), 9);
    EXPECT_EQ(s.backgroundColor.value(), 255);
    EXPECT_EQ(s.customBackgroundColor.value(), 0);
    EXPECT_EQ(s.customShapesColor.value(), 0xFFFFFF);
    EXPECT_EQ(s.userFontName.value(), "Arial");
    EXPECT_EQ(s.userFontSize.value(), 10.0);
    EXPECT_TRUE(s.userFontItalic.value());
    EXPECT_EQ(folder.Read("VESTRINO.INI"), Join(UsedFile()));
}

TEST(SettingsFile, DateFormatLine) {
    // Only the exact text "mm/dd/yy" selects month-first dates. Other case, a trailing blank or an
    // empty line all select UK dates, and the text is kept either way.
    const std::pair<const char*, bool> cases[] = {{"mm/dd/yy", false},
                                                  {"dd/mm/yy", true},
                                                  {"MM/DD/YY", true},
                                                  {"mm/dd/yy ", true},
                                                  {"", true}};
    for (const auto& [text, uk] : cases) {
        std::vector<std::string> lines = UsedFile();
        lines[4] = text;
        const Settings s = SettingsFromLines(lines, kToday);
        EXPECT_EQ(s.ukDates, uk) << '"' << text << '"';
        EXPECT_EQ(s.dateFormat.text(), text);
    }
}

TEST(SettingsFile, ColoursInBothForms) {
    // Decimal with or without blanks, or &H hex in either case with a trailing & or a leading
    // blank, all parse to 9752575 (0x94CFFF).
    for (const char* text :
         {"&H94CFFF", "9752575", " 9752575 ", "&h94cfff", "&H94CFFF&", " &H94CFFF"}) {
        std::vector<std::string> lines = UsedFile();
        lines[9] = text;
        const Settings s = SettingsFromLines(lines, kToday);
        EXPECT_EQ(s.shapesColor.value(), 9752575) << text;
        EXPECT_EQ(s.shapesColor.text(), text);
    }
}

TEST(SettingsFile, FontSizeWithDotOrComma) {
    // A comma works as the decimal separator. Text that does not parse, or a negative size, falls
    // back to the first-run 8.25.
    const std::pair<const char*, double> cases[] = {{"8.25", 8.25},   {"8,25", 8.25},
                                                    {" 9,75 ", 9.75}, {" 10 ", 10.0},
                                                    {"big", 8.25},    {"-3", 8.25}};
    for (const auto& [text, size] : cases) {
        std::vector<std::string> lines = UsedFile();
        lines[15] = text;
        EXPECT_EQ(SettingsFromLines(lines, kToday).userFontSize.value(), size) << text;
    }
    Settings s = FirstRunSettings(kToday);
    s.userFontSize.Set(9.75);
    // Set writes the value padded with blanks and with no trailing zeros.
    EXPECT_EQ(s.userFontSize.text(), " 9.75 ");
    s.userFontSize.Set(10);
    EXPECT_EQ(s.userFontSize.text(), " 10 ");
}

TEST(SettingsFile, ShortFilesAndGarbageGiveTheFirstRunValues) {
    const std::vector<std::string> garbage = {"",   "yesterday", "39003", "lots", "dd/mm/yy",
                                              "3x", "",          "99",    "&HZZ", "blue"};
    const Settings s = SettingsFromLines(garbage, kToday);
    const Settings defaults = FirstRunSettings(kToday);
    EXPECT_EQ(s.previousPopupDay.value(), kToday);
    EXPECT_EQ(s.lastPopupDay.value(), kToday);
    EXPECT_EQ(s.popupCountDay.value(), 39003);
    EXPECT_EQ(s.popupShowCount.value(), 0);
    EXPECT_TRUE(s.ukDates);
    EXPECT_EQ(s.bootShowCount.value(), 3);
    EXPECT_EQ(s.defaultPreviewDays.value(), 1);
    EXPECT_EQ(s.skinIndex.value(), 0);  // there is no skin 99
    EXPECT_EQ(s.backgroundColor.value(), 13560831);
    EXPECT_EQ(s.shapesColor.value(), 9752575);
    // Lines 11 to 19 are missing.
    const std::vector<std::string> lines = s.Lines();
    const std::vector<std::string> defaultLines = defaults.Lines();
    const std::vector<std::string> expectedTail(defaultLines.begin() + 10, defaultLines.end());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()), expectedTail);
    // A fallback value is stored with the padded first-run text, not the garbage it replaced.
    EXPECT_EQ(s.bootShowCount.text(), " 3 ");

    TempFolder folder;
    folder.Write("vestrino.ini", Join(garbage));
    const StartupSettings read = ReadSettingsAtStartup(folder.path(), kToday);
    EXPECT_FALSE(read.firstRun);
    // A garbage file is not a first run, and saving it completes all 19 lines.
    ASSERT_TRUE(updateini(folder.path(), read.settings, false).ok);
    EXPECT_EQ(ReadSettingsLines(folder.path()).size(), 19u);
}

// Each value is taken only inside its range; outside it the line counts as unconvertible and
// gives the first-run value, so nothing later meets a day, count or colour it cannot handle.
TEST(SettingsFile, ValuesOutsideTheirRangeGiveTheFirstRunValue) {
    struct Case {
        size_t line;
        std::string text;
        bool taken;
    };
    const std::vector<Case> cases = {
        {1, "0", true},
        {1, "-1", false},
        {2, "2958465", true},
        {2, "2958466", false},
        {2, "-2147483648", false},
        {3, "2147483647", false},
        {4, "0", true},
        {4, "500", true},
        {4, "501", false},
        {4, "-5", false},
        {6, " 1 ", true},
        {6, " 500 ", true},
        {6, " 0 ", false},
        {6, "-3", false},
        {6, "501", false},
        {7, " 0 ", true},
        {7, " 30 ", true},
        {7, "31", false},
        {7, "-1", false},
        {8, " 15 ", true},
        {8, "16", false},
        {8, "-1", false},
        {9, "&HFFFFFF", true},
        {9, "16777215", true},
        {9, "16777216", false},
        {9, "&H1000000", false},
        {9, "-1", false},
        {14, "&HFFFFFFFF", false},
        {16, "6", true},
        {16, "10", true},
        {16, "5.99", false},
        {16, "10.5", false},
        {16, "1e308", false},
        {19, "&HFFFFFF", true},
        {19, "-16777216", false},
    };
    // The first-run lines are the expected replacement for every rejected text.
    const std::vector<std::string> defaults = FirstRunSettings(kToday).Lines();
    for (const Case& c : cases) {
        std::vector<std::string> lines = UsedFile();
        lines[c.line - 1] = c.text;
        const std::vector<std::string> read = SettingsFromLines(lines, kToday).Lines();
        EXPECT_EQ(read[c.line - 1], c.taken ? c.text : defaults[c.line - 1])
            << "line " << c.line << " holding \"" << c.text << "\"";
    }
}

TEST(SettingsFile, AFileThatCannotBeReadIsNeverTakenForAFirstRun) {
    TempFolder folder;
    // A folder with the file's name makes the read fail. It must not be taken for a missing file,
    // which would start a first run and overwrite it.
    std::filesystem::create_directory(folder.File("vestrino.ini"));
    const StartupSettings read = ReadSettingsAtStartup(folder.path(), kToday);
    EXPECT_FALSE(read.read.ok);
    EXPECT_FALSE(read.firstRun);
    EXPECT_EQ(read.read.message, "Vestrino cannot read " + folder.File("vestrino.ini") +
                                     ": it is a folder, not a file.");
    // The folder is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("vestrino.ini")));
}

TEST(SettingsFile, UpdateiniKeepsLinesOneToFourByteForByte) {
    TempFolder folder;
    std::vector<std::string> file = UsedFile();
    file[0] = "  39001 ";
    file[3] = "\t2";
    folder.Write("vestrino.ini", Join(file));
    Settings s = ReadSettingsAtStartup(folder.path(), kToday).settings;
    // Lines 1-4 of the file change meanwhile (the pop-up ran); memory still has the old ones.
    file[1] = "39050";
    folder.Write("vestrino.ini", Join(file));
    s.bootShowCount.Set(7);
    s.defaultPreviewDays.SetWithText(5, "5");
    s.skinIndex.Set(5);
    s.customShapesColor.Set(12345);
    ResetDefaultFont(s);
    // The other lines come from memory: set fields are written padded, and ResetDefaultFont
    // restores the first-run font lines with size 8.25. Unset colours keep their text.
    ASSERT_TRUE(updateini(folder.path(), s, false).ok);
    EXPECT_EQ(folder.Read("vestrino.ini"),
              Join({"  39001 ", "39050", "39003", "\t2", "dd/mm/yy", " 7 ", " 5 ", " 5 ", "255",
                    "65280", "16711680", "&H0", " 12345 ", " 12345 ", "MS Sans Serif", "8.25",
                    "True", "False", " 0 "}));
}

TEST(SettingsFile, PopupRewrite) {
    TempFolder folder;
    std::vector<std::string> file = UsedFile();
    file[1] = "  39002";
    folder.Write("vestrino.ini", Join(file));
    Settings s = ReadSettingsAtStartup(folder.path(), kToday).settings;
    s.popupShowCount.Set(2);
    // bootShowCount set only in memory must not reach the file through this rewrite.
    s.bootShowCount.Set(99);  // memory differs from the file: the file's line stays
    // The configuration dialog saved meanwhile.
    file[14] = "Comic Sans MS";
    folder.Write("vestrino.ini", Join(file));
    ASSERT_TRUE(RewriteSettingsAfterPopup(folder.path(), s, kToday).ok);
    std::vector<std::string> expected = file;
    expected[0] = "39002";
    expected[1] = expected[2] = "39090";
    expected[3] = " 2 ";
    EXPECT_EQ(folder.Read("vestrino.ini"), Join(expected));

    // A short file is completed from memory.
    folder.Write("vestrino.ini", Join({"1", "2", "3", "4", "dd/mm/yy"}));
    ASSERT_TRUE(RewriteSettingsAfterPopup(folder.path(), s, kToday).ok);
    const std::vector<std::string> lines = ReadSettingsLines(folder.path());
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[4], "dd/mm/yy");
    EXPECT_EQ(lines[5], " 99 ");
    EXPECT_EQ(lines[14], "Arial");
}

TEST(SettingsFile, AFailedSaveLeavesTheFileAndSaysSo) {
    TempFolder folder;
    folder.Write("vestrino.ini", Join(UsedFile()));
    const Settings s = ReadSettingsAtStartup(folder.path(), kToday).settings;
    WriterCalls calls = SystemWriterCalls();
    // The replacement open sets errno to EROFS and returns -1, as a failing open does.
    calls.open = [](const char*, int, unsigned) { return errno = EROFS, -1; };
    SetWriterCallsForTesting(calls);
    const WriteResult saved = updateini(folder.path(), s, true);
    const WriteResult popup = RewriteSettingsAfterPopup(folder.path(), s, kToday);
    // The system calls are restored before the checks, so later tests write through the real
    // calls.
    ResetWriterCalls();
    // The message names the file followed by the system's text for the error.
    EXPECT_EQ(saved.message, "Could not save vestrino.ini: Read-only file system");
    EXPECT_FALSE(popup.ok);
    // Neither failed write touched the file.
    EXPECT_EQ(folder.Read("vestrino.ini"), Join(UsedFile()));
}

}  // namespace
}  // namespace vestrino

// Tools, "Export to Calendar File..." and "Import from Calendar File...", with today fixed at
// 15 March 2007.

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "ical/ui/calendar_file_menu.h"
#include "main_window_fixture.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::MainWindowTest;

// Turns a day of March 2007 into the program's day number. Today is fixed at March(15), so
// March(20) lies ahead and March(1) lies before it.
int March(int day) {
    return DayNumber(2007, 3, day);
}

// Holds a small iCalendar file with two all-day events. "Haircut" falls on 20 March and has an
// alarm one day before it (TRIGGER:-P1D). "Gone" falls on 1 March, before today, so import skips
// it.
const std::string kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n"
    "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20070101T000000Z\r\nDTSTART;VALUE=DATE:20070320\r\n"
    "SUMMARY:Haircut\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-P1D\r\n"
    "END:VALARM\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20070101T000000Z\r\nDTSTART;VALUE=DATE:20070301\r\n"
    "SUMMARY:Gone\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Uses the main-window fixture and adds File, which gives the full path of a name in the test data
// folder as a QString, the form the fake file dialog answers take.
class CalendarFileWindow : public MainWindowTest {
  protected:
    QString File(const char* name) const { return QString::fromStdString(folder.file(name)); }
};

TEST_F(CalendarFileWindow, ToolsMenuOffersBoth) {
    Start(DataLine(March(15), "0", "Dentist\t"));
    QStringList captions;
    // Walks the menu bar to the Tools menu and collects its item captions. The '&' mnemonic
    // markers are removed so "&Tools" still matches "Tools".
    for (QAction* entry : cal->menuBar()->actions())
        if (entry->menu() && QString(entry->text()).remove(QLatin1Char('&')) == "Tools")
            for (QAction* item : entry->menu()->actions())
                captions << QString(item->text()).remove(QLatin1Char('&'));
    // On failure, prints every caption joined by '|' so the real menu contents show up.
    EXPECT_TRUE(captions.contains("Export to Calendar File..."))
        << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains("Import from Calendar File..."));
}

TEST_F(CalendarFileWindow, ExportWritesTheFileChosenAndSaysWhat) {
    // Sets up a preview line on 13 March that points at 15 March, the day line for 15 March, and a
    // Gym line on 16 March. The two Dentist lines count as 2 exported reminders. The preview gap
    // of 15 - 13 = 2 days becomes the alarm TRIGGER:-P2D.
    Start(DataLine(March(13), FiveDigits(March(15)), "Dentist") +
          DataLine(March(15), "1", "Dentist") + DataLine(March(16), "0", "Gym\t"));
    // Each entry in fileAnswers answers one file dialog in turn. The first export saves to out.ics
    // in the data folder.
    services.fileAnswers = {File("out.ics")};
    cal->calendarFiles->exportAction->trigger();

    ASSERT_EQ(services.fileDialogStarts.size(), 1u);
    // The save dialog opens on vestrino.ics in the home folder.
    EXPECT_EQ(services.fileDialogStarts[0], QDir::home().filePath("vestrino.ics"));
    const std::string ics = folder.read("out.ics");
    EXPECT_NE(ics.find("SUMMARY:Dentist\r\n"), std::string::npos);
    EXPECT_NE(ics.find("TRIGGER:-P2D\r\n"), std::string::npos);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(
        services.messages[0].text.toStdString(),
        "Exported 2 reminders to " + folder.file("out.ics") + ".\n1 preview day became 1 alarm.");
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);

    // Cancelled: nothing written, nothing said.
    services.fileAnswers = {QString()};
    cal->calendarFiles->exportAction->trigger();
    // The message count is still the one from the first export.
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(CalendarFileWindow, ImportAsksTheYearsOnceAndShowsTheNewDays) {
    Start(DataLine(March(16), "0", "Gym\t"));
    folder.write("cal.ics", kCalendar);
    services.fileAnswers = {File("cal.ics")};
    // Answers the years question with 2.
    services.numberAnswers = {2};
    // Cell firstCell + 19 is 20 March. It must be unmarked before the import so the later check
    // proves the import marked it.
    EXPECT_FALSE(
        cal->monthGrid().cells[static_cast<size_t>(cal->monthGrid().firstCell + 19)].marked);
    cal->calendarFiles->importAction->trigger();

    ASSERT_EQ(services.numberQuestions.size(), 1u);
    // The years question is asked exactly once and opens with 2 as its starting value.
    EXPECT_EQ(services.numberQuestions[0].value, 2);
    // The Gym line is kept. Haircut adds a preview line on 19 March pointing at 20 March, which
    // comes from the one-day alarm, and then the day line for 20 March. These are the "2 lines" of
    // the message. The 1 March event adds nothing.
    EXPECT_EQ(folder.read("vestrino.dat"),
              DataLine(March(16), "0", "Gym\t") +
                  DataLine(March(19), FiveDigits(March(20)), "Haircut") +
                  DataLine(March(20), "1", "Haircut"));
    // The store now holds the 1 old line plus the 2 new ones.
    EXPECT_EQ(state->store.recordCount(), 3);
    const MonthGrid& grid = cal->monthGrid();
    EXPECT_TRUE(grid.cells[static_cast<size_t>(grid.firstCell + 19)].marked);  // 20 March
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Added 1 event as 2 lines.\nSkipped 1 event:\n  1 before today");
}

// Checks two things. A file without a calendar is refused with a warning and changes nothing. A
// cancelled dialog ends the import quietly.
TEST_F(CalendarFileWindow, ImportRefusesAFileThatIsNoCalendarAndStopsOnCancel) {
    const std::string data = DataLine(March(16), "0", "Gym\t");
    Start(data);
    folder.write("notes.txt", "shopping list\r\n");
    services.fileAnswers = {File("notes.txt")};
    services.numberAnswers = {2};
    cal->calendarFiles->importAction->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains("is not an iCalendar file"));
    // The data file stays exactly as Start wrote it.
    EXPECT_EQ(folder.read("vestrino.dat"), data);

    // Cancelling the file or the years question changes nothing and says nothing.
    folder.write("cal.ics", kCalendar);
    // The first trigger gets an empty answer, a cancelled file dialog. The second trigger gets
    // cal.ics, but its years question is then cancelled by the nullopt answer.
    services.fileAnswers = {QString(), File("cal.ics")};
    services.numberAnswers = {std::nullopt};
    cal->calendarFiles->importAction->trigger();
    cal->calendarFiles->importAction->trigger();
    // Only the earlier refusal message exists, so neither cancel showed anything.
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(folder.read("vestrino.dat"), data);
}

}  // namespace
}  // namespace vestrino

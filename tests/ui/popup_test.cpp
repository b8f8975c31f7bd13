/*
 * Tests a pop-up run: Startup is run on a folder with the reminder argument, and the pop-up it
 * makes steps through the lines due by the fixed today of 15 March 2007. Each test writes a data
 * file and a settings file built by IniLines from IniValues, starts the run, then clicks Next and
 * Delete or sends keys, and checks the heading and text shown, both files afterwards, and what
 * TestServices recorded: messages, scope questions answered from queued answers, and pause time.
 * Scope answers must be queued before the click that asks. Other tests cover runs that end at
 * once, failed writes, and skin colours and pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

#include "app/program_state.h"
#include "app/startup.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/locale_names.h"
#include "popup/ui/popup_window.h"
#include "store/data_files.h"
#include "test_services.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::DataLine;
using testing::TestServices;

constexpr int kToday = 39156;  // Thursday 15 March 2007
// Custom background and button colours in the settings' integer form; FromVbColor gives the QColor
// the pop-up should show.
constexpr int kCustomBackground = 13560831;
constexpr int kCustomButtons = 9752575;

// The defaults give a run with nothing late: the last pop-up was yesterday, so only today's lines
// and previews are due, and the count of showings belongs to yesterday.
struct IniValues {
    int lastPopupDay = kToday - 1;
    int countDay = kToday - 1;
    int count = 0;
    int bootShowCount = 3;
    std::string dateFormat = "mm/dd/yy";
    int skin = 5;
    std::string fontName = "MS Sans Serif";
    int fontColor = 0;
};

std::vector<std::string> IniLines(const IniValues& v) {
    auto number = [](int n) { return " " + std::to_string(n) + " "; };
    return {std::to_string(v.lastPopupDay - 1),
            std::to_string(v.lastPopupDay),
            std::to_string(v.countDay),
            number(v.count),
            v.dateFormat,
            number(v.bootShowCount),
            number(1),
            number(v.skin),
            number(255),  // colours in effect: replaced by the skin's
            number(255),
            number(255),
            number(kCustomBackground),
            number(kCustomBackground),
            number(kCustomButtons),
            v.fontName,
            " 8.25 ",
            "True",
            "False",
            number(v.fontColor)};
}

// Every line, the last included, ends in CR LF, matching the file as the run rewrites it.
std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

QColor WindowColour(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

class PopupTest : public ::testing::Test {
  protected:
    // today is set before any Start, since Startup takes the services when it is built.
    PopupTest() { services.today = kToday; }

    // Starts a pop-up run; the pop-up, or null when the run ended at once.
    PopupWindow* Start(const std::string& data, const IniValues& ini = {}) {
        folder.write("vestrino.dat", data);
        folder.write("vestrino.ini", Join(IniLines(ini)));
        // Each call makes a new Startup; tests with several cases reset the old one first, so its
        // pop-up and signal connection go with it.
        startup = std::make_unique<Startup>(folder.path(), services);
        const bool running = startup->Run({"reminder"});
        // Run returns true exactly when a pop-up exists and is still unfinished.
        EXPECT_EQ(running, startup->popup() && !startup->popup()->finished());
        if (!running) return nullptr;
        // Connected only after Run, so a run that ends during Run is not counted; such runs return
        // null before this point.
        QObject::connect(startup->popup(), &PopupWindow::ended, [this] { ++finishedSignals; });
        return startup->popup();
    }

    TestServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
    int finishedSignals = 0;
};

// Occurrences and previews of "Dentist" in three runs (two preview days each), a lone line
// today with a preview of it yesterday, a daily "Walk" and a line of tomorrow.
const std::string kData =
    DataLine(39140, "39142", "Dentist") + DataLine(39141, "39142", "Dentist") +
    DataLine(39142, "1", "Dentist") + DataLine(39147, "39149", "Dentist") +
    DataLine(39148, "39149", "Dentist") + DataLine(39149, "1", "Dentist") +
    DataLine(39154, "39156", "Dentist") + DataLine(39155, "39156", "Dentist") +
    DataLine(39155, "39156", "Lone") + DataLine(39155, "1", "Walk") +
    DataLine(39156, "1", "Dentist") + DataLine(39156, "", "Lone\t") + DataLine(39156, "1", "Walk") +
    DataLine(39157, "1", "Later") + DataLine(39157, "1", "Walk");

// Removes the first copy of each line and flags any line not found, so an expected file is the
// fixture with just those lines gone.
std::string Without(std::string data, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const size_t at = data.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos) data.erase(at, line.size());
    }
    return data;
}

TEST_F(PopupTest, HeadingsInBothDateOrdersThenNextPastTheLastLineEnds) {
    // The weekday name comes from the system locale, converted from Windows-1252 bytes, so the
    // expected heading matches whatever locale runs the test.
    const QString friday = FromCp1252(SystemWeekdayNames().full[5]);
    const std::string data = DataLine(39152, "1", "Dentist") + DataLine(39153, "0", "Oil change") +
                             DataLine(39155, "1", "Yesterday") + DataLine(39156, "", "Lone\t") +
                             DataLine(39156, "39157", "Party") + DataLine(39157, "1", "Party") +
                             DataLine(39158, "1", "Later");
    struct Case {
        const char* dateFormat;
        std::vector<QString> headings;
    };
    const Case cases[] = {
        {"mm/dd/yy",
         {"LATE Reminder for 3/11/07", "LATE Reminder for 3/12/07", "LATE Reminder for 3/14/07",
          "Reminder for Today 3/15/07", "Preview for " + friday + " 3/16/07"}},
        {"dd/mm/yy",
         {"LATE Reminder for 11/3/07", "LATE Reminder for 12/3/07", "LATE Reminder for 14/3/07",
          "Reminder for Today 15/3/07", "Preview for " + friday + " 16/3/07"}},
    };
    const QString texts[] = {"Dentist", "Oil change", "Yesterday", "Lone\t", "Party"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateFormat);
        finishedSignals = 0;
        IniValues ini;
        // With the last pop-up six days back, lines from the 11th, 12th and 14th are late; Oil
        // change shows although its second field is 0.
        ini.lastPopupDay = kToday - 6;
        ini.dateFormat = c.dateFormat;
        PopupWindow* popup = Start(data, ini);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(folder.read("vestrino.dat"), data);  // already in order
        // Dates are written without leading zeros in either order. Party's line on the 15th points
        // at the 16th, so its heading names Friday the 16th; Party's own line there and Later on
        // the 17th are not due.
        for (size_t i = 0; i < c.headings.size(); ++i) {
            EXPECT_EQ(popup->headingLabel->text(), c.headings[i]);
            EXPECT_EQ(popup->textBox->text(), texts[i]);
            EXPECT_FALSE(popup->finished());
            popup->nextButton->click();
        }
        // Next past the fifth line ends the run, hides the window and signals once.
        EXPECT_TRUE(popup->finished());
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(finishedSignals, 1);
        // The Startup is dropped before the next case so that case starts a fresh run.
        startup.reset();
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PopupTest, EnterOnNextMovesOnAndTheCloseBoxEnds) {
    PopupWindow* popup = Start(kData);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textBox->text(), "Dentist");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return on the Next button acts as a click.
    QApplication::sendEvent(popup->nextButton, &enter);
    EXPECT_EQ(popup->textBox->text(), "Lone\t");
    // Closing the window ends the run just as running out of lines does.
    popup->close();
    EXPECT_TRUE(popup->finished());
    EXPECT_EQ(finishedSignals, 1);
}

// Escape ends the run as the close box does, with the data and settings files as they were.
TEST_F(PopupTest, EscapeEndsLikeTheCloseBoxAndNextKeepsTheFocus) {
    PopupWindow* popup = Start(kData);
    ASSERT_NE(popup, nullptr);
    // The pop-up is made active so focusWidget reports Next, which holds the focus from the start
    // and still after Return.
    popup->activateWindow();
    QApplication::setActiveWindow(popup);
    EXPECT_EQ(QApplication::focusWidget(), popup->nextButton);
    QTest::keyClick(popup->nextButton, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), popup->nextButton);
    // The text box's accessible name follows the heading, so it changes with each line.
    EXPECT_EQ(popup->textBox->accessibleName(), popup->headingLabel->text());
    const std::string data = folder.read("vestrino.dat");
    const std::string ini = folder.read("vestrino.ini");
    QTest::keyClick(popup->nextButton, Qt::Key_Escape);
    EXPECT_TRUE(popup->finished());
    EXPECT_EQ(finishedSignals, 1);
    EXPECT_EQ(folder.read("vestrino.dat"), data);
    EXPECT_EQ(folder.read("vestrino.ini"), ini);
}

TEST_F(PopupTest, StartRewritesTheFirstFourSettingsLinesAndTakesTheUserFont) {
    IniValues ini;
    ini.lastPopupDay = kToday - 3;
    ini.countDay = kToday;
    ini.count = 1;
    ini.fontName = "Arial";
    ini.fontColor = 255;
    PopupWindow* popup = Start(kData, ini);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> expected = IniLines(ini);
    expected[0] = std::to_string(kToday - 3);
    expected[1] = expected[2] = std::to_string(kToday);
    expected[3] = " 2 ";
    EXPECT_EQ(folder.read("vestrino.ini"), Join(expected));
    EXPECT_EQ(popup->headingLabel->font().family(), "Arial");
    EXPECT_EQ(popup->textBox->font().family(), "Arial");
    // A font colour of 255 becomes red, 255, 0, 0, on the heading, which sits on white.
    EXPECT_EQ(popup->headingLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(popup->headingLabel->palette().color(QPalette::Window), QColor(Qt::white));
    // Skin 5: the custom colours, no picture.
    EXPECT_EQ(WindowColour(popup), FromVbColor(kCustomBackground));
    EXPECT_EQ(popup->nextButton->palette().color(QPalette::Button), FromVbColor(kCustomButtons));
    EXPECT_TRUE(popup->picture().isNull());
    EXPECT_EQ(popup->size(), QSize(316, 200));
    // The window matches the pop-up picture size, and the title is padded with 26 spaces.
    EXPECT_EQ(popup->windowTitle(), QString(26, ' ') + "Reminder");
}

// Each case runs Startup in its own folder; Run returns false, a finished and hidden pop-up
// exists, and no main window is made. A data file exists afterwards even where none was written.
TEST_F(PopupTest, RunsWithNothingToShowEndWithoutTheWindow) {
    struct Case {
        const char* name;
        const char* data;  // null: no data file
        IniValues ini;
        const char* showCount;  // line 4 afterwards; null: the settings file is untouched
    };
    IniValues pastCount;
    pastCount.countDay = kToday;
    pastCount.count = 2;
    IniValues clockSetBack;
    clockSetBack.countDay = kToday + 5;
    clockSetBack.count = 3;
    const std::string tomorrowOnly = DataLine(39157, "1", "Later");
    // A day with nothing due still records today, with a count of 0; a count of 2 today becomes 3
    // and ends the run; a count day after today is rewritten to today with the count kept at 3,
    // and no window shows.
    const Case cases[] = {
        {"empty data file", "", {}, nullptr},
        {"missing data file", nullptr, {}, nullptr},
        {"nothing due", tomorrowOnly.c_str(), {}, " 0 "},
        {"the third showing of the day was the last", kData.c_str(), pastCount, " 3 "},
        {"clock set back", kData.c_str(), clockSetBack, " 3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder own;
        if (c.data) own.write("vestrino.dat", c.data);
        const std::vector<std::string> ini = IniLines(c.ini);
        own.write("vestrino.ini", Join(ini));
        Startup run(own.path(), services);
        EXPECT_FALSE(run.Run({"Reminder"}));
        ASSERT_NE(run.popup(), nullptr);
        EXPECT_TRUE(run.popup()->finished());
        EXPECT_FALSE(run.popup()->isVisible());
        EXPECT_EQ(run.mainWindow(), nullptr);
        EXPECT_TRUE(own.exists("vestrino.dat"));
        std::vector<std::string> expected = ini;
        if (c.showCount) {
            expected[0] = std::to_string(c.ini.lastPopupDay);
            expected[1] = expected[2] = std::to_string(kToday);
            expected[3] = c.showCount;
        }
        EXPECT_EQ(own.read("vestrino.ini"), Join(expected));
    }
    EXPECT_TRUE(services.messages.empty());
}

// Today's due lines are Dentist, the lone line and Walk, counted from 1 by dueIndex; deleting at
// line n leaves line n + 1 shown, so nextsBefore 0 ends on index 2 and the lone line, 1 on index 3
// and Walk.
TEST_F(PopupTest, DeletePathsRewriteTheFile) {
    const std::string lone = DataLine(39156, "", "Lone\t");
    const std::string today = DataLine(39156, "1", "Dentist");
    struct Case {
        const char* name;
        int nextsBefore;
        std::optional<DialogAnswer> answer;  // none: no scope question
        std::string file;
        QString message;
    };
    // A line with an empty second field is deleted without the scope question.
    const Case cases[] = {
        {"lone line", 1, std::nullopt, Without(kData, {lone}), "Reminder Deleted"},
        {"All", 0, DialogAnswer::All,
         Without(kData,
                 {DataLine(39140, "39142", "Dentist"), DataLine(39141, "39142", "Dentist"),
                  DataLine(39142, "1", "Dentist"), DataLine(39147, "39149", "Dentist"),
                  DataLine(39148, "39149", "Dentist"), DataLine(39149, "1", "Dentist"),
                  DataLine(39154, "39156", "Dentist"), DataLine(39155, "39156", "Dentist"), today}),
         "Deleted All Occurrences"},
        // The previews of the occurrence stay.
        {"One", 0, DialogAnswer::One, Without(kData, {today}), "Deleted One Occurrence"},
        // Today's occurrence is in the last run of the reminder: that whole run goes.
        {"Current Set", 0, DialogAnswer::CurrentSet,
         Without(kData,
                 {DataLine(39154, "39156", "Dentist"), DataLine(39155, "39156", "Dentist"), today}),
         "Deleted Current Set of Occurrences"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = TestServices();
        services.today = kToday;
        PopupWindow* popup = Start(kData);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(folder.read("vestrino.dat"), kData);  // the fixture is in file order
        for (int i = 0; i < c.nextsBefore; ++i) popup->nextButton->click();
        // The answer is queued before the click, as the question is asked inside it.
        if (c.answer) services.scopeAnswers.push_back(*c.answer);
        popup->deleteButton->click();

        EXPECT_EQ(folder.read("vestrino.dat"), c.file);
        // Each successful deletion pauses one second with its message showing.
        EXPECT_EQ(services.pausedMilliseconds, 1000);
        EXPECT_EQ(popup->dueIndex(), c.nextsBefore + 2);  // the next line is on display
        EXPECT_EQ(popup->textBox->text(), c.nextsBefore == 0 ? "Lone\t" : "Walk");
        EXPECT_EQ(services.scopeQuestions.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            const ScopeQuestion& q = services.scopeQuestions.front();
            EXPECT_EQ(q.caption, "Delete Reminders");
            EXPECT_EQ(q.label,
                      "Click to delete All Reminders like this one, just this One or the Current "
                      "Set of Reminders");
            // Current Set is offered because Dentist comes in several runs.
            EXPECT_TRUE(q.currentSetEnabled);
        }
        // The store's record count must match the rewritten file, one record per line ending in
        // LF.
        EXPECT_EQ(startup->state().store.recordCount(),
                  static_cast<int>(std::count(c.file.begin(), c.file.end(), '\n')));
        startup.reset();
    }
    // The message stays in the text box during the pause; checked on a last delete.
    services = TestServices();
    services.today = kToday;
    PopupWindow* popup = Start(kData);
    ASSERT_NE(popup, nullptr);
    popup->nextButton->click();
    popup->nextButton->click();  // "Walk", the last line
    services.scopeAnswers.push_back(DialogAnswer::One);
    popup->deleteButton->click();
    // Deleting the last due line leaves the message showing and ends the run.
    EXPECT_EQ(popup->textBox->text(), "Deleted One Occurrence");
    EXPECT_TRUE(popup->finished());
    EXPECT_EQ(finishedSignals, 1);
}

// Clicks during the second after a deletion are ignored, so no due line is passed unseen.
TEST_F(PopupTest, NextAndDeleteWaitForThePauseAfterADeletion) {
    // duringPause runs inside the pause; std::exchange lets it act only the first time, so the
    // clicks it makes cannot nest further pauses.
    const std::string data = DataLine(kToday, "1", "First") + DataLine(kToday, "1", "Second") +
                             DataLine(kToday, "1", "Third");
    PopupWindow* popup = Start(data);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->textBox->text(), "First");
    services.scopeAnswers = {DialogAnswer::One, DialogAnswer::One};
    QString shownDuringPause;
    bool clicked = false;
    services.duringPause = [&] {
        if (std::exchange(clicked, true)) return;
        popup->deleteButton->click();  // a double-click on Delete
        popup->nextButton->click();
        shownDuringPause = popup->textBox->text();
    };
    popup->deleteButton->click();
    EXPECT_EQ(shownDuringPause, "Deleted One Occurrence");
    // Only one question was asked and the display moved once, to Second, so both clicks made
    // during the pause were dropped.
    EXPECT_EQ(services.scopeQuestions.size(), 1u);
    EXPECT_EQ(popup->dueIndex(), 2);
    EXPECT_EQ(popup->textBox->text(), "Second");
    EXPECT_EQ(folder.read("vestrino.dat"),
              DataLine(kToday, "1", "Second") + DataLine(kToday, "1", "Third"));

    // Once the pause is over, Next works again.
    popup->nextButton->click();
    EXPECT_EQ(popup->textBox->text(), "Third");
}

// Cancel and a closed dialog, None, write nothing, make no pause and keep the line and heading.
// Walk's lines form one set, so the question offers only All and One, with Current Set disabled.
TEST_F(PopupTest, CancelWritesNothingAndKeepsTheLine) {
    PopupWindow* popup = Start(kData);
    ASSERT_NE(popup, nullptr);
    popup->nextButton->click();
    popup->nextButton->click();  // "Walk": its lines follow one another, one set
    const QString heading = popup->headingLabel->text();
    for (DialogAnswer answer : {DialogAnswer::Cancel, DialogAnswer::None}) {
        services.scopeAnswers.push_back(answer);
        popup->deleteButton->click();
        EXPECT_EQ(folder.read("vestrino.dat"), kData);
        EXPECT_EQ(popup->textBox->text(), "Walk");
        EXPECT_EQ(popup->headingLabel->text(), heading);
        EXPECT_FALSE(popup->finished());
    }
    EXPECT_EQ(services.pausedMilliseconds, 0);
    ASSERT_EQ(services.scopeQuestions.size(), 2u);
    EXPECT_EQ(services.scopeQuestions[0].label,
              "Click to delete All Reminders like this one or just this One");
    EXPECT_FALSE(services.scopeQuestions[0].currentSetEnabled);
}

TEST_F(PopupTest, DueListIsNotRebuiltAfterADelete) {
    IniValues ini;
    ini.lastPopupDay = kToday - 3;  // the Dentist previews of two days are late
    PopupWindow* popup = Start(kData, ini);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->headingLabel->text(), "LATE Reminder for 3/13/07");
    services.scopeAnswers = {DialogAnswer::All, DialogAnswer::All};
    // All removes every Dentist line from the file, but the due list built at start still holds
    // the next late preview.
    popup->deleteButton->click();
    const std::string afterAll = folder.read("vestrino.dat");
    EXPECT_EQ(afterAll.find("Dentist"), std::string::npos);
    // The next preview of the deleted reminder still comes; deleting it changes nothing.
    EXPECT_EQ(popup->textBox->text(), "Dentist");
    EXPECT_EQ(popup->headingLabel->text(), "LATE Reminder for 3/14/07");
    // Deleting a line already gone from the file leaves the file as it is and moves on to the late
    // preview of the lone line, shown without its tab.
    popup->deleteButton->click();
    EXPECT_EQ(folder.read("vestrino.dat"), afterAll);
    EXPECT_EQ(popup->textBox->text(), "Lone");
}

TEST_F(PopupTest, AFailedWriteKeepsTheFileAndSaysSo) {
    PopupWindow* popup = Start(kData);
    ASSERT_NE(popup, nullptr);
    // The writer's write call is swapped for one that fails with ENOSPC, and put back after the
    // deletes so later writes use the real call.
    WriterCalls calls = SystemWriterCalls();
    calls.write = [](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    };
    SetWriterCallsForTesting(calls);
    services.scopeAnswers.push_back(DialogAnswer::All);
    popup->deleteButton->click();
    // The failed All delete did not step, so Next reaches the lone line, whose delete fails too:
    // one message per failed save.
    popup->nextButton->click();
    popup->deleteButton->click();  // the lone line, without a question
    ResetWriterCalls();

    EXPECT_EQ(folder.read("vestrino.dat"), kData);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Could not save vestrino.dat: No space left on device");
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(popup->textBox->text(), "Lone\t");  // no "Reminder Deleted", and no step on
    EXPECT_EQ(services.pausedMilliseconds, 0);
}

TEST_F(PopupTest, SkinPictureMissingRevertsToCustomColoursOtherFailuresKeepDesignColours) {
    // A fresh widget's palette gives the default window colour, the one kept when the skin file
    // exists but is not a picture.
    const QColor design = WindowColour(std::make_unique<QWidget>().get());
    const QColor egyptian(240, 222, 173);
    // A 316 by 200 user picture, saved under a name differing only in letter case, must be found
    // and used with the skin's background.
    QImage picture(316, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    struct Case {
        const char* name;
        const char* fileName;  // null: no file
        bool realPicture;
        bool message;
        QColor background;
    };
    const Case cases[] = {
        {"missing", nullptr, false, true, FromVbColor(kCustomBackground)},
        {"not a picture", "egypt_reminder.bmp", false, false, design},
        {"found in another letter case", "EGYPT_REMINDER.BMP", true, false, egyptian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = TestServices();
        services.today = kToday;
        DataFolder own;
        if (c.fileName && c.realPicture)
            picture.save(QString::fromStdString(own.file(c.fileName)), "BMP");
        if (c.fileName && !c.realPicture) own.write(c.fileName, "not a picture");
        own.write("vestrino.dat", kData);
        IniValues ini;
        // Skin 3 takes egypt_reminder.bmp for the pop-up and, when it loads, the background 240,
        // 222, 173.
        ini.skin = 3;
        // The three 255 colour lines written here stay in the file after the run; the colours
        // taken from the skin are not written back.
        own.write("vestrino.ini", Join(IniLines(ini)));
        Startup run(own.path(), services);
        ASSERT_TRUE(run.Run({"reminder"}));
        PopupWindow* popup = run.popup();
        ASSERT_EQ(services.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(services.messages[0].text,
                      "Skin file not found or is corrupted.  Reverting to custom colors");
            EXPECT_EQ(services.messages[0].title, "Vestrino");
            EXPECT_EQ(services.messages[0].icon, MsgIcon::None);
            // Reverting takes the custom button colour too.
            EXPECT_EQ(popup->deleteButton->palette().color(QPalette::Button),
                      FromVbColor(kCustomButtons));
        }
        EXPECT_EQ(WindowColour(popup), c.background);
        EXPECT_EQ(popup->picture().isNull(), !c.realPicture);
        // The settings file keeps its colour lines.
        EXPECT_NE(own.read("vestrino.ini").find(" 255 \r\n 255 \r\n 255 \r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace vestrino

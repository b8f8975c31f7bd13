/*
 * Tests the monthly calendar window by opening it on a chosen month, with 12 December 2007 as
 * today. The fixture writes the data file, rereads it into the reminder store, works out the
 * contrasting text colours from the settings and builds the window over them, so any settings
 * change must come before Open. Tests then read the day boxes, scroll bars, labels and palettes,
 * step months through slider actions or key events, and check the geometry. The window is held in
 * a QPointer, so a window destroyed by Escape or by a test's delete leaves it null, and the
 * fixture's delete then does nothing. The last test opens the window from the main window's menu
 * instead.
 */
#include "monthly/ui/monthly_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTextEdit>
#include <string>

#include "appearance/colour.h"
#include "appearance/ui/appearance.h"
#include "main_window_fixture.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/settings.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::DataLine;
using testing::TestServices;

// Reads the active colour of a palette role and converts it with ToVbColor, so it compares as an
// int with setting values and with Rgb constants cast to int.
int TextColourOf(const QWidget* w, QPalette::ColorRole role = QPalette::Text) {
    return ToVbColor(w->palette().color(QPalette::Active, role));
}
// The Base role is the background of a text box's editing area, which is where the grey of an
// overfull day shows.
int BackOf(const QTextEdit* box) {
    return ToVbColor(box->palette().color(QPalette::Active, QPalette::Base));
}
int WindowColourOf(const QWidget* w) {
    return ToVbColor(w->palette().color(QPalette::Window));
}

class MonthlyWindowTest : public ::testing::Test {
  protected:
    // today is declared before settings, so it is already set when FirstRunSettings reads it;
    // reordering the fields would break that.
    MonthlyWindowTest() : today(DayNumber(2007, 12, 12)), settings(FirstRunSettings(today)) {}
    ~MonthlyWindowTest() override { delete window; }

    // Open overwrites window without deleting the one before, so tests that open more than once
    // delete the previous window first. The default data writes an empty data file.
    MonthlyWindow* Open(int month, int year, const std::string& data = {}) {
        folder.write("vestrino.dat", data);
        store.ReadDataFile();
        // As the main window works them out from the colours in effect.
        appearance = ContrastingTextColours(settings);
        window = new MonthlyWindow(store, settings, appearance, services,
                                   {month, year, today, folder.path()});
        window->show();
        return window;
    }
    // day counts from 1, and firstBox is the box holding day 1; December 2007 begins on a
    // Saturday, so firstBox is 6 and day 12 is box 6 + 12 - 1 = 17.
    QTextEdit* BoxOfDay(int day) const {
        return window->dayBoxes[static_cast<size_t>(window->boxes().firstBox + day - 1)];
    }
    // Triggers the action as a click on the bar would, so the window reacts as it does to the
    // user.
    void StepMonth(QAbstractSlider::SliderAction action) const {
        window->monthBar->triggerAction(action);
    }

    int today;
    TestServices services;
    DataFolder folder;
    // Built from folder's path, so folder must stay declared before store.
    ReminderStore store{folder.path().toStdString()};
    Settings settings;
    AppearanceState appearance;
    QPointer<MonthlyWindow> window;
};

TEST_F(MonthlyWindowTest, OpensOnTheMonthItIsGivenWithItsDaysInPlace) {
    Open(12, 2007);  // starts on a Saturday and ends in the last box
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QString(102, QLatin1Char(' ')) + "December, 2007");
    EXPECT_EQ(window->monthLabel->text(), QStringLiteral("December"));
    EXPECT_EQ(window->yearLabel->text(), QStringLiteral("2007"));
    EXPECT_EQ(window->monthBar->value(), 12);
    EXPECT_EQ(window->yearBar->value(), 2007);
    EXPECT_EQ(window->surface()->size(), QSize(952, 666));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Boxes are 133 wide and 102 high with a one-pixel gap: box 36 is row 5, column 1, so x is 8 +
    // 134 = 142 and y is 32 + 5 × 103 = 547.
    EXPECT_EQ(window->dayBoxes[0]->geometry(), QRect(8, 32, 133, 102));
    EXPECT_EQ(window->dayBoxes[36]->geometry(), QRect(142, 547, 133, 102));
    // Object names carry the box index in parentheses; the weekday headings count from Sunday at
    // 0, so heading 3 is Wednesday.
    EXPECT_EQ(window->findChild<QTextEdit*>(QStringLiteral("Text1(36)")), window->dayBoxes[36]);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2(3)"))->text(), "Wednesday");

    // December 2007 fills boxes 6 to 36: box i shows day i - 5, and the six boxes before the 1st
    // are hidden and empty.
    for (int i = 0; i < kMonthBoxes; ++i) {
        QTextEdit* box = window->dayBoxes[static_cast<size_t>(i)];
        EXPECT_EQ(box->isVisible(), i >= 6) << i;
        EXPECT_EQ(box->toPlainText(), i >= 6 ? QString::number(i - 5) : QString()) << i;
    }
    // Past days grey, today and later in the font colour.
    EXPECT_EQ(TextColourOf(BoxOfDay(11)), static_cast<int>(Rgb(100, 100, 100)));
    // Today is the 12th, so it takes the font colour while the 11th before it is grey; greying
    // touches only the text, as the white background of the 11th shows.
    EXPECT_EQ(TextColourOf(BoxOfDay(12)), settings.userFontColor.value());
    EXPECT_EQ(BackOf(BoxOfDay(11)), static_cast<int>(kWhite));
    // No box here holds more lines than fit, so the hint stays hidden.
    EXPECT_TRUE(window->overflowHint->isHidden());
}

TEST_F(MonthlyWindowTest, BoxesHoldTheLinesOfTheirDays) {
    const int day12 = DayNumber(2007, 12, 12);
    Open(12, 2007,
         DataLine(day12, "1", "Dentist") + DataLine(day12, FiveDigits(day12 + 2), "Party") +
             DataLine(day12 + 1, FiveDigits(day12 + 2), "Party") +
             DataLine(day12 + 2, "1", "Party"));
    // A day's own lines come first, then a blank line, a Preview: line and the texts of lines
    // whose second field names a later day; a box with only previews has no blank line, and a day
    // with nothing shows its number alone.
    EXPECT_EQ(BoxOfDay(12)->toPlainText(), "12\nDentist\n\nPreview:\nParty");
    EXPECT_EQ(BoxOfDay(13)->toPlainText(), "13\nPreview:\nParty");
    EXPECT_EQ(BoxOfDay(14)->toPlainText(), "14\nParty");
    EXPECT_EQ(BoxOfDay(15)->toPlainText(), "15");
    // The window only reads.
    EXPECT_FALSE(folder.exists("vestrino.bak"));
}

TEST_F(MonthlyWindowTest, ABoxOfMoreThanSevenLinesTurnsGreyAndShowsTheHint) {
    const int dec3 = DayNumber(2007, 12, 3);
    const int dec4 = dec3 + 1;
    const std::string wraps = "Three reminders on the fourth of December";  // two lines
    // Seven lines: the day, two entries, the blank lines between them and the two of `wraps`.
    std::string data =
        DataLine(dec3, "1", "One") + DataLine(dec3, "1", "Two") + DataLine(dec3, "1", wraps);
    // Eight: the same with a preview ahead, which has a line of its own.
    data += DataLine(dec4, FiveDigits(dec4 + 1), "Party") + DataLine(dec4, "1", "Two") +
            DataLine(dec4, "1", wraps);
    Open(12, 2007, data);
    QTextEdit* seven = BoxOfDay(3);
    QTextEdit* eight = BoxOfDay(4);
    EXPECT_EQ(BackOf(seven), static_cast<int>(kWhite));
    EXPECT_EQ(BackOf(eight), static_cast<int>(Rgb(192, 192, 192)));
    EXPECT_FALSE(window->overflowHint->isHidden());
    // Seven lines are all in sight; the eighth of the grey box is not.
    EXPECT_LE(seven->document()->size().height(), seven->viewport()->height());
    EXPECT_GT(eight->document()->size().height(), eight->viewport()->height());

    // January 2008 has no reminders, so moving on clears both the grey and the hint: they are
    // worked out again for each month shown.
    StepMonth(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(window->overflowHint->isHidden());
    for (QTextEdit* box : window->dayBoxes) EXPECT_EQ(BackOf(box), static_cast<int>(kWhite));
}

TEST_F(MonthlyWindowTest, TheMonthBarStepsIntoTheNextAndPreviousYear) {
    Open(12, 2007);
    StepMonth(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window->monthBar->value(), 1);
    EXPECT_EQ(window->yearBar->value(), 2008);
    EXPECT_EQ(window->monthLabel->text(), QStringLiteral("January"));
    EXPECT_EQ(window->yearLabel->text(), QStringLiteral("2008"));
    EXPECT_EQ(window->windowTitle().trimmed(), QStringLiteral("January, 2008"));
    // Boxes start on Sunday at 0, so a Tuesday start puts day 1 in box 2.
    EXPECT_EQ(window->boxes().firstBox, 2);  // 1 January 2008 was a Tuesday
    EXPECT_EQ(window->dayBoxes[2]->toPlainText(), QStringLiteral("1"));

    StepMonth(QAbstractSlider::SliderPageStepSub);  // a click in the track steps by one too
    EXPECT_EQ(window->shownMonth(), 12);
    EXPECT_EQ(window->shownYear(), 2007);
    EXPECT_EQ(window->monthBar->value(), 12);
    EXPECT_EQ(window->yearBar->value(), 2007);
    // Back in December, the 31st lands again in the last box, 36.
    EXPECT_EQ(window->dayBoxes[36]->toPlainText(), QStringLiteral("31"));

    // Stepping the year bar keeps December and moves only the year.
    window->yearBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window->windowTitle().trimmed(), QStringLiteral("December, 2008"));
    EXPECT_EQ(window->dayBoxes[1]->toPlainText(), QStringLiteral("1"));  // a Monday
}

// Stepping back from January of the first year, or on from December of the last, leaves the month
// as it is; the two other cases show wrapping within the range.
TEST_F(MonthlyWindowTest, TheYearBarCoversEveryYearTheFileCanHold) {
    struct Case {
        int month, year;
        QAbstractSlider::SliderAction step;
        int shownMonth, shownYear;
    };
    const Case cases[] = {
        {1, 1927, QAbstractSlider::SliderSingleStepSub, 1, 1927},
        {12, 2173, QAbstractSlider::SliderSingleStepAdd, 12, 2173},
        {1, 2173, QAbstractSlider::SliderSingleStepSub, 12, 2172},
        {12, 2026, QAbstractSlider::SliderSingleStepAdd, 1, 2027},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // Each case starts from a fresh window; on the first pass window is still null and the
        // delete does nothing.
        delete window;
        Open(c.month, c.year);
        EXPECT_EQ(window->yearBar->minimum(), 1927);
        EXPECT_EQ(window->yearBar->maximum(), 2173);
        EXPECT_EQ(window->yearLabel->text(), QString::number(c.year));
        StepMonth(c.step);
        EXPECT_EQ(window->shownMonth(), c.shownMonth);
        EXPECT_EQ(window->shownYear(), c.shownYear);
        EXPECT_EQ(window->monthBar->value(), c.shownMonth);
        EXPECT_EQ(window->yearBar->value(), c.shownYear);
    }
    // The main window can go past those years; the month opened on is still shown.
    delete window;
    Open(3, 2200);
    EXPECT_EQ(window->yearBar->value(), 2200);
    EXPECT_EQ(window->windowTitle().trimmed(), QStringLiteral("March, 2200"));
}

// A font colour of 0 means automatic: white text on a dark background, black on a light one; any
// other value is used as it stands. The labels take the chosen family but show at 12 points, bold,
// although 9 is set.
TEST_F(MonthlyWindowTest, LabelsFollowTheFontAndReadOnTheBackground) {
    struct Case {
        Colour background;
        int fontColour;
        Colour labelColour;
    };
    const Case cases[] = {
        {Rgb(59, 58, 28), 0, kWhite},     // dark skin, automatic contrast
        {Rgb(224, 224, 224), 0, kBlack},  // light skin
        {Rgb(59, 58, 28), static_cast<int>(Rgb(255, 0, 0)), Rgb(255, 0, 0)},  // chosen colour
    };
    settings.userFontName.Set("Comic Sans MS");
    settings.userFontSize.Set(9.0);
    for (const Case& c : cases) {
        // Settings change before Open because Open works out the appearance from them.
        settings.backgroundColor.Set(static_cast<int>(c.background));
        settings.userFontColor.Set(c.fontColour);
        delete window;
        Open(12, 2007);
        EXPECT_EQ(WindowColourOf(window->surface()), static_cast<int>(c.background));
        QList<QLabel*> labels(window->weekdayHeadings.begin(), window->weekdayHeadings.end());
        labels << window->monthLabel << window->yearLabel << window->overflowHint;
        for (QLabel* label : labels) {
            EXPECT_EQ(TextColourOf(label, QPalette::WindowText), static_cast<int>(c.labelColour));
            EXPECT_EQ(label->font().family(), QStringLiteral("Comic Sans MS"));
            EXPECT_EQ(label->font().pointSizeF(), 12);
            EXPECT_TRUE(label->font().bold());
        }
        // The day boxes keep their own font.
        EXPECT_EQ(BoxOfDay(20)->font().pointSizeF(), 8.25);
    }
}

TEST_F(MonthlyWindowTest, EscapeClosesAndTabReachesTheBars) {
    Open(12, 2007);
    // Making the window active lets focusWidget report its focus; the month bar holds it from the
    // start.
    QApplication::setActiveWindow(window);
    EXPECT_EQ(QApplication::focusWidget(), window->monthBar);
    // Arrow keys step the month bar that has the focus.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(window->monthBar, &right);
    EXPECT_EQ(window->shownMonth(), 1);
    EXPECT_EQ(window->shownYear(), 2008);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(window->monthBar, &left);
    EXPECT_EQ(window->shownMonth(), 12);

    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window->monthBar, &tab);
    EXPECT_EQ(QApplication::focusWidget(), window->yearBar);
    // From the last box shown, Tab comes round to the month bar again.
    QTextEdit* last = window->dayBoxes[static_cast<size_t>(window->boxes().firstBox + 30)];
    last->setFocus();
    QApplication::sendEvent(last, &tab);
    EXPECT_EQ(QApplication::focusWidget(), window->monthBar);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape sent to a day box closes the window; its deletion is deferred, so posted
    // DeferredDelete events are flushed before the pointer is checked.
    QApplication::sendEvent(window->dayBoxes[10], &escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

using MonthlyWindowFromMainWindow = testing::MainWindowTest;

// PickMonth counts months from 0, so 11 is December. Triggering the menu action twice still leaves
// one window, so an open window is reused rather than a second one made.
TEST_F(MonthlyWindowFromMainWindow, TheMenuOpensOneWindowOnTheMonthShown) {
    Start("");
    cal->PickMonth(11);  // December 2007
    ASSERT_TRUE(cal->monthlyAction->isEnabled());
    cal->monthlyAction->trigger();
    cal->monthlyAction->trigger();
    const QList<MonthlyWindow*> open = cal->findChildren<MonthlyWindow*>();
    ASSERT_EQ(open.size(), 1);
    QPointer<MonthlyWindow> monthly = open[0];
    EXPECT_TRUE(monthly->isVisible());
    EXPECT_EQ(monthly->monthLabel->text(), QStringLiteral("December"));
    EXPECT_EQ(monthly->yearLabel->text(), QStringLiteral("2007"));

    // While open it keeps its month; the next opening takes the main window's.
    cal->NextYear();
    EXPECT_EQ(monthly->shownYear(), 2007);
    // Closing through the exit action deletes the window once the deferred delete runs, so the
    // next trigger builds a new one on 2008.
    monthly->exitAction->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(monthly.isNull());
    cal->monthlyAction->trigger();
    ASSERT_EQ(cal->findChildren<MonthlyWindow*>().size(), 1);
    EXPECT_EQ(cal->findChild<MonthlyWindow*>()->shownYear(), 2008);
}

}  // namespace
}  // namespace vestrino

/*
 * Drives the Custom reminder-options window through the main window and checks its starting
 * values, its live summary text, how an interval shorter than a cycle is corrected, and what Save
 * Data and closing do to the stored cycle. The fixture fixes today, starts the application in a
 * test data folder, opens the window from the main window's type list and keeps raw pointers to
 * both windows. Tests read and write the stored cycle through saved(). Before checking whether a
 * closed window is gone, they flush deferred deletes.
 */
#include "scheduling/ui/custom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <memory>

#include "calendar/ui/cal.h"
#include "app/startup.h"
#include "platform/colors.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

// Google Test builds a new fixture for each test, so every test gets its own data folder, services
// and startup, and no cycle saved by one test is seen by another.
class CustomTest : public ::testing::Test {
  protected:
    // Today is set in the constructor, before SetUp hands the services to Startup, so every test
    // starts on the same month.
    CustomTest() { services.today = DayNumber(2007, 3, 10); }

    void SetUp() override {
        startup = std::make_unique<Startup>(folder.path(), services);
        ASSERT_TRUE(startup->Run({}));
        cal = startup->mainWindow();
        // firstCell plus 19 is the twentieth cell counted from the grid's first cell. It is
        // clicked and double-clicked before index 8 of the main window's type list is chosen.
        // SetUp then asserts that this choice leaves a Custom child under the main window.
        const int cell = cal->monthGrid().firstCell + 20 - 1;
        cal->Label1_Click(cell);
        cal->Label1_DblClick(cell);
        cal->Combo1->setCurrentIndex(8);
        custom = cal->findChild<Custom*>();
        ASSERT_NE(custom, nullptr);
    }
    // Returns a reference into the application state, so a test can also overwrite the stored
    // cycle, as the correction test does with the unit.
    CustomCycle& saved() { return startup->state().customCycle; }
    // Closed windows are deleted once events run.
    static void RunDeferredDeletes() {
        // Without this flush, findChild would still return a window that has only been scheduled
        // for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestServices services;
    DataFolder folder;
    // Declared after services and folder, so it is destroyed before the objects that were handed
    // to its constructor.
    std::unique_ptr<Startup> startup;
    // Neither pointer is owned here; both point at windows owned by the application.
    Cal* cal = nullptr;
    Custom* custom = nullptr;
};

TEST_F(CustomTest, OpensBesideAUsableMainWindowWithItsDesignValues) {
    // The window must be non-modal, so no modal widget stands between the user and the main window
    // while it is shown.
    EXPECT_TRUE(custom->isVisible());
    EXPECT_FALSE(custom->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(custom->windowTitle(), QStringLiteral("More Reminder Options"));
    // The listed bars and labels of the main window are expected to be hidden while the Custom
    // window is open.
    for (QWidget* row : std::initializer_list<QWidget*>{cal->HScroll1, cal->HScroll3, cal->HScroll4,
                                                        cal->Label6, cal->Label9, cal->Label11})
        EXPECT_TRUE(row->isHidden());

    // Design values: no unit is chosen, so the combo shows its placeholder text. There are three
    // units, the interval label reads 2, the previews bar tops out at 14, and the summary is empty
    // and locked.
    EXPECT_EQ(custom->Combo1->currentIndex(), -1);
    EXPECT_EQ(custom->Combo1->currentText(), QStringLiteral("Select Reminder Type"));
    ASSERT_EQ(custom->Combo1->count(), 3);
    EXPECT_EQ(custom->Combo1->itemText(2), QStringLiteral("Every X months"));
    EXPECT_EQ(custom->Label1[6]->text(), QStringLiteral("Days/weeks/months"));
    EXPECT_EQ(custom->Label1[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(custom->HScroll4->maximum(), 14);
    EXPECT_EQ(custom->Text1->text(), QString());
    EXPECT_TRUE(custom->Text1->locked());

    const Settings& settings = startup->state().settings;
    // Both colours come from the stored settings through FromVbColor, so changing either setting
    // changes this window.
    EXPECT_EQ(custom->palette().color(QPalette::Window),
              FromVbColor(settings.backgroundColor.value()));
    EXPECT_EQ(custom->Command1->palette().color(QPalette::Button),
              FromVbColor(settings.buttonsColor.value()));

    // Picking the type again while the window is open keeps that one window.
    cal->Combo1->setCurrentIndex(0);
    // Moving to another index first is needed because a combo box signals only when its index
    // changes. The main window must reuse the open window rather than add a second one.
    cal->Combo1->setCurrentIndex(8);
    EXPECT_EQ(cal->findChildren<Custom*>().size(), 1);
}

TEST_F(CustomTest, SummaryFollowsTheUnitAndEveryBar) {
    // Choosing days with the design values gives interval 2, one display day and no previews, and
    // the summary spans 2 days.
    custom->Combo1->setCurrentIndex(0);
    EXPECT_EQ(custom->Label1[6]->text(), QStringLiteral("Every 2 Days"));
    EXPECT_EQ(custom->Text1->text(),
              QStringLiteral("Every 2 DAYS, for 2 days, reminders will be displayed for 1 day(s). "
                             "  Previews will be displayed for 0 day(s) before each set of "
                             "reminders starts."));
    // Worked example: interval 10 with HScroll3 at 3 gives 'for 30 days', the interval times
    // HScroll3. HScroll1 at 2 sets the display days and HScroll4 at 1 the preview days.
    custom->HScroll2->setValue(10);
    custom->HScroll1->setValue(2);
    custom->HScroll3->setValue(3);
    custom->HScroll4->setValue(1);
    EXPECT_EQ(custom->Label1[6]->text(), QStringLiteral("Every 10 Days"));
    EXPECT_EQ(custom->Text1->text(),
              QStringLiteral("Every 10 DAYS, for 30 days, reminders will be displayed for 2 "
                             "day(s).   Previews will be displayed for 1 day(s) before each set "
                             "of reminders starts."));
    // Label1[0], [2] and [3] echo HScroll1, HScroll3 and HScroll4; Label1[1] echoes the interval.
    EXPECT_EQ(custom->Label1[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(custom->Label1[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(custom->Label1[3]->text(), QStringLiteral("1"));

    // Days leave no gap at an interval of 1; weeks and months allow it.
    EXPECT_EQ(custom->HScroll2->minimum(), 2);
    // Switching to months keeps the interval of 10 but lowers the bar's minimum to 1, and the unit
    // change raises no message.
    custom->Combo1->setCurrentIndex(2);
    EXPECT_EQ(custom->HScroll2->minimum(), 1);
    EXPECT_EQ(custom->Label1[6]->text(), QStringLiteral("Every 10 Months"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CustomTest, ACycleLongerThanItsIntervalIsCorrected) {
    const QString days = QStringLiteral(
        "'Consecutive days per cycle must be less than 'Days between cycles', otherwise reminder "
        "cycles will have no separation or will overlap.");
    const QString weeks = QStringLiteral(
        "'Consecutive days per cycle must be less than 'Weeks between cycles', otherwise reminder "
        "cycles will have no separation or will overlap.");
    const QString months = QStringLiteral(
        "'Consecutive days per cycle must be less than 'Months between cycles', otherwise "
        "reminder cycles will have no separation or will overlap.");
    struct Case {
        int unit;
        int interval;  // set first
        int daysPerCycle;
        bool moveInterval;  // then move the interval bar (else the days-per-cycle bar)
        int to;
        int expectedInterval;
        QString message;  // empty: corrected silently
    };
    // Moving the interval bar too low puts the previous interval back and shows a message. Raising
    // days per cycle instead pushes the interval up silently: 5 days needs an interval of 6, and 7
    // days needs 2 weeks. In the message cases, 14 days does not fit 2 weeks and 31 days does not
    // fit 1 month.
    const Case cases[] = {
        {kCycleDays, 4, 3, true, 3, 4, days},      {kCycleDays, 4, 1, false, 5, 6, {}},
        {kCycleWeeks, 1, 1, false, 7, 2, {}},      {kCycleWeeks, 3, 14, true, 2, 3, weeks},
        {kCycleMonths, 2, 31, true, 1, 2, months},
    };
    for (const Case& c : cases) {
        // The trace number joins the unit and the target bar value, so a failing case can be told
        // apart.
        SCOPED_TRACE(c.unit * 100 + c.to);
        custom->Combo1->setCurrentIndex(c.unit);
        // Days per cycle is dropped to 1 before the interval is set. This keeps the previous
        // case's larger value from forcing a correction while the starting pair is built.
        custom->HScroll1->setValue(1);
        custom->HScroll2->setValue(c.interval);
        custom->HScroll1->setValue(c.daysPerCycle);
        // Messages and the stored unit are reset only now, so only the move below is measured. The
        // -1 shows whether the correction wrote the unit.
        services.messages.clear();
        saved().unit = -1;
        (c.moveInterval ? custom->HScroll2 : custom->HScroll1)->setValue(c.to);

        // The bar, the interval label and the start of the summary must all show the corrected
        // interval.
        EXPECT_EQ(custom->HScroll2->value(), c.expectedInterval);
        EXPECT_EQ(custom->Label1[1]->text(), QString::number(c.expectedInterval));
        EXPECT_TRUE(
            custom->Text1->text().startsWith(QStringLiteral("Every %1 ").arg(c.expectedInterval)));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(saved().unit, -1);
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.message);
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(services.messages[0].title, QStringLiteral("Vestrino"));
        // The correction sets the saved unit even before "Save Data".
        EXPECT_EQ(saved().unit, c.unit);
    }
}

TEST_F(CustomTest, SaveDataWithoutAUnitWarnsAndKeepsTheWindowOpen) {
    // A bar is changed, yet the stored cycle must stay default-constructed because no unit was
    // picked.
    custom->HScroll3->setValue(5);
    custom->Command1->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("You must select a Reminder type before data can be saved"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    // Flushing deletes shows that the warning did not schedule the window for closing.
    RunDeferredDeletes();
    ASSERT_NE(cal->findChild<Custom*>(), nullptr);
    EXPECT_TRUE(custom->isVisible());
    EXPECT_EQ(saved(), CustomCycle{});
}

TEST_F(CustomTest, SaveDataStoresTheFiveValuesAndClosesTheWindow) {
    custom->Combo1->setCurrentIndex(kCycleWeeks);
    custom->HScroll1->setValue(3);
    custom->HScroll2->setValue(2);
    custom->HScroll3->setValue(4);
    custom->HScroll4->setValue(5);
    custom->Command1->click();
    // CustomCycle holds the four bars in order, HScroll1 to HScroll4, then the unit, so 3, 2, 4
    // and 5 match the values set above.
    EXPECT_EQ(saved(), (CustomCycle{3, 2, 4, 5, kCycleWeeks}));
    RunDeferredDeletes();
    EXPECT_EQ(cal->findChild<Custom*>(), nullptr);

    // The next opening starts from the design values, not from the saved ones.
    cal->Combo1->setCurrentIndex(0);
    cal->Combo1->setCurrentIndex(8);
    // The old pointer went away with its window, so the reopened window is looked up again.
    custom = cal->findChild<Custom*>();
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Combo1->currentIndex(), -1);
    EXPECT_EQ(custom->HScroll1->value(), 1);
    EXPECT_EQ(custom->HScroll2->value(), 2);
}

TEST_F(CustomTest, ClosingWithoutSavingStoresNothing) {
    custom->Combo1->setCurrentIndex(kCycleDays);
    custom->HScroll3->setValue(9);
    // A unit and a bar are changed, then the window is closed instead of saved.
    custom->close();
    RunDeferredDeletes();
    EXPECT_EQ(cal->findChild<Custom*>(), nullptr);
    EXPECT_EQ(saved(), CustomCycle{});
}

}  // namespace
}  // namespace vestrino

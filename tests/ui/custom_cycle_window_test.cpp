/*
 * Checks the custom cycle window, which the main window opens when reminder type 8 is picked for
 * 20 March 2007 while today is 10 March. Each test starts the program through Startup in a
 * temporary data folder with fake services, and SetUp leaves the window open. The tests cover the
 * window's design values and its non-modal state, the summary text following the unit and each
 * bar, and the interval correction when days per cycle reach the interval. They also check that
 * the warning waits for the mouse release, and that only Save Data writes CustomCycle.
 */
#include "scheduling/ui/custom_cycle_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "platform/colors.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

class CustomCycleWindowTest : public ::testing::Test {
  protected:
    // Today is set in the constructor, before SetUp runs Startup, so start-up already sees 10
    // March.
    CustomCycleWindowTest() { services.today = DayNumber(2007, 3, 10); }

    void SetUp() override {
        startup = std::make_unique<Startup>(folder.path(), services);
        ASSERT_TRUE(startup->Run({}));
        // FinishStartup completes start-up, as it would once the window is on screen.
        startup->FinishStartup();  // as once the window is on screen
        cal = startup->mainWindow();
        // Gets the grid cell for the 20th of the shown month.
        const int cell = cal->monthGrid().firstCell + 20 - 1;
        cal->SelectCell(cell);
        cal->StartReminder(cell);
        // Index 8 is the custom type. Picking it opens the window, which is a child of the main
        // window and so can be found with findChild.
        cal->entry->typeList->setCurrentIndex(8);
        custom = cal->findChild<CustomCycleWindow*>();
        ASSERT_NE(custom, nullptr);
    }
    // saved() returns the state's custom cycle, the values that Save Data stores.
    CustomCycle& saved() { return startup->state().customCycle; }
    // Closed windows are deleted once events run.
    static void RunDeferredDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
    MainWindow* cal = nullptr;
    CustomCycleWindow* custom = nullptr;
};

TEST_F(CustomCycleWindowTest, OpensBesideAUsableMainWindowWithItsDesignValues) {
    EXPECT_TRUE(custom->isVisible());
    EXPECT_FALSE(custom->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(custom->windowTitle(), QStringLiteral("More Reminder Options"));
    // While the custom window is open, the count, days and preview rows of the entry area stay
    // hidden.
    for (QWidget* row : std::initializer_list<QWidget*>{
             cal->entry->countBar, cal->entry->daysBar, cal->entry->previewDaysBar,
             cal->entry->countCaption, cal->entry->daysCaption, cal->entry->previewCaption})
        EXPECT_TRUE(row->isHidden());

    EXPECT_EQ(custom->unitList->currentIndex(), -1);
    EXPECT_EQ(custom->unitList->currentText(), QStringLiteral("Select Reminder Type"));
    ASSERT_EQ(custom->unitList->count(), 3);
    EXPECT_EQ(custom->unitList->itemText(2), QStringLiteral("Every X months"));
    EXPECT_EQ(custom->labels[6]->text(), QStringLiteral("Days/weeks/months"));
    // labels[1] shows the interval, which starts at 2.
    EXPECT_EQ(custom->labels[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(custom->previewDaysBar->maximum(), 14);
    EXPECT_EQ(custom->summaryBox->text(), QString());
    EXPECT_TRUE(custom->summaryBox->locked());

    const Settings& settings = startup->state().settings;
    EXPECT_EQ(custom->palette().color(QPalette::Window),
              FromVbColor(settings.backgroundColor.value()));
    EXPECT_EQ(custom->saveButton->palette().color(QPalette::Button),
              FromVbColor(settings.buttonsColor.value()));

    // Picking the type again while the window is open keeps that one window.
    cal->entry->typeList->setCurrentIndex(0);
    cal->entry->typeList->setCurrentIndex(8);
    // Still exactly one CustomCycleWindow.
    EXPECT_EQ(cal->findChildren<CustomCycleWindow*>().size(), 1);
}

TEST_F(CustomCycleWindowTest, SummaryFollowsTheUnitAndEveryBar) {
    custom->unitList->setCurrentIndex(0);
    EXPECT_EQ(custom->labels[6]->text(), QStringLiteral("Every 2 Days"));
    // With the design values (interval 2, one cycle of 1 day, 0 preview), "for 2 days" is 2 × 1.
    EXPECT_EQ(custom->summaryBox->text(),
              QStringLiteral("Every 2 DAYS, for 2 days, reminders will be displayed for 1 day(s). "
                             "  Previews will be displayed for 0 day(s) before each set of "
                             "reminders starts."));
    custom->intervalBar->setValue(10);
    custom->daysPerCycleBar->setValue(2);
    custom->cyclesBar->setValue(3);
    custom->previewDaysBar->setValue(1);
    EXPECT_EQ(custom->labels[6]->text(), QStringLiteral("Every 10 Days"));
    // Here "for 30 days" is interval 10 × 3 cycles.
    EXPECT_EQ(custom->summaryBox->text(),
              QStringLiteral("Every 10 DAYS, for 30 days, reminders will be displayed for 2 "
                             "day(s).   Previews will be displayed for 1 day(s) before each set "
                             "of reminders starts."));
    EXPECT_EQ(custom->labels[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(custom->labels[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(custom->labels[3]->text(), QStringLiteral("1"));

    // Days leave no gap at an interval of 1; weeks and months allow it.
    EXPECT_EQ(custom->intervalBar->minimum(), 2);
    custom->unitList->setCurrentIndex(2);
    EXPECT_EQ(custom->intervalBar->minimum(), 1);
    EXPECT_EQ(custom->labels[6]->text(), QStringLiteral("Every 10 Months"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CustomCycleWindowTest, ACycleLongerThanItsIntervalIsCorrected) {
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
    // Worked cases. Days: interval 4 with 3 days per cycle; moving the interval to 3 is turned
    // back to 4, with a message. Days: moving the per-cycle value from 1 to 5 pushes the interval
    // to 6 with no message. Weeks: 7 days per cycle pushes 1 week to 2. Weeks: 14 days keeps the
    // interval at 3, not 2. Months: 31 days keeps it at 2, not 1.
    const Case cases[] = {
        {kCycleDays, 4, 3, true, 3, 4, days},      {kCycleDays, 4, 1, false, 5, 6, {}},
        {kCycleWeeks, 1, 1, false, 7, 2, {}},      {kCycleWeeks, 3, 14, true, 2, 3, weeks},
        {kCycleMonths, 2, 31, true, 1, 2, months},
    };
    for (const Case& c : cases) {
        // Labels each case as unit × 100 + target.
        SCOPED_TRACE(c.unit * 100 + c.to);
        custom->unitList->setCurrentIndex(c.unit);
        // Days per cycle is set to 1 first, so setting the interval is never itself corrected.
        custom->daysPerCycleBar->setValue(1);
        custom->intervalBar->setValue(c.interval);
        custom->daysPerCycleBar->setValue(c.daysPerCycle);
        services.messages.clear();
        // Sets -1 as a marker, to show whether the correction writes the saved unit.
        saved().unit = -1;
        (c.moveInterval ? custom->intervalBar : custom->daysPerCycleBar)->setValue(c.to);
        // Delivers the queued calls that carry the correction and its message.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

        EXPECT_EQ(custom->intervalBar->value(), c.expectedInterval);
        EXPECT_EQ(custom->labels[1]->text(), QString::number(c.expectedInterval));
        EXPECT_TRUE(custom->summaryBox->text().startsWith(
            QStringLiteral("Every %1 ").arg(c.expectedInterval)));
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

// A press on the interval bar's left arrow that the check turns back: the bar is at once
// back where it was, and the one message comes only after the button is released.
TEST_F(CustomCycleWindowTest, TheIntervalMessageWaitsForTheArrowToBeReleased) {
    custom->unitList->setCurrentIndex(kCycleDays);
    custom->daysPerCycleBar->setValue(3);
    // Three days per cycle under days already raised the interval from 2 to 4.
    ASSERT_EQ(custom->intervalBar->value(), 4);
    ScrollBar* bar = custom->intervalBar;
    // A point 2 pixels in from the left edge, inside the horizontal bar's left arrow.
    const QPointF leftArrow(2, bar->height() / 2);
    auto mouse = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, leftArrow, bar->mapToGlobal(leftArrow), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };

    // The press would lower the interval to 3. It is turned back to 4 at once, without a message.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(custom->labels[1]->text(), QStringLiteral("4"));
    EXPECT_TRUE(services.messages.empty()) << "a message while the arrow is held";

    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("'Days between cycles'")));
    EXPECT_EQ(bar->value(), 4);
    // Another flush adds no second message.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(CustomCycleWindowTest, SaveDataWithoutAUnitWarnsAndKeepsTheWindowOpen) {
    custom->cyclesBar->setValue(5);
    custom->saveButton->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("You must select a Reminder type before data can be saved"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    // A closed window is deleted only when deferred deletes run, so after the flush the window
    // must still exist.
    RunDeferredDeletes();
    ASSERT_NE(cal->findChild<CustomCycleWindow*>(), nullptr);
    EXPECT_TRUE(custom->isVisible());
    EXPECT_EQ(saved(), CustomCycle{});
}

TEST_F(CustomCycleWindowTest, SaveDataStoresTheFiveValuesAndClosesTheWindow) {
    custom->unitList->setCurrentIndex(kCycleWeeks);
    custom->daysPerCycleBar->setValue(3);
    custom->intervalBar->setValue(2);
    custom->cyclesBar->setValue(4);
    custom->previewDaysBar->setValue(5);
    custom->saveButton->click();
    // The fields are days per cycle, interval, cycles, preview days and unit, in that order.
    EXPECT_EQ(saved(), (CustomCycle{3, 2, 4, 5, kCycleWeeks}));
    RunDeferredDeletes();
    EXPECT_EQ(cal->findChild<CustomCycleWindow*>(), nullptr);

    // The next opening starts from the design values, not from the saved ones.
    cal->entry->typeList->setCurrentIndex(0);
    cal->entry->typeList->setCurrentIndex(8);
    custom = cal->findChild<CustomCycleWindow*>();
    ASSERT_NE(custom, nullptr);
    // The reopened window shows no unit and starts again from 1 day per cycle and an interval of
    // 2.
    EXPECT_EQ(custom->unitList->currentIndex(), -1);
    EXPECT_EQ(custom->daysPerCycleBar->value(), 1);
    EXPECT_EQ(custom->intervalBar->value(), 2);
}

TEST_F(CustomCycleWindowTest, ClosingWithoutSavingStoresNothing) {
    custom->unitList->setCurrentIndex(kCycleDays);
    custom->cyclesBar->setValue(9);
    custom->close();
    RunDeferredDeletes();
    EXPECT_EQ(cal->findChild<CustomCycleWindow*>(), nullptr);
    // Closing without Save Data leaves the custom cycle equal to its default-built value.
    EXPECT_EQ(saved(), CustomCycle{});
}

}  // namespace
}  // namespace vestrino

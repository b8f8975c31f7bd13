#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "calendar/ui/cal.h"
#include "app/startup.h"
#include "scheduling/ui/custom.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

// Lets a test look at the window while the one-second pause runs.
struct WatchedServices : TestServices {
    std::function<void()> duringPause;
    void Pause(int milliseconds) override {
        TestServices::Pause(milliseconds);
        if (duringPause) duringPause();
    }
};

const QString kPastQuestion =
    QStringLiteral("The date you selected has already occurred.  Continue anyway?");

class EntryTest : public ::testing::Test {
  protected:
    EntryTest() { services.today = DayNumber(2007, 3, 10); }
    ~EntryTest() override { ResetWriterCalls(); }

    void Start(const std::string& data = "") {
        folder.write("vestrino.dat", data);
        startup = std::make_unique<Startup>(folder.path(), services);
        ASSERT_TRUE(startup->Run({}));
        cal = startup->mainWindow();
    }
    ProgramState& state() { return startup->state(); }
    int Cell(int day) const { return cal->monthGrid().firstCell + day - 1; }
    // A double-click comes after the single click that picks the day.
    void DoubleClick(int day) {
        cal->Label1_Click(Cell(day));
        cal->Label1_DblClick(Cell(day));
    }
    void SetReminder(const QString& text) {
        cal->Text1->setText(text);
        cal->Command4->click();
    }
    std::string DataFile() const { return folder.read("vestrino.dat"); }

    WatchedServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
    Cal* cal = nullptr;
};

// What one type shows in the three count rows: caption, range, value and arrow step of row 1;
// caption, range and value of rows 2 and 3 (a null caption: the row is hidden).
struct RowsCase {
    int type;
    const char* row1;
    int min1, max1, value1, step1;
    const char* row2;
    int min2, max2, value2;
    const char* row3;
    int min3, max3, value3;
};

TEST_F(EntryTest, EachTypeShowsItsRowsRangesAndStartingValues) {
    Start();
    state().settings.defaultPreviewDays.Set(10);
    DoubleClick(20);
    const RowsCase cases[] = {
        {1, "# of days", 1, 365, 1, 1, "# of preview days", 0, 365, 10, nullptr, 0, 0, 0},
        {2, "# of weeks", 1, 365, 1, 1, "# of consecutive days", 1, 6, 1, "# of preview days", 0, 6,
         6},
        {3, "# of months", 1, 365, 1, 1, "# of consecutive days", 1, 29, 1, "# of preview days", 0,
         29, 10},
        {4, "# of months", 4, 365, 4, 2, "# of consecutive days", 1, 59, 1, "# of preview days", 0,
         59, 10},
        {5, "# of quarters", 1, 365, 1, 1, "# of consecutive days", 1, 89, 1, "# of preview days",
         0, 89, 10},
        {6, "# of \xc2\xbd years", 1, 365, 1, 1, "# of consecutive days", 1, 365, 1,
         "# of preview days", 0, 182, 10},
        {7, "# of years", 1, 365, 1, 1, "# of consecutive days", 1, 365, 1, "# of preview days", 0,
         364, 10},
        // Back to one day after the others: rows 2 and 3 go, row 1 counts preview days.
        {0, "# preview days", 0, 365, 10, 1, nullptr, 0, 0, 0, nullptr, 0, 0, 0},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.type);
        cal->Combo1->setCurrentIndex(c.type);
        EXPECT_EQ(cal->Label6->text(), QString::fromUtf8(c.row1));
        EXPECT_FALSE(cal->HScroll1->isHidden());
        EXPECT_FALSE(cal->Label7->isHidden());
        EXPECT_EQ(cal->HScroll1->minimum(), c.min1);
        EXPECT_EQ(cal->HScroll1->maximum(), c.max1);
        EXPECT_EQ(cal->HScroll1->value(), c.value1);
        EXPECT_EQ(cal->HScroll1->singleStep(), c.step1);
        EXPECT_EQ(cal->Label7->text(), QString::number(c.value1));

        EXPECT_EQ(cal->HScroll3->isHidden(), c.row2 == nullptr);
        EXPECT_EQ(cal->Label9->isHidden(), c.row2 == nullptr);
        EXPECT_EQ(cal->Label5->isHidden(), c.row2 == nullptr);
        if (c.row2) {
            EXPECT_EQ(cal->Label9->text(), QString::fromUtf8(c.row2));
            EXPECT_EQ(cal->HScroll3->minimum(), c.min2);
            EXPECT_EQ(cal->HScroll3->maximum(), c.max2);
            EXPECT_EQ(cal->HScroll3->value(), c.value2);
            EXPECT_EQ(cal->Label5->text(), QString::number(c.value2));
        }

        EXPECT_EQ(cal->HScroll4->isHidden(), c.row3 == nullptr);
        EXPECT_EQ(cal->Label11->isHidden(), c.row3 == nullptr);
        EXPECT_EQ(cal->Label10->isHidden(), c.row3 == nullptr);
        if (c.row3) {
            EXPECT_EQ(cal->Label11->text(), QString::fromUtf8(c.row3));
            EXPECT_EQ(cal->HScroll4->minimum(), c.min3);
            EXPECT_EQ(cal->HScroll4->maximum(), c.max3);
            EXPECT_EQ(cal->HScroll4->value(), c.value3);
            EXPECT_EQ(cal->Label10->text(), QString::number(c.value3));
        }
    }
}

TEST_F(EntryTest, BiMonthlyArrowsStepByTwoMonthsAndLabelsFollowEveryChange) {
    Start();
    DoubleClick(20);
    cal->Combo1->setCurrentIndex(4);
    cal->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(cal->Label7->text(), QStringLiteral("6"));
    cal->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(cal->Label7->text(), QStringLiteral("8"));
    cal->HScroll3->setValue(12);
    EXPECT_EQ(cal->Label5->text(), QStringLiteral("12"));
    cal->HScroll4->setValue(0);
    EXPECT_EQ(cal->Label10->text(), QStringLiteral("0"));
}

TEST_F(EntryTest, FirstDoubleClickOnAFutureDayOpensOneDayOnlyWithoutAQuestion) {
    Start();
    DoubleClick(11);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(state().selection.StartDay, DayNumber(2007, 3, 11));
    EXPECT_EQ(cal->Combo1->currentIndex(), 0);
    EXPECT_TRUE(cal->Combo1->isEnabled());
    EXPECT_EQ(cal->Label4->text(), QStringLiteral("Enter Reminder Text Here"));
    EXPECT_TRUE(cal->Command4->isEnabled());
    EXPECT_EQ(cal->Text1->text(), QString());
    EXPECT_FALSE(cal->Text1->locked());
}

TEST_F(EntryTest, TodayAsksThePastDateQuestionAndNoRefusesTheEntry) {
    Start();
    services.messageAnswers = {kAnswerNo};
    DoubleClick(10);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kPastQuestion);
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("Vestrino"));
    EXPECT_EQ(cal->Text1->text(), QStringLiteral("Past date"));
    EXPECT_TRUE(cal->Text1->locked());
    EXPECT_FALSE(cal->Command4->isEnabled());
    EXPECT_EQ(cal->Combo1->currentIndex(), -1);
}

TEST_F(EntryTest, YesToThePastDateQuestionOpensTheEntryAndSavesOnThatDay) {
    Start();
    services.messageAnswers = {kAnswerYes};
    DoubleClick(2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kPastQuestion);
    EXPECT_TRUE(cal->Command4->isEnabled());
    EXPECT_FALSE(cal->Text1->locked());
    cal->HScroll1->setValue(0);
    SetReminder(QStringLiteral("pay rent"));
    EXPECT_EQ(DataFile(), " 391430       Pay rent\t\r\n");
}

TEST_F(EntryTest, ASecondDoubleClickKeepsTypeAndCountsAndEmptiesTheText) {
    Start();
    DoubleClick(20);
    cal->Combo1->setCurrentIndex(2);
    cal->HScroll1->setValue(5);
    cal->HScroll3->setValue(2);
    cal->Text1->setText(QStringLiteral("half typed"));
    DoubleClick(22);
    EXPECT_EQ(cal->Combo1->currentIndex(), 2);
    EXPECT_EQ(cal->HScroll1->value(), 5);
    EXPECT_EQ(cal->HScroll3->value(), 2);
    EXPECT_EQ(cal->Label7->text(), QStringLiteral("5"));
    EXPECT_EQ(cal->Text1->text(), QString());
    EXPECT_EQ(state().selection.StartDay, DayNumber(2007, 3, 22));
}

TEST_F(EntryTest, BlankTextAsksForTextForOneSecondAndWritesNothing) {
    Start(" 391601       Lunch\r\n");
    DoubleClick(20);
    cal->Combo1->setCurrentIndex(2);
    QString shownDuringPause;
    services.duringPause = [&] { shownDuringPause = cal->Text1->text(); };
    SetReminder(QStringLiteral("  \n \r  "));
    EXPECT_EQ(services.pausedMilliseconds, 1000);
    EXPECT_EQ(shownDuringPause, QStringLiteral("Enter some text"));
    EXPECT_EQ(cal->Text1->text(), QString());
    EXPECT_FALSE(cal->Text1->locked());
    EXPECT_TRUE(cal->Command4->isEnabled());
    EXPECT_EQ(cal->Combo1->currentIndex(), 2);  // the panel keeps its type
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(EntryTest, WeeklyReminderWritesItsLinesSortedIntoTheFileAndListsTheStartDay) {
    Start(" 391601       Lunch\r\n");
    DoubleClick(15);
    cal->Combo1->setCurrentIndex(2);
    cal->HScroll1->setValue(3);  // weeks
    cal->HScroll3->setValue(2);  // consecutive days
    cal->HScroll4->setValue(1);  // preview days
    SetReminder(QStringLiteral("  dentist\n"));
    EXPECT_EQ(DataFile(),
              " 3915539156   Dentist\r\n"
              " 391561       Dentist\r\n"
              " 391571       Dentist\r\n"
              " 391601       Lunch\r\n"
              " 3916239163   Dentist\r\n"
              " 391631       Dentist\r\n"
              " 391641       Dentist\r\n"
              " 3916939170   Dentist\r\n"
              " 391701       Dentist\r\n"
              " 391711       Dentist\r\n");
    EXPECT_EQ(state().store.recordCount(), 10);
    EXPECT_TRUE(services.messages.empty());

    // The panel is back at rest, the grid marks the new days and the start day is listed.
    EXPECT_EQ(cal->Combo1->currentIndex(), -1);
    EXPECT_EQ(cal->Combo1->currentText(), QStringLiteral("      Select Reminder Type"));
    EXPECT_FALSE(cal->Command4->isEnabled());
    EXPECT_TRUE(cal->HScroll1->isHidden());
    EXPECT_TRUE(cal->HScroll3->isHidden());
    EXPECT_TRUE(cal->HScroll4->isHidden());
    EXPECT_EQ(cal->Label6->text(), QString());
    EXPECT_EQ(cal->Label11->text(), QString());
    EXPECT_EQ(state().selection.SelectedDay, 15);
    EXPECT_EQ(state().selection.SelectedMonth, 3);
    for (int day : {14, 15, 16, 21, 22, 23, 28, 29, 30})
        EXPECT_TRUE(cal->monthGrid().cells[static_cast<size_t>(Cell(day))].marked) << day;
    EXPECT_EQ(cal->Text1->text(), QStringLiteral("Dentist\n\n"));
    EXPECT_TRUE(cal->Text1->locked());

    // The next reminder starts again at "One day only".
    DoubleClick(17);
    EXPECT_EQ(cal->Combo1->currentIndex(), 0);
}

TEST_F(EntryTest, OneDayOnlyWithoutPreviewsWritesALoneLineWithCodeZero) {
    Start();
    DoubleClick(15);
    cal->HScroll1->setValue(0);
    SetReminder(QStringLiteral("call\nthe dentist "));
    EXPECT_EQ(DataFile(), " 391560       Call the dentist\t\r\n");
}

TEST_F(EntryTest, CustomCycleSavedInItsWindowIsUsedBySetReminder) {
    services.today = DayNumber(2007, 2, 20);
    Start();
    cal->Command1_Click(2);  // March
    DoubleClick(1);
    cal->Combo1->setCurrentIndex(8);
    Custom* custom = cal->findChild<Custom*>();
    ASSERT_NE(custom, nullptr);
    custom->Combo1->setCurrentIndex(1);  // weeks
    custom->HScroll2->setValue(2);
    custom->HScroll3->setValue(3);
    custom->Command1->click();
    SetReminder(QStringLiteral("Water the plants"));
    EXPECT_EQ(DataFile(),
              " 391421       Water the plants\r\n"
              " 391561       Water the plants\r\n"
              " 391701       Water the plants\r\n");
}

TEST_F(EntryTest, AReminderReachingPastTheFileDaysIsRefusedWithNothingWritten) {
    Start(" 391601       Lunch\r\n");
    struct Case {
        int year;
        int type;
        int count;
    };
    // 365 years from 2007 end after 2173; a day of 1927 before 18 May lies before the first.
    for (const Case& c : {Case{2007, 7, 365}, Case{1927, 0, 0}}) {
        SCOPED_TRACE(c.year);
        services.messages.clear();
        state().selection.SelectedYear = c.year;
        cal->Fill_Box(3, c.year, 15);
        services.messageAnswers = {kAnswerYes};  // the past-date question for 1927
        cal->Label1_DblClick(Cell(15));
        cal->Combo1->setCurrentIndex(c.type);
        cal->HScroll1->setValue(c.count);
        SetReminder(QStringLiteral("far away"));
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().text,
                  QStringLiteral("This reminder reaches past the dates the reminder file can hold "
                                 "(18 May 1927 to 13 October 2173).  Nothing was saved."));
        EXPECT_EQ(services.messages.back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
        // The panel stays as it was, so the counts can be changed.
        EXPECT_TRUE(cal->Command4->isEnabled());
        EXPECT_EQ(cal->Combo1->currentIndex(), c.type);
        EXPECT_NE(cal->Text1->text(), QStringLiteral("Reminder Set"));
    }
}

TEST_F(EntryTest, AReminderThatWouldOverfillTheFileIsRefusedWhole) {
    std::string full;
    for (int i = 0; i < 32760; ++i) full += " 391601       Lunch\r\n";
    Start(full);
    DoubleClick(20);
    cal->Combo1->setCurrentIndex(1);
    cal->HScroll1->setValue(10);
    cal->HScroll3->setValue(0);
    SetReminder(QStringLiteral("too much"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Could not save vestrino.dat: this would add 10 lines, but only 7 "
                             "more fit (the file holds at most 32,767 lines)"));
    EXPECT_EQ(DataFile(), full);
    EXPECT_EQ(state().store.recordCount(), 32760);
    EXPECT_TRUE(cal->Command4->isEnabled());
}

TEST_F(EntryTest, AFailedWriteLeavesTheFileAndNeverSaysReminderSet) {
    Start(" 391601       Lunch\r\n");
    DoubleClick(20);
    cal->HScroll1->setValue(0);
    WriterCalls calls = SystemWriterCalls();
    calls.write = [](int, const void*, std::size_t) -> long { return errno = ENOSPC, -1; };
    SetWriterCallsForTesting(calls);
    SetReminder(QStringLiteral("dentist"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Could not save vestrino.dat: No space left on device"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
    EXPECT_EQ(state().store.recordCount(), 1);
    EXPECT_NE(cal->Text1->text(), QStringLiteral("Reminder Set"));
    EXPECT_TRUE(cal->Command4->isEnabled());

    // Once the disk has room again the same press goes through.
    ResetWriterCalls();
    cal->Command4->click();
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n 391610       Dentist\t\r\n");
}

}  // namespace
}  // namespace vestrino

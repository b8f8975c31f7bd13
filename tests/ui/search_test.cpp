/*
 * Drives the main window's search box and button over five reminder lines and checks where each
 * press lands. A parameterised suite feeds in lists of presses. After each press it checks the
 * selected day number, grid cell and month, the month button's text colour and the box text. At
 * the end it checks that no message box appeared. Separate fixture tests cover an empty table,
 * Enter in the box while editing, and a click that empties the box, all using the Start, cal,
 * state, services and kToday that MainWindowTest supplies.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "main_window_fixture.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::MainWindowTest;
using testing::TextColorOf;

const int kJan5 = DayNumber(2007, 1, 5);
const int kJan8 = DayNumber(2007, 1, 8);
const int kFeb10 = DayNumber(2007, 2, 10);
const int kApr3 = DayNumber(2007, 4, 3);
const int kJun30 = DayNumber(2007, 6, 30);

// A preview and its occurrence, three other lines; the last row holds "Dentist" too.
std::string Reminders() {
    // The rows in order are 5 Jan, 8 Jan, 10 Feb, 3 Apr and 30 Jun. "dentist" hits rows one, two
    // and five, and the 3 Apr text contains "no record".
    return DataLine(kJan5, FiveDigits(kJan8), "Dentist") + DataLine(kJan8, "1", "Dentist") +
           DataLine(kFeb10, "1", "Buy GARDEN seeds") +
           DataLine(kApr3, "", "Bank says no record of payment\t") +
           DataLine(kJun30, "1", "Dentist checkup");
}

constexpr const char* kKeep = nullptr;  // press again without retyping
constexpr int kSame = 0;                // the picked day does not change

// One press holds the text to type or kKeep, the day expected to be picked or kSame, and the
// expected box text.
struct Press {
    const char* typed;
    int shownDay;
    const char* box;  // the search box afterwards
};

struct SearchCase {
    const char* name;
    std::vector<Press> presses;
};

class SearchPresses : public MainWindowTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchPresses, EachPressShowsTheNextHitOrSaysNoRecord) {
    Start(Reminders());
    // Before any hit the selection is today, so kSame on a first press means the selection stays
    // on today.
    int shown = kToday;
    for (size_t i = 0; i < GetParam().presses.size(); ++i) {
        const Press& p = GetParam().presses[i];
        SCOPED_TRACE("press " + std::to_string(i + 1));
        if (p.typed != kKeep) cal->search->searchBox->setText(QString::fromLatin1(p.typed));
        cal->search->searchButton->click();
        if (p.shownDay != kSame) shown = p.shownDay;
        const CivilDate d = DateOf(shown);
        EXPECT_EQ(state->selection.SelectedDayNumber, shown);
        // The selected cell is firstCell plus the day of month minus one.
        EXPECT_EQ(state->selection.SelectedCell, cal->monthGrid().firstCell + d.day - 1);
        EXPECT_EQ(state->selection.SelectedMonth, d.month);
        // The picked month's button must carry the text colour 0xFF.
        EXPECT_EQ(TextColorOf(cal->month->monthButtons[static_cast<size_t>(d.month - 1)]), 0xFF);
        EXPECT_EQ(cal->search->searchBox->text(), QString::fromLatin1(p.box));
    }
    // "No Record" is written into the box and is never shown as a message.
    EXPECT_TRUE(services.messages.empty());
}

// Pressed four times, "dentist" picks 5 Jan, 8 Jan and 30 Jun, then stays on 30 Jun instead of
// wrapping to row one. After "zebra" puts "No Record" in the box, pressing again searches for that
// phrase and finds 3 Apr. "ENTI" matches inside "Dentist".
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchPresses,
    ::testing::Values(SearchCase{"AnyCaseAnywhere",
                                 {{"garden", kFeb10, "garden"}, {"ENTI", kJan5, "ENTI"}}},
                      SearchCase{"RepeatsVisitEveryLineThenStopAfterTheLastRow",
                                 {{"dentist", kJan5, "dentist"},
                                  {kKeep, kJan8, "dentist"},
                                  {kKeep, kJun30, "dentist"},
                                  {kKeep, kSame, "dentist"}}},
                      SearchCase{"NewTextStartsAgainFromRowOne",
                                 {{"dentist", kJan5, "dentist"},
                                  {kKeep, kJan8, "dentist"},
                                  {"DENTIST", kJan5, "DENTIST"}}},
                      SearchCase{"NoRecordThenSearchesThatPhrase",
                                 {{"zebra", kSame, "No Record"}, {kKeep, kApr3, "No Record"}}},
                      SearchCase{"LongerThanEveryText",
                                 {{"Dentist checkup tomorrow at nine", kSame, "No Record"}}},
                      SearchCase{"EmptyBox", {{"", kSame, ""}}},
                      SearchCase{"NothingFoundKeepsTheLastHit",
                                 {{"seeds", kFeb10, "seeds"}, {"zebra", kSame, "No Record"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no rows, the box keeps its text and does not switch to "No Record".
TEST_F(MainWindowTest, SearchOnAnEmptyTableDoesNothing) {
    Start("");
    cal->search->searchBox->setText(QStringLiteral("dentist"));
    cal->search->searchButton->click();
    EXPECT_EQ(cal->search->searchBox->text(), QStringLiteral("dentist"));
    EXPECT_EQ(state->selection.SelectedDayNumber, kToday);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindowTest, EnterSearchesAndAHitClosesTheBrowser) {
    Start(Reminders());
    cal->browser->editButton->setPressed(true);
    // Edit mode is applied first so the test can see a hit leave it: the browser bar hides and the
    // edit button comes up.
    cal->ApplyEditMode();
    cal->search->searchBox->setText(QStringLiteral("checkup"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cal->search->searchBox, &enter);
    EXPECT_EQ(state->selection.SelectedDayNumber, kJun30);
    // The day text shows the matched reminder followed by two newlines.
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("Dentist checkup\n\n"));
    EXPECT_TRUE(cal->browser->browserBar->isHidden());
    EXPECT_FALSE(cal->browser->editButton->pressed());
}

TEST_F(MainWindowTest, AClickInTheSearchBoxEmptiesIt) {
    Start(Reminders());
    // The box opens holding the word "Search".
    EXPECT_EQ(cal->search->searchBox->text(), QStringLiteral("Search"));
    // Left and right presses both empty whatever was typed.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        cal->search->searchBox->setText(QStringLiteral("dentist"));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          cal->search->searchBox->mapToGlobal(QPointF(5, 5)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(cal->search->searchBox, &press);
        EXPECT_EQ(cal->search->searchBox->text(), QString());
    }
}

}  // namespace
}  // namespace vestrino

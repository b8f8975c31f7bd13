// The windows driven from the keyboard alone: reminders made with key presses write the same
// lines as the mouse, the grid's keys, the Tab order, menus' access keys, Return and Escape.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>

#include "app/startup.h"
#include "appearance/ui/configuration_window.h"
#include "appearance/ui/skin_button.h"
#include "calendar/ui/main_window.h"
#include "popup/ui/popup_window.h"
#include "scheduling/ui/custom_cycle_window.h"
#include "scheduling/ui/scope_dialog.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

class KeyboardTest : public ::testing::Test {
  protected:
    void Start(const std::string& data, int today) {
        services.today = today;
        folder.write("vestrino.dat", data);
        startup = std::make_unique<Startup>(folder.path(), services);
        ASSERT_TRUE(startup->Run({}));
        startup->FinishStartup();  // as once the window is on screen
        cal = startup->mainWindow();
        Activate(cal);
    }
    // The offscreen platform has no window manager to hand the focus to a window it shows.
    static void Activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    ProgramState& state() { return startup->state(); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // Presses `key` on whatever has the focus, as a user's key press arrives.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QWidget* target = Focus();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        }
    }
    static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
    // Tab, then the focus must be on `expected`.
    static void TabTo(const QWidget* expected) {
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focus(), expected) << (Focus() ? Focus()->metaObject()->className() : "none");
    }
    std::string DataFile() const { return folder.read("vestrino.dat"); }
    // Shows the month of `dayNumber` with that day picked, as a search hit does.
    void PickDate(int dayNumber) {
        const CivilDate date = DateOf(dayNumber);
        Selection& sel = state().selection;
        sel.SelectedDay = date.day;
        sel.SelectedYear = date.year;
        cal->PickMonth(date.month - 1);
        cal->month->gridFrame->setFocus();
    }
    int PickedDayNumber() {
        const Selection& sel = state().selection;
        return DayNumber(sel.SelectedYear, sel.SelectedMonth, sel.SelectedDay);
    }

    TestServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
    MainWindow* cal = nullptr;
};

TEST_F(KeyboardTest, WeeklyReminderMadeWithKeysOnlyWritesTheSameLinesAsTheMouse) {
    Start(" 391601       Lunch\r\n", DayNumber(2007, 3, 10));
    ASSERT_EQ(Focus(), cal->month->gridFrame);
    Press(Qt::Key_Right, Qt::NoModifier, 5);  // the 15th
    Press(Qt::Key_Return);                    // as a double click
    ASSERT_EQ(Focus(), cal->dayText);
    Type(QStringLiteral("  dentist"));
    TabTo(cal->entry->typeList);
    Press(Qt::Key_Down, Qt::NoModifier, 2);  // weekly
    ASSERT_EQ(cal->entry->typeList->currentIndex(), 2);
    TabTo(cal->entry->countBar);
    Press(Qt::Key_Right, Qt::NoModifier, 2);  // 3 weeks
    EXPECT_EQ(cal->entry->countValue->text(), QStringLiteral("3"));
    TabTo(cal->entry->daysBar);
    Press(Qt::Key_Right);  // 2 consecutive days
    TabTo(cal->entry->previewDaysBar);
    Press(Qt::Key_Home);
    Press(Qt::Key_Right);  // 1 preview day
    EXPECT_EQ(cal->entry->previewValue->text(), QStringLiteral("1"));
    TabTo(cal->browser->editButton);
    TabTo(cal->entry->setButton);
    Press(Qt::Key_Return);
    // The same file as the mouse makes in the entry tests.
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
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(KeyboardTest, CustomReminderMadeWithKeysOnlyWritesTheSameLinesAsTheMouse) {
    Start("", DayNumber(2007, 2, 20));
    Press(Qt::Key_PageDown);                 // 20 March
    Press(Qt::Key_Up, Qt::NoModifier, 2);    // 6 March
    Press(Qt::Key_Left, Qt::NoModifier, 5);  // 1 March
    ASSERT_EQ(PickedDayNumber(), DayNumber(2007, 3, 1));
    Press(Qt::Key_Return);
    Type(QStringLiteral("Water the plants"));
    TabTo(cal->entry->typeList);
    Press(Qt::Key_Down, Qt::NoModifier, 8);  // "More reminder options..."
    CustomCycleWindow* custom = cal->findChild<CustomCycleWindow*>();
    ASSERT_NE(custom, nullptr);
    Activate(custom);
    ASSERT_EQ(Focus(), custom->unitList);
    Press(Qt::Key_Down, Qt::NoModifier, 2);  // weeks
    ASSERT_EQ(custom->unitList->currentIndex(), 1);
    TabTo(custom->intervalBar);
    Press(Qt::Key_Home);
    Press(Qt::Key_Right);  // every 2 weeks
    ASSERT_EQ(custom->intervalBar->value(), 2);
    TabTo(custom->daysPerCycleBar);
    TabTo(custom->cyclesBar);
    Press(Qt::Key_Right, Qt::NoModifier, 2);  // 3 cycles
    TabTo(custom->previewDaysBar);
    TabTo(custom->summaryBox);
    TabTo(custom->saveButton);
    Press(Qt::Key_Return);  // "Save Data" closes the window
    EXPECT_FALSE(custom->isVisible());
    Activate(cal);
    ASSERT_EQ(Focus(), cal->entry->typeList);
    TabTo(cal->browser->editButton);
    TabTo(cal->entry->setButton);
    Press(Qt::Key_Return);
    EXPECT_EQ(DataFile(),
              " 391421       Water the plants\r\n"
              " 391561       Water the plants\r\n"
              " 391701       Water the plants\r\n");
}

// Each key on the grid and where the pick lands, from 31 March 2007 (a Saturday); the
// listing follows the pick as it does for a click.
TEST_F(KeyboardTest, GridKeysMoveThePickAcrossMonthAndYearEnds) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int day, month, year;
    };
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 4, 2007},
        {Qt::Key_Left, Qt::NoModifier, 30, 3, 2007},
        {Qt::Key_Down, Qt::NoModifier, 7, 4, 2007},
        {Qt::Key_Up, Qt::NoModifier, 24, 3, 2007},
        // The month steps as its button does: a day the month lacks picks its 1st.
        {Qt::Key_PageDown, Qt::NoModifier, 1, 4, 2007},
        {Qt::Key_PageUp, Qt::NoModifier, 1, 2, 2007},
        {Qt::Key_PageDown, Qt::ControlModifier, 31, 3, 2008},
        {Qt::Key_PageUp, Qt::ControlModifier, 31, 3, 2006},
        {Qt::Key_Home, Qt::NoModifier, 15, 3, 2007},
    };
    Start(" 391741       Rent\r\n", DayNumber(2007, 3, 15));  // rent on 2 April
    for (const Case& c : cases) {
        PickDate(DayNumber(2007, 3, 31));
        Press(c.key, c.modifiers);
        const Selection& sel = state().selection;
        EXPECT_EQ(PickedDayNumber(), DayNumber(c.year, c.month, c.day)) << c.key;
        EXPECT_EQ(cal->month->yearLabel->text(), QString::number(c.year)) << c.key;
        const auto& cell = cal->monthGrid().cells[static_cast<size_t>(sel.SelectedCell)];
        EXPECT_EQ(cell.day, c.day) << c.key;
        EXPECT_EQ(Focus(), cal->month->gridFrame) << c.key;
    }
    // Across December into January.
    PickDate(DayNumber(2007, 12, 31));
    Press(Qt::Key_Right);
    EXPECT_EQ(PickedDayNumber(), DayNumber(2008, 1, 1));
    Press(Qt::Key_PageUp);
    EXPECT_EQ(PickedDayNumber(), DayNumber(2007, 12, 1));
    // Right from 1 April lists the rent of the 2nd, as a click does.
    PickDate(DayNumber(2007, 4, 1));
    Press(Qt::Key_Right);
    EXPECT_TRUE(cal->dayText->text().contains(QStringLiteral("Rent")));
}

TEST_F(KeyboardTest, EnterOnAPastDayAsksThePastDateQuestionLikeADoubleClick) {
    Start("", DayNumber(2007, 3, 15));
    services.messageAnswers.push_back(kAnswerNo);
    Press(Qt::Key_Left);
    Press(Qt::Key_Return);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("Past date"));
    EXPECT_EQ(DataFile(), "");
}

TEST_F(KeyboardTest, TabRunsFromTheGridThroughMonthAndYearButtonsToTheSearchBox) {
    Start("", DayNumber(2007, 3, 15));
    std::vector<const QWidget*> chain;
    for (QPushButton* button : cal->month->monthButtons) chain.push_back(button);
    // "Set Reminder" waits disabled for a double-click, so Tab passes it by.
    chain.insert(chain.end(), {cal->month->previousYearButton, cal->month->nextYearButton,
                               cal->dayText, cal->entry->typeList, cal->browser->editButton,
                               cal->entry->clearButton, cal->search->searchBox});
    ASSERT_EQ(Focus(), cal->month->gridFrame);
    for (const QWidget* next : chain) TabTo(next);

    // Arrow keys walk the month buttons; Return picks the month.
    cal->month->monthButtons[0]->setFocus();
    Press(Qt::Key_Right, Qt::NoModifier, 3);
    EXPECT_EQ(Focus(), cal->month->monthButtons[3]);
    Press(Qt::Key_Return);
    EXPECT_EQ(state().selection.SelectedMonth, 4);
}

TEST_F(KeyboardTest, DayCellsAndThePickedFrameTellWhatTheyShow) {
    Start(" 391601       Lunch\r\n", DayNumber(2007, 3, 15));
    const auto cell = [&](int day) {
        return cal->month->dayCells[static_cast<size_t>(cal->monthGrid().firstCell + day - 1)];
    };
    EXPECT_TRUE(cell(19)->accessibleName().endsWith(QStringLiteral(", has reminders")));
    EXPECT_TRUE(cell(19)->accessibleName().contains(QStringLiteral("2007")));
    EXPECT_TRUE(cell(20)->accessibleName().endsWith(QStringLiteral(", no reminders")));
    EXPECT_NE(cell(19)->accessibleName(), cell(18)->accessibleName());
    EXPECT_EQ(cal->month->dayCells[0]->accessibleName(), QString());  // empty cell before the 1st

    // The picked cell's frame is thicker while the grid has the focus.
    EXPECT_EQ(cell(15)->lineWidth(), 2);
    cal->dayText->setFocus();
    EXPECT_EQ(cell(15)->lineWidth(), 1);
}

// Return presses the focused button, or the window's safe default where the focus is on no
// button; Escape closes as Cancel does. Each case changes a value first, so that a save shows.
// The configuration's default is "Cancel and Exit" (nothing written), the custom cycle's
// "Save Data" (keeps the cycle, writes no file); the scope dialog answers Cancel to both keys,
// even with another answer focused, so no line goes by accident.
TEST_F(KeyboardTest, DialogsAnswerReturnAndEscape) {
    enum class Dialog { Configuration, CustomCycle, Scope };
    enum class On { Save, Cancel, Skin, Bar, List, One, Nothing };
    struct Case {
        const char* name;
        Dialog dialog;
        On focus;
        int key;
        bool writes;
    };
    const Case cases[] = {
        {"configuration, Return on Save and Exit", Dialog::Configuration, On::Save, Qt::Key_Return,
         true},
        {"configuration, Return on Cancel and Exit", Dialog::Configuration, On::Cancel,
         Qt::Key_Return, false},
        {"configuration, Return on a skin", Dialog::Configuration, On::Skin, Qt::Key_Return, false},
        {"configuration, Enter on a bar", Dialog::Configuration, On::Bar, Qt::Key_Enter, false},
        {"configuration, Return on nothing", Dialog::Configuration, On::Nothing, Qt::Key_Return,
         false},
        {"configuration, Escape", Dialog::Configuration, On::Save, Qt::Key_Escape, false},
        {"custom cycle, Return on Save Data", Dialog::CustomCycle, On::Save, Qt::Key_Return, true},
        {"custom cycle, Return on a bar", Dialog::CustomCycle, On::Bar, Qt::Key_Return, true},
        {"custom cycle, Return on the unit list", Dialog::CustomCycle, On::List, Qt::Key_Return,
         true},
        {"custom cycle, Escape", Dialog::CustomCycle, On::Save, Qt::Key_Escape, false},
        {"scope, Return on Cancel", Dialog::Scope, On::Cancel, Qt::Key_Return, false},
        {"scope, Return on One", Dialog::Scope, On::One, Qt::Key_Return, false},
        {"scope, Escape", Dialog::Scope, On::One, Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.scopeQuestions.clear();
        Start(" 391601       Lunch\r\n 391671       Lunch\r\n", DayNumber(2007, 3, 10));
        const std::string ini = folder.read("vestrino.ini");
        const std::string data = DataFile();
        const CustomCycle cycle = state().customCycle;
        QWidget* window = nullptr;
        QWidget* focus = nullptr;
        if (c.dialog == Dialog::Configuration) {
            cal->OpenConfiguration();
            ConfigurationWindow* configuration = cal->configurationWindow;
            ASSERT_NE(configuration, nullptr);
            window = configuration;
            configuration->previewDaysBar->setValue(configuration->previewDaysBar->value() + 3);
            const size_t skin = static_cast<size_t>(state().settings.skinIndex.value());
            const std::map<On, QWidget*> controls = {{On::Save, configuration->saveButton},
                                                     {On::Cancel, configuration->cancelButton},
                                                     {On::Skin, configuration->skinButtons[skin]},
                                                     {On::Bar, configuration->previewDaysBar}};
            if (controls.count(c.focus)) focus = controls.at(c.focus);
        } else if (c.dialog == Dialog::CustomCycle) {
            Press(Qt::Key_Right, Qt::NoModifier, 10);
            Press(Qt::Key_Return);
            cal->entry->typeList->setCurrentIndex(8);
            auto* custom = cal->findChild<CustomCycleWindow*>();
            ASSERT_NE(custom, nullptr);
            window = custom;
            custom->unitList->setCurrentIndex(kCycleWeeks);
            const std::map<On, QWidget*> controls = {{On::Save, custom->saveButton},
                                                     {On::Bar, custom->cyclesBar},
                                                     {On::List, custom->unitList}};
            focus = controls.at(c.focus);
        } else {
            // "Delete Record" on the first line asks the scope; the key answers it.
            services.realScopeDialog = true;
            cal->browser->editButton->setPressed(true);
            cal->browser->browserBar->setValue(1);
            QTimer::singleShot(0, [&c] {
                auto* scope = qobject_cast<ScopeDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(scope, nullptr);
                if (c.focus == On::One) scope->oneButton->setFocus();
                QTest::keyClick(scope->focusWidget(), static_cast<Qt::Key>(c.key));
                if (scope->isVisible()) scope->reject();  // the key did nothing: fail, not hang
            });
            cal->entry->clearButton->click();
            EXPECT_EQ(services.scopeQuestions.size(), 1u);
        }
        if (window) {
            if (c.focus != On::Nothing) focus->setFocus();
            Activate(window);
            QTest::keyClick(c.focus == On::Nothing ? window : focus, static_cast<Qt::Key>(c.key));
            EXPECT_FALSE(window->isVisible());
        }
        const bool written = folder.read("vestrino.ini") != ini || DataFile() != data ||
                             !(state().customCycle == cycle);
        EXPECT_EQ(written, c.writes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startup.reset();
    }
}

TEST_F(KeyboardTest, ConfigurationSkinsAreOneGroupForTheArrowsAndTabReachesBothBars) {
    Start("", DayNumber(2007, 3, 10));
    cal->OpenConfiguration();
    ConfigurationWindow* configuration = cal->configurationWindow;
    ASSERT_NE(configuration, nullptr);
    Activate(configuration);
    // The arrow moves to the skin beside and picks it, as a click does.
    configuration->skinButtons[0]->setFocus();
    Press(Qt::Key_Right);
    const auto& skins = configuration->skinButtons;
    const auto moved = std::find(skins.begin(), skins.end(), Focus());
    ASSERT_NE(moved, skins.end());
    ASSERT_NE(moved, skins.begin());
    EXPECT_TRUE((*moved)->isChecked());
    EXPECT_EQ(state().settings.skinIndex.value(), moved - skins.begin());
    // Tab from the skins reaches both bars, and an arrow steps the one it reached.
    bool bootBar = false, previewBar = false;
    for (int i = 0; i < 40 && !(bootBar && previewBar); ++i) {
        Press(Qt::Key_Tab);
        bootBar = bootBar || Focus() == configuration->bootCountBar;
        previewBar = previewBar || Focus() == configuration->previewDaysBar;
    }
    EXPECT_TRUE(bootBar);
    EXPECT_TRUE(previewBar);
    configuration->previewDaysBar->setFocus();
    const int before = configuration->previewDaysBar->value();
    Press(Qt::Key_Up);
    EXPECT_NE(configuration->previewDaysBar->value(), before);
}

TEST_F(KeyboardTest, MenusHaveAccessKeysAndF10OpensTheFirstMenu) {
    Start("", DayNumber(2007, 3, 15));
    for (QAction* action : cal->menuBar()->actions())
        EXPECT_TRUE(action->text().contains(u'&')) << action->text().toStdString();
    // The captions keep their words.
    EXPECT_EQ(QString(cal->purgeAction->text()).remove(u'&'),
              QStringLiteral("Purge Old Reminders"));
    Press(Qt::Key_F10);
    QMenu* tools = cal->purgeAction->associatedObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QMenu*>(cal->purgeAction->associatedObjects().first());
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    tools->close();
}

}  // namespace
}  // namespace vestrino

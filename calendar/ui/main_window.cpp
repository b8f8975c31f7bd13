/*
 * Builds the main window, its menus and its signal wiring, and holds the start-up, hidden-corner
 * and child-window procedures. The constructor must run BuildControls, BuildMenus, ConnectPanels
 * and GroupByAppearance in that order: the menus and the appearance roles point at controls made
 * earlier, and the connections need both the panels and the actions. After loading, ShowToday
 * draws the first month from the shared selection in state_. Paint and mouse-press events on the
 * central surface reach eventFilter, which applies a stale look after a paint and checks for the
 * exit corner.
 */
#include "calendar/ui/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>

#include "appearance/ui/configuration_window.h"
#include "help/ui/help_key.h"
#include "help/ui/help_menu.h"
#include "ical/ui/calendar_file_menu.h"
#include "monthly/ui/monthly_window.h"
#include "platform/help_key.h"
#include "platform/services.h"
#include "scheduling/ui/custom_cycle_window.h"

namespace vestrino {

MainWindow::MainWindow(const MainWindowState& state, QWidget* parent)
    : QMainWindow(parent), state_(state) {
    setWindowTitle(QStringLiteral("  Vestrino"));
    GiveHelpKey(this, QStringLiteral("main-window"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Closing hides the window without deleting it, so the panels and state_ outlive a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("CalSurface"));
    surface_->setFixedSize(Twips(8550), Twips(5400));
    // Routes the surface's paint and mouse-press events through eventFilter below.
    surface_->installEventFilter(this);
    setCentralWidget(surface_);
    BuildControls();
    BuildMenus();
    ConnectPanels();
    GroupByAppearance();
    // With the surface at a fixed size, this makes the window take its size from the surface and
    // keeps it from being resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The panels in the order their controls stack and take the focus; the text area lies
// under the record browser's boxes.
void MainWindow::BuildControls() {
    QWidget* s = surface_;
    month = new MonthPanel(s, state_.settings);
    search = new SearchPanel(s, state_.store);

    textTitle = NewLabel(s, QStringLiteral("Enter Reminder Text Here"), Qt::AlignHCenter);
    textTitle->setObjectName(QStringLiteral("Label4"));
    PlaceTwips(textTitle, 4665, 660, 3420, 255);
    dayText = new TextBox(s);
    dayText->setObjectName(QStringLiteral("Text1"));
    // The box stays locked until a double click on a day unlocks it in StartReminder.
    dayText->setDiscardEnter(true);
    dayText->setLocked(true);
    dayText->setText(QStringLiteral("Double click a date to create and schedule a Reminder\n"));
    PlaceTwips(dayText, 4665, 930, 3420, 2310);

    browser = new RecordBrowserPanel(s, state_.store, state_.settings, state_.selection);
    entry = new EntryPanel(s, state_.settings);
    // Tab goes from the top left to the bottom right: the grid, month and year buttons, the
    // text area (or the record browser over it), the type list and its rows, the buttons and
    // last the search box.
    QWidget* const chain[] = {month->nextYearButton,   dayText,
                              browser->browserDateBox, browser->browserTextBox,
                              browser->browserBar,     entry->typeList,
                              entry->countBar,         entry->daysBar,
                              entry->previewDaysBar,   browser->editButton,
                              entry->setButton,        entry->clearButton,
                              search->searchBox,       search->searchButton};
    // Links each control to the one after it, so the 14 entries give 13 tab steps.
    for (size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The browser starts hidden, leaving the text area to show the picked day.
    browser->Hide();
}

// Each caption has an access key (Alt with the underlined letter); F10 opens the first menu.
void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    exitAction = bar->addAction(QStringLiteral("E&xit"));
    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    purgeAction = tools->addAction(QStringLiteral("&Purge Old Reminders"));
    restoreAction = tools->addAction(QStringLiteral("&Restore from Backup..."));
    tools->addSeparator();
    configurationAction = tools->addAction(QStringLiteral("&Configuration Options"));
    tools->addSeparator();
    calendarFiles = new CalendarFileMenu(state_, this);
    calendarFiles->AddTo(tools);
    tools->addSeparator();
    holidaysAction = tools->addAction(QStringLiteral("&Holidays and Observances"));
    monthlyAction = bar->addAction(QStringLiteral("&Monthly"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    contentsAction = help->addAction(QStringLiteral("&Contents..."));
    tipsAction = help->addAction(QStringLiteral("T&ips"));
    help->addSeparator();
    aboutAction = help->addAction(QStringLiteral("&About"));
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // The lambda keeps bar and tools as raw pointers; both belong to this window, so they live as
    // long as the shortcut does.
    connect(menuKey, &QShortcut::activated, this, [bar, tools] {
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(tools->menuAction());
    });
}

void MainWindow::ConnectPanels() {
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(purgeAction, &QAction::triggered, this, &MainWindow::PurgeOldLines);
    connect(restoreAction, &QAction::triggered, this, &MainWindow::OpenRestoreBackup);
    connect(configurationAction, &QAction::triggered, this, &MainWindow::OpenConfiguration);
    connect(holidaysAction, &QAction::triggered, this, &MainWindow::OpenHolidays);
    // An import can change the number of records, so the browser bar is reset before the current
    // month is drawn again with the same pick.
    connect(calendarFiles, &CalendarFileMenu::RemindersImported, this, [this] {
        browser->ResetBar();
        const Selection& sel = state_.selection;
        ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    });
    connect(contentsAction, &QAction::triggered, this,
            [this] { ShowHelp(this, QStringLiteral("index")); });
    connect(tipsAction, &QAction::triggered, this, [this] { ShowTips(state_.services, this); });
    connect(aboutAction, &QAction::triggered, this,
            [this] { ShowAbout(state_.settings, state_.appearance, state_.services, this); });
    connect(monthlyAction, &QAction::triggered, this, [this] {
        const Selection& sel = state_.selection;
        OpenMonthly(state_.store, state_.settings, state_.appearance, state_.services,
                    {sel.SelectedMonth, sel.SelectedYear, state_.today, state_.folder}, this);
    });
    connect(month, &MonthPanel::cellClicked, this, &MainWindow::SelectCell);
    connect(month, &MonthPanel::cellDoubleClicked, this, &MainWindow::StartReminder);
    connect(month, &MonthPanel::monthClicked, this, &MainWindow::PickMonth);
    connect(month, &MonthPanel::nextYearClicked, this, &MainWindow::NextYear);
    connect(month, &MonthPanel::previousYearClicked, this, &MainWindow::PreviousYear);
    connect(month, &MonthPanel::dayStepped, this, &MainWindow::StepPickedDay);
    connect(month, &MonthPanel::monthStepped, this, &MainWindow::StepMonth);
    // Only the sign counts: any positive value steps one year forward, and any other value steps
    // one year back.
    connect(month, &MonthPanel::yearStepped, this, [this](int years) {
        if (years > 0)
            NextYear();
        else
            PreviousYear();
    });
    connect(month, &MonthPanel::todayAsked, this, [this] { ShowFoundDay(state_.today); });
    connect(month, &MonthPanel::pickedDayEntered, this, [this] {
        // SelectedCell is -1 while no cell is picked (ShowToday sets it so), and then Enter on the
        // grid does nothing.
        if (state_.selection.SelectedCell >= 0) StartReminder(state_.selection.SelectedCell);
    });
    connect(search, &SearchPanel::found, this, &MainWindow::ShowFoundDay);
    connect(browser, &RecordBrowserPanel::editToggled, this, &MainWindow::ToggleEditMode);
    connect(entry, &EntryPanel::setClicked, this, &MainWindow::SetOrSave);
    connect(entry, &EntryPanel::clearClicked, this, &MainWindow::ClearOrDelete);
    connect(entry, &EntryPanel::customCycleChosen, this, &MainWindow::OpenCustomCycle);
}

void MainWindow::ShowToday() {
    entry->FillTypes();
    Selection& sel = state_.selection;
    // Clears any earlier cell pick before the grid is drawn, so nothing stays marked from before.
    sel.SelectedCell = -1;
    ApplyUserFont();
    ApplyAppearance();
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    // SelectedMonth counts from 1 and PickMonth takes an index from 0, so March (3) picks index 2.
    PickMonth(sel.SelectedMonth - 1);
    HideRecordBrowser();
    // Keeps the bar's maximum at 1 or more, even when the store holds no records.
    browser->browserBar->setMax(std::max(1, state_.store.recordCount()));
    browser->editButton->setPressed(false);
}

void MainWindow::HideRecordBrowser() {
    browser->Hide();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Applied after the paint, not inside it: applying may show a message.
    if (watched == surface_ && event->type() == QEvent::Paint && appearanceStale_) {
        appearanceStale_ = false;
        QMetaObject::invokeMethod(this, &MainWindow::ApplyWholeLook, Qt::QueuedConnection);
    }
    // Each press on the surface is tested against the exit corner; the event still goes on to the
    // base filter below.
    if (watched == surface_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        ExitCornerPressed(mouse->position().toPoint().x(), mouse->position().toPoint().y());
    }
    // Passing to the base class lets the surface paint and take its clicks as usual.
    return QMainWindow::eventFilter(watched, event);
}

// The hidden exit corner, left of the controls and below the lowest buttons.
void MainWindow::ExitCornerPressed(int x, int y) {
    if (x < 31 && y > 331) close();
}

bool MainWindow::ReportWrite(const WriteResult& result) {
    // Callers use the returned flag to stop at a failed write before they change what is shown.
    return vestrino::ReportWrite(state_.services, this, result);
}

void MainWindow::OpenConfiguration() {
    // The QPointer turns null once a closed window has deleted itself, so a second window is made
    // only when none is open.
    if (configurationWindow != nullptr && configurationWindow->isVisible()) {
        configurationWindow->raise();
        configurationWindow->activateWindow();
        return;
    }
    configurationWindow = new ConfigurationWindow(state_.settings, state_.appearance,
                                                  state_.services, state_.folder, this);
    // Deleted on close, which is what nulls configurationWindow.
    configurationWindow->setAttribute(Qt::WA_DeleteOnClose);
    // A font change needs the font set on the controls at once, and the rest of the look at the
    // next paint.
    connect(configurationWindow, &ConfigurationWindow::fontChanged, this, [this] {
        ApplyUserFont();
        AppearanceChanged();
    });
    connect(configurationWindow, &ConfigurationWindow::coloursChanged, this,
            &MainWindow::AppearanceChanged);
    // After a save, the appearance and the current month are applied again, and the month button
    // is picked from the 1-based month.
    connect(configurationWindow, &ConfigurationWindow::saved, this, [this] {
        ApplyAppearance();
        const Selection& sel = state_.selection;
        ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
        PickMonth(sel.SelectedMonth - 1);
    });
    configurationWindow->show();
}

// One custom cycle window at a time; a window being closed does not count.
void MainWindow::OpenCustomCycle() {
    CustomCycleWindow* open = nullptr;
    // Only direct children are searched. The loop keeps the last one that is visible, so a window
    // that is hidden while closing is passed over.
    for (CustomCycleWindow* window :
         findChildren<CustomCycleWindow*>(QString(), Qt::FindDirectChildrenOnly))
        if (window->isVisible()) open = window;
    if (!open) {
        open = new CustomCycleWindow(state_.customCycle, state_.settings, state_.appearance,
                                     state_.services, this);
        open->show();
    }
    // Runs for both a new and a found window, so the cycle window always comes to the front.
    open->raise();
    open->activateWindow();
}

}  // namespace vestrino

/*
 * Builds the main window: a fixed-size surface holding the month grid, the month and year buttons,
 * the search box, the listing and browser text boxes, the type list and the count rows, all placed
 * in twips, plus the menu bar. The constructor creates the controls, then the menus, then the
 * connections, since ConnectControls needs every pointer the first two set. Handlers work through
 * the shared state_, and ShowToday must run after the reminders are loaded to fill the type list
 * and show the current month. Presses on the bare surface reach Form_MouseDown through the event
 * filter.
 */
#include "calendar/ui/cal.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>

#include "ical/ui/calendar_file_menu.h"
#include "platform/services.h"

namespace vestrino {

namespace {
const char* const kMonthCaptions[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdayCaptions[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}  // namespace

Cal::Cal(const MainWindowState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setWindowTitle(QStringLiteral("  Vestrino"));
    // No maximize button is listed, which matches the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Closing hides the window without deleting it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("CalSurface"));
    surface_->setFixedSize(Twips(8550), Twips(5400));
    // Mouse presses on the surface go to eventFilter, which passes them on to Form_MouseDown.
    surface_->installEventFilter(this);
    setCentralWidget(surface_);
    BuildControls();
    BuildMenus();
    ConnectControls();
    // The window takes the size of its fixed surface and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Cal::BuildControls() {
    QWidget* s = surface_;
    Shape1 = new QFrame(s);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(Shape1, 465, 930, 3420, 2310);

    for (int i = 0; i < 7; ++i) {
        Label2[i] = NewLabel(s, QString::fromLatin1(kWeekdayCaptions[i]), Qt::AlignHCenter);
        PlaceTwips(Label2[i], 615 + 450 * i, 660, 405, 255);
    }
    for (int i = 0; i < 37; ++i) {
        Label1[i] = new ClickLabel(s);
        Label1[i]->setAlignment(Qt::AlignCenter);
        // Seven cells per row: cell 8 sits in column 1, row 1, at 615 + 450 = 1065 across and 990
        // + 375 = 1365 down.
        PlaceTwips(Label1[i], 615 + 450 * (i % 7), 990 + 375 * (i / 7), 405, 315);
    }
    for (int i = 0; i < 12; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(kMonthCaptions[i]), s);
        Command1[i]->setFocusPolicy(Qt::NoFocus);
        // Two rows of six: Jul (i = 6) starts the second row at 465 across and 3675 down.
        PlaceTwips(Command1[i], 465 + 570 * (i % 6), i < 6 ? 3360 : 3675, 570, 315);
    }
    Command7 = new ActionButton(QString(), s);
    PlaceTwips(Command7, 1605, 4080, 300, 300);
    Label12 = NewLabel(s, QStringLiteral("2007"), Qt::AlignHCenter);
    PlaceTwips(Label12, 1905, 4080, 585, 285);
    Command6 = new ActionButton(QString(), s);
    PlaceTwips(Command6, 2490, 4080, 300, 300);

    Text3 = new QLabel(s);
    // Text3 is a disabled, filled label that frames the search box, which is placed just inside
    // it.
    Text3->setEnabled(false);
    Text3->setAutoFillBackground(true);
    PlaceTwips(Text3, 465, 4575, 1260, 375);
    Text2 = new LineBox(s);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setText(QStringLiteral("Search"));
    PlaceTwips(Text2, 465, 4650, 1245, 240);
    Command2 = new ActionButton(QStringLiteral("Go"), s);
    PlaceTwips(Command2, 1725, 4575, 390, 390);

    Label4 = NewLabel(s, QStringLiteral("Enter Reminder Text Here"), Qt::AlignHCenter);
    PlaceTwips(Label4, 4665, 660, 3420, 255);
    Text1 = new TextBox(s);
    Text1->setDiscardEnter(true);
    Text1->setLocked(true);
    Text1->setText(QStringLiteral("Double click a date to create and schedule a Reminder\n"));
    PlaceTwips(Text1, 4665, 930, 3420, 2310);

    // The browser's date line, text box and scroll bar share Text1's area and stay hidden until
    // edit mode shows them.
    Text4 = new LineBox(s);
    Text4->setLocked(true);
    Text4->setAlignment(Qt::AlignCenter);
    PlaceTwips(Text4, 4665, 930, 3165, 375);
    Text5 = new TextBox(s);
    Text5->setDiscardEnter(true);
    PlaceTwips(Text5, 4665, 1290, 3165, 1950);
    VScroll2 = new ScrollBar(Qt::Vertical, s);
    // The range stays 1..1000 until ShowToday and the later resets set the maximum to the record
    // count.
    VScroll2->setRange(1, 1000);
    VScroll2->setPageStep(5);
    VScroll2->setValue(1);
    PlaceTwips(VScroll2, 7830, 930, 255, 2325);

    Combo1 = new ComboBox(s);
    Combo1->setEditText(QStringLiteral("        Select Reminder Type"));
    PlaceTwips(Combo1, 4770, 3360, 3210, 315);

    // The captions are right-aligned and end at the same edge; they reach further left than
    // designed so that larger fonts are not cut off.
    auto countRow = [s](QLabel*& caption, ScrollBar*& bar, QLabel*& value, int top) {
        caption = NewLabel(s, QString(), Qt::AlignRight);
        // The caption's right edge is at 6915, which leaves a gap before the bar at 7095.
        PlaceTwips(caption, 4005, top, 6915 - 4005, 255);
        bar = new ScrollBar(Qt::Horizontal, s);
        PlaceTwips(bar, 7095, top, 495, 210);
        value = NewLabel(s, QStringLiteral("1"), Qt::AlignHCenter);
        PlaceTwips(value, 7650, top, 330, 225);
        bar->hide();
        value->hide();
    };
    // Three count rows, 225 twips apart; of the three captions, only the first stays visible here.
    countRow(Label6, HScroll1, Label7, 3780);
    countRow(Label9, HScroll3, Label5, 4005);
    countRow(Label11, HScroll4, Label10, 4230);
    Label9->hide();
    Label11->hide();
    HScroll1->setRange(0, 365);
    HScroll1->setValue(1);
    HScroll3->setRange(0, 30);
    HScroll3->setValue(1);

    Command3 = new TwoStateButton(QStringLiteral("Edit or Delete"), s);
    PlaceTwips(Command3, 2475, 4575, 1635, 390);
    Command4 = new ActionButton(QStringLiteral("Set Reminder"), s);
    PlaceTwips(Command4, 4455, 4575, 1635, 390);
    Command5 = new ActionButton(QStringLiteral("Clear"), s);
    PlaceTwips(Command5, 6450, 4575, 1635, 390);

    // Starts with the record browser hidden, so only the listing shows.
    t4t5v2();
}

void Cal::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuExit = bar->addAction(QStringLiteral("Exit"));
    QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
    mnupurgsort = tools->addAction(QStringLiteral("Purge Old Reminders"));
    tools->addSeparator();
    mnuConfig = tools->addAction(QStringLiteral("Configuration Options"));
    tools->addSeparator();
    // The file menu is given state_ and adds its own entries to the Tools menu.
    calendarFiles = new CalendarFileMenu(state_, this);
    calendarFiles->AddTo(tools);
    tools->addSeparator();
    mnuHolidays = tools->addAction(QStringLiteral("Holidays and Observances"));
    mnuMonthly = bar->addAction(QStringLiteral("Monthly"));
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    mnuContents = help->addAction(QStringLiteral("Contents..."));
    mnuTips = help->addAction(QStringLiteral("Tips"));
    help->addSeparator();
    mnuAbout = help->addAction(QStringLiteral("About"));
    // These windows come later; until then their entries are shown but cannot be chosen.
    for (QAction* later : {mnuMonthly, mnuContents, mnuTips, mnuAbout}) later->setEnabled(false);
}

void Cal::ConnectControls() {
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnupurgsort, &QAction::triggered, this, &Cal::mnupurgsort_Click);
    connect(mnuConfig, &QAction::triggered, this, &Cal::mnuConfig_Click);
    connect(mnuHolidays, &QAction::triggered, this, &Cal::mnuHolidays_Click);
    // After an import the table may have grown. The browser bar is sized to the new count and
    // returned to row 1, and the grid is refilled so the new lines mark their days.
    connect(calendarFiles, &CalendarFileMenu::RemindersImported, this, [this] {
        VScroll2->setMax(std::max(1, state_.store.recordCount()));
        VScroll2->setValue(1);
        const Selection& sel = state_.selection;
        Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    });
    for (int i = 0; i < 37; ++i) {
        // Each cell's index is captured by value, so one handler serves all 37 cells.
        connect(Label1[i], &ClickLabel::Click, this, [this, i] { Label1_Click(i); });
        connect(Label1[i], &ClickLabel::DblClick, this, [this, i] { Label1_DblClick(i); });
    }
    for (int i = 0; i < 12; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Command6, &ActionButton::Click, this, &Cal::Command6_Click);
    connect(Command7, &ActionButton::Click, this, &Cal::Command7_Click);
    connect(Command2, &ActionButton::Click, this, &Cal::Command2_Click);
    // Pressing Enter in the search box does the same as the Go button.
    connect(Text2, &LineBox::EnterPressed, this, &Cal::Command2_Click);
    connect(Text2, &LineBox::MouseDown, this, &Cal::Text2_MouseDown);
    connect(VScroll2, &ScrollBar::Change, this, &Cal::VScroll2_Change);
    connect(VScroll2, &ScrollBar::Scroll, this, &Cal::VScroll2_Scroll);
    connect(Text5, &TextBox::Change, this, &Cal::Text5_Change);
    connect(Combo1, &ComboBox::Click, this, &Cal::Combo1_Click);
    connect(Combo1, &ComboBox::DropDown, this, &Cal::Combo1_DropDown);
    connect(HScroll1, &ScrollBar::Change, this, &Cal::HScroll1_Change);
    connect(HScroll3, &ScrollBar::Change, this, &Cal::HScroll3_Change);
    connect(HScroll4, &ScrollBar::Change, this, &Cal::HScroll4_Change);
    connect(Command3, &TwoStateButton::Click, this, &Cal::Command3_Click);
    connect(Command4, &ActionButton::Click, this, &Cal::Command4_Click);
    connect(Command5, &ActionButton::Click, this, &Cal::Command5_Click);
}

void Cal::ShowToday() {
    {
        // Filling the list must not pick a type: the first item added would be selected.
        QSignalBlocker quiet(Combo1);
        Combo1->clear();
        for (const char* item : {"One day only", "Daily for X days", "Weekly for X weeks",
                                 "Monthly for X months", "Bi-Monthly for X months",
                                 "Quarterly for X quarters", "Semi-Annually for X \xc2\xbd years",
                                 "Annually for X years", "More reminder options..."})
            Combo1->addItem(QString::fromUtf8(item));
    }
    Combo1->clearSelection(QStringLiteral("        Select Reminder Type"));
    Selection& sel = state_.selection;
    // No cell is picked yet, so the first Label1_Click does not repaint a stale cell.
    sel.SelectedCell = -1;
    ApplyUserFont();
    viewchange_cal();
    // Command1_Click below fills the grid again, after colouring the month buttons and marking the
    // shown month.
    Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    Command1_Click(sel.SelectedMonth - 1);
    t4t5v2();
    // Kept at least 1 so the bar has a valid range when the table is empty.
    VScroll2->setMax(std::max(1, state_.store.recordCount()));
    // Starts outside edit mode.
    Command3->setPressed(false);
}

void Cal::t4t5v2() {
    Text4->hide();
    Text5->hide();
    VScroll2->hide();
}

void Cal::Combo1_DropDown() {
    // Show every type without a scroll bar when the rows fit below the list.
    Combo1->setMaxVisibleItems(std::max(Combo1->count(), 1));
}

bool Cal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Coordinates are relative to the surface.
        Form_MouseDown(mouse->position().toPoint().x(), mouse->position().toPoint().y());
    }
    // The press is not consumed here; the result comes from the base class.
    return QMainWindow::eventFilter(watched, event);
}

// The hidden exit corner, left of the controls and below the lowest buttons.
void Cal::Form_MouseDown(int x, int y) {
    if (x < 31 && y > 331) close();
}

bool Cal::ReportWrite(const WriteResult& result) {
    // Hands the result to the free function, with this window's services and this window as the
    // message parent.
    return vestrino::ReportWrite(state_.services, this, result);
}

}  // namespace vestrino

/*
 * Builds the month window's controls at fixed twip positions, adds the menus, places the window on
 * screen, handles Escape and reuses an open window. The constructor creates the surface first so
 * every control has a parent, then the controls and menus, and only then connects the bars and
 * actions. It applies the appearance before ShowMonth, which sets both bars with their signals
 * blocked and fills the boxes, so the line counts that grey a box are taken with the fonts in
 * place. Closing deletes the window, so OpenMonthly builds a new one next time.
 */
#include "monthly/ui/monthly_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>

#include "platform/controls.h"
#include "platform/help_key.h"

namespace vestrino {
namespace {

// The client area below the menu bar, in twips.
constexpr int kAreaWidth = 14280;
constexpr int kAreaHeight = 9990;

// Left edges of the seven box columns and top edges of the six box rows; box i sits in column i %
// 7 and row i / 7, so box 16 lands at 4125, 3570 and the two boxes of the last row fall under
// Sunday and Monday.
constexpr int kBoxColumns[7] = {140, 2130, 4125, 6120, 8115, 10110, 12105};
constexpr int kBoxRows[6] = {480, 2025, 3570, 5115, 6660, 8205};
constexpr int kHeadingColumns[7] = {135, 2130, 4140, 6135, 8130, 10140, 12135};
const char* const kWeekdayCaptions[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
const char* const kOverflowHint =
    "Click on days with gray background and use arrow keys to display hidden text";
// A box's text sits this close to its border, so that seven lines fit in it.
constexpr qreal kBoxTextMargin = 1;

// The weekday headings' face and the newer name of the boxes' face, bold at `points`.
QFont NamedBoldFont(const QString& name, double points) {
    // The family is set after the design font is made, so the rest of that font stays and only the
    // face changes.
    QFont font = DesignFont(points);
    font.setFamily(name);
    return font;
}

QLabel* NamedLabel(QWidget* parent, const QString& caption, const QString& objectName) {
    // Every label is centred horizontally and starts with the 12-point design font; callers may
    // set another font over it.
    QLabel* label = NewLabel(parent, caption, Qt::AlignHCenter);
    label->setObjectName(objectName);
    label->setFont(DesignFont(12));
    return label;
}

}  // namespace

MonthlyWindow::MonthlyWindow(const ReminderStore& store, const Settings& settings,
                             const AppearanceState& appearance, Services& services,
                             const MonthlyStart& start, QWidget* owner)
    : QMainWindow(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                             Qt::WindowCloseButtonHint),
      store_(store),
      settings_(settings),
      appearance_(appearance),
      services_(services),
      start_(start) {
    setObjectName(QStringLiteral("Monthly"));
    GiveHelpKey(this, QStringLiteral("monthly"));
    // The window is deleted when it closes, so each opening builds it anew from `start`.
    setAttribute(Qt::WA_DeleteOnClose);
    if (owner != nullptr) setWindowIcon(owner->windowIcon());
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("MonthlySurface"));
    setCentralWidget(surface_);
    BuildControls();
    BuildMenus();

    // These slots run only for the user's steps, because ShowMonth blocks the bars' signals while
    // it sets their values.
    connect(monthBar, &ScrollBar::Change, this, &MonthlyWindow::MonthBarChanged);
    connect(yearBar, &ScrollBar::Change, this, &MonthlyWindow::YearBarChanged);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(printAction, &QAction::triggered, this, &MonthlyWindow::PrintMonth);

    // The window never shrinks below its designed size; maximised, the controls stay put.
    surface_->setMinimumSize(Twips(kAreaWidth), Twips(kAreaHeight));
    resize(minimumSizeHint());
    PlaceOnScreen();

    ApplyAppearance();
    ShowMonth(start.month, start.year);
    monthBar->setFocus();
}

void MonthlyWindow::BuildControls() {
    QWidget* s = surface_;
    for (int i = 0; i < 7; ++i) {
        QLabel* heading = NamedLabel(s, QString::fromLatin1(kWeekdayCaptions[i]),
                                     QStringLiteral("Label2(%1)").arg(i));
        heading->setFont(NamedBoldFont(QStringLiteral("Arial"), 12));
        PlaceTwips(heading, kHeadingColumns[i], 120, 1995, 345);
        weekdayHeadings[static_cast<size_t>(i)] = heading;
    }

    for (int i = 0; i < kMonthBoxes; ++i) {
        auto* box = new QTextEdit(s);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAcceptRichText(false);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(kBoxTextMargin);
        // The Sunday to Tuesday columns were drawn with the newer name of the same face.
        const bool newerFace = i % 7 <= 2;
        box->setFont(newerFace ? NamedBoldFont(QStringLiteral("Microsoft Sans Serif"), 8.25)
                               : DesignFont(8.25));
        // Box 0 starts at 130 rather than its column's 140; every other box takes its column's
        // left edge.
        const int left = i == 0 ? 130 : kBoxColumns[i % 7];
        PlaceTwips(box, left, kBoxRows[i / 7], 2000, 1542);
        box->hide();
        dayBoxes[static_cast<size_t>(i)] = box;
    }

    monthLabel = NamedLabel(s, QStringLiteral("Month"), QStringLiteral("Label1"));
    PlaceTwips(monthLabel, 5655, 8760, 1335, 315);
    yearLabel = NamedLabel(s, QStringLiteral("Year"), QStringLiteral("Label3"));
    PlaceTwips(yearLabel, 7515, 8760, 975, 315);

    monthBar = new ScrollBar(Qt::Horizontal, s);
    monthBar->setObjectName(QStringLiteral("HScroll1"));
    monthBar->setRange(0, 13);  // 0 and 13 step into the year before and after
    monthBar->setValue(12);
    PlaceTwips(monthBar, 5955, 9180, 735, 255);
    yearBar = new ScrollBar(Qt::Horizontal, s);
    yearBar->setObjectName(QStringLiteral("HScroll2"));
    // Every year the reminder file can hold, and the year opened on should the main window
    // have gone beyond them.
    yearBar->setRange(std::min(FirstViewYear(), start_.year),
                      std::max(LastViewYear(), start_.year));
    PlaceTwips(yearBar, 7635, 9180, 735, 255);
    // A click or a page step moves a bar by one, so each change is one month or one year; both
    // bars take the focus by Tab or by click.
    for (ScrollBar* bar : {monthBar, yearBar}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::StrongFocus);
    }

    // The hint wraps inside its 3525-twip width, and ApplyAppearance lets it grow taller than 900
    // twips to hold the wrapped text.
    overflowHint = NamedLabel(s, QString::fromLatin1(kOverflowHint), QStringLiteral("Label4"));
    overflowHint->setWordWrap(true);
    PlaceTwips(overflowHint, 10110, 8700, 3525, 900);
    overflowHint->hide();

    // Tab runs from the bars through the day boxes.
    QWidget::setTabOrder(monthBar, yearBar);
    // Each box is chained after the one before, from box 0 to box 36; Tab passes over the hidden
    // boxes.
    QWidget* previous = yearBar;
    for (QTextEdit* box : dayBoxes) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

void MonthlyWindow::BuildMenus() {
    exitAction = menuBar()->addAction(QStringLiteral("Exit"));
    exitAction->setObjectName(QStringLiteral("mnuexit"));
    printAction = menuBar()->addAction(QStringLiteral("Print"));
    printAction->setObjectName(QStringLiteral("mnuprint"));
    printAction->setShortcut(QKeySequence::Print);
}

void MonthlyWindow::keyPressEvent(QKeyEvent* event) {
    // A key no control used: Escape closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Every other key, and Escape with any modifier, goes on to the main window's own handling.
    QMainWindow::keyPressEvent(event);
}

// Centred across the screen and a little above its middle; never off its top left.
void MonthlyWindow::PlaceOnScreen() {
    // The owner's screen when there is an owner, else the primary screen; with neither, the window
    // keeps the position Qt gave it.
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    // The window's height is taken 4 percent larger before halving: on a 1000-pixel-high area a
    // 600-pixel window gets a top of 500 - 312 = 188 instead of 200.
    const int top = static_cast<int>(area.height() / 2.0 - size.height() / 2.0 * 1.04);
    const int left = (area.width() - size.width()) / 2;
    move(area.x() + std::max(0, left), area.y() + std::max(0, top));
}

MonthlyWindow* OpenMonthly(const ReminderStore& store, const Settings& settings,
                           const AppearanceState& appearance, Services& services,
                           const MonthlyStart& start, QWidget* owner) {
    // Only a window whose parent is `owner` itself is found; with no owner, a new window is always
    // made.
    auto* open = owner != nullptr
                     ? owner->findChild<MonthlyWindow*>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
    if (open == nullptr)
        open = new MonthlyWindow(store, settings, appearance, services, start, owner);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

}  // namespace vestrino

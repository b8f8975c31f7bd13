/*
 * Builds and paints the main window's month grid, and turns clicks and grid keys into signals for
 * the main window. ShowMonth works the grid out again from the reminder table, repaints every cell
 * and returns the cell to pick. The caller then passes that cell to MarkPicked, and later gives
 * the old cell back to PaintCell. ShowMonth and MarkPicked set picked_, shownMonth_ and
 * shownYear_, which the painting and focus-frame code read, so ShowMonth must come first. Keys
 * reach GridKey through the event filter on the grid frame, which also redraws the focus frame as
 * the focus comes and goes.
 */
#include "calendar/ui/month_panel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>

#include "calendar/ui/day_colours.h"
#include "platform/colors.h"
#include "platform/locale_names.h"
#include "store/day_number.h"
#include "store/settings.h"

namespace vestrino {

namespace {
const char* const kMonthCaptions[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdayCaptions[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// What a screen reader says for a day: its full date and whether it has reminders.
QString CellName(const GridCell& cell, int month, int year) {
    QString name = LongDateText(DayNumber(year, month, cell.day));
    name += cell.marked ? QStringLiteral(", has reminders") : QStringLiteral(", no reminders");
    return name;
}

}  // namespace

MonthPanel::MonthPanel(QWidget* s, const Settings& settings) : QObject(s), settings_(settings) {
    gridFrame = new QFrame(s);
    gridFrame->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(gridFrame, 465, 930, 3420, 2310);
    // StrongFocus lets the frame take the focus by Tab and by click, so the arrow and Page keys
    // reach GridKey through the filter installed below.
    gridFrame->setFocusPolicy(Qt::StrongFocus);
    gridFrame->setAccessibleName(QStringLiteral("Month grid"));
    gridFrame->installEventFilter(this);
    for (int i = 0; i < 7; ++i) {
        weekdayCaptions[i] =
            NewLabel(s, QString::fromLatin1(kWeekdayCaptions[i]), Qt::AlignHCenter);
        // Caption i stands at the same x as column i of the day cells (615 + 450 * i), so each
        // weekday heads its column.
        PlaceTwips(weekdayCaptions[i], 615 + 450 * i, 660, 405, 255);
    }
    // The 37 cells are laid out in rows of 7: cell i is in column i % 7 and row i / 7. Cell 8, for
    // example, is in column 1, row 1, placed at x 1065, y 1365. The last row holds only cells 35
    // and 36.
    for (int i = 0; i < 37; ++i) {
        dayCells[i] = new ClickLabel(s);
        dayCells[i]->setAlignment(Qt::AlignCenter);
        PlaceTwips(dayCells[i], 615 + 450 * (i % 7), 990 + 375 * (i / 7), 405, 315);
        // A click first moves the focus to the grid frame, so the picked cell's thick frame shows
        // and later key presses go to GridKey.
        connect(dayCells[i], &ClickLabel::Click, this, [this, i] {
            gridFrame->setFocus(Qt::MouseFocusReason);
            emit cellClicked(i);
        });
        connect(dayCells[i], &ClickLabel::DblClick, this, [this, i] { emit cellDoubleClicked(i); });
    }
    // In a group the arrow keys move the focus between the buttons.
    auto* monthGroup = new QButtonGroup(this);
    // With exclusivity off, the group does not tie the buttons' checked states together; it only
    // gathers them under ids 0 to 11.
    monthGroup->setExclusive(false);
    for (int i = 0; i < 12; ++i) {
        monthButtons[i] = new QPushButton(QString::fromLatin1(kMonthCaptions[i]), s);
        // Tab focus only: a mouse click on a month button leaves the focus where it was, for
        // example on the grid.
        monthButtons[i]->setFocusPolicy(Qt::TabFocus);
        monthButtons[i]->setAutoDefault(true);
        monthGroup->addButton(monthButtons[i], i);
        // Six buttons to a row: button i sits in column i % 6, and the first six are on the upper
        // row. Button 7 (Aug), for example, is at x 1035 on the lower row.
        PlaceTwips(monthButtons[i], 465 + 570 * (i % 6), i < 6 ? 3360 : 3675, 570, 315);
        connect(monthButtons[i], &QPushButton::clicked, this, [this, i] { emit monthClicked(i); });
    }
    previousYearButton = new ActionButton(QString(), s);
    previousYearButton->setObjectName(QStringLiteral("Command7"));
    PlaceTwips(previousYearButton, 1605, 4080, 300, 300);
    yearLabel = NewLabel(s, QStringLiteral("2007"), Qt::AlignHCenter);
    yearLabel->setObjectName(QStringLiteral("Label12"));
    PlaceTwips(yearLabel, 1905, 4080, 585, 285);
    nextYearButton = new ActionButton(QString(), s);
    nextYearButton->setObjectName(QStringLiteral("Command6"));
    PlaceTwips(nextYearButton, 2490, 4080, 300, 300);
    connect(nextYearButton, &ActionButton::Click, this, &MonthPanel::nextYearClicked);
    connect(previousYearButton, &ActionButton::Click, this, &MonthPanel::previousYearClicked);
    previousYearButton->setAccessibleName(QStringLiteral("Previous year"));
    nextYearButton->setAccessibleName(QStringLiteral("Next year"));
    ChainTabOrder();
}

// The order runs grid frame, the twelve month buttons Jan to Dec, previous year, next year; each
// setTabOrder call links the pair it is given.
void MonthPanel::ChainTabOrder() {
    QWidget* previous = gridFrame;
    for (QPushButton* button : monthButtons) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    QWidget::setTabOrder(previous, previousYearButton);
    QWidget::setTabOrder(previousYearButton, nextYearButton);
}

bool MonthPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gridFrame) {
        // Only keys that GridKey handles are swallowed; every other key and event goes on to the
        // base filter.
        if (event->type() == QEvent::KeyPress && GridKey(*static_cast<QKeyEvent*>(event)))
            return true;
        // A focus change only redraws the frame width; the event is not consumed.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) ShowFocusFrame();
    }
    return QObject::eventFilter(watched, event);
}

bool MonthPanel::GridKey(const QKeyEvent& key) {
    // Ctrl only changes what Page Up and Page Down do; the arrows, Home and Enter ignore
    // modifiers.
    const bool control = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
        case Qt::Key_Left:
            emit dayStepped(-1);
            return true;
        case Qt::Key_Right:
            emit dayStepped(1);
            return true;
        case Qt::Key_Up:
            emit dayStepped(-7);
            return true;
        case Qt::Key_Down:
            emit dayStepped(7);
            return true;
        case Qt::Key_PageUp:
            if (control)
                emit yearStepped(-1);
            else
                emit monthStepped(-1);
            return true;
        case Qt::Key_PageDown:
            if (control)
                emit yearStepped(1);
            else
                emit monthStepped(1);
            return true;
        case Qt::Key_Home:
            emit todayAsked();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit pickedDayEntered();
            return true;
        // An unhandled key returns false, so the frame's own handling still runs.
        default:
            return false;
    }
}

// The picked cell's frame is thicker while the grid has the focus.
void MonthPanel::ShowFocusFrame() {
    // Nothing is done when there is no pick, as right after ShowMonth, or when the picked index is
    // an empty cell.
    if (picked_ < 0 || grid_.cells[static_cast<size_t>(picked_)].day == 0) return;
    dayCells[static_cast<size_t>(picked_)]->setLineWidth(gridFrame->hasFocus() ? 2 : 1);
}

int MonthPanel::ShowMonth(const ReminderTable& table, int month, int year, int day, int today) {
    grid_ = FillMonthGrid(table, month, year, today);
    // picked_ is cleared before painting so ShowFocusFrame cannot reach a cell of the old month;
    // the caller marks the new pick with MarkPicked.
    picked_ = -1;
    shownMonth_ = month;
    shownYear_ = year;
    // Every cell is repainted, empty ones included, which also takes away the old pick's frame and
    // red text.
    for (int i = 0; i < kGridCells; ++i) PaintCell(i);
    return PickCell(grid_, day);
}

// An empty cell is bare; a day is white, or grey when it has lines (framed too when the grid
// frame is the same grey); past days in dark grey.
void MonthPanel::PaintCell(int index) {
    ClickLabel* label = dayCells[static_cast<size_t>(index)];
    const GridCell& cell = grid_.cells[static_cast<size_t>(index)];
    // The width goes back to 1 first, so a cell that had the focus frame loses it whether or not
    // it is framed now.
    label->setLineWidth(1);
    if (cell.day == 0) {
        // Empty cells lose their accessible name and their text, so neither a screen reader nor
        // the eye finds anything there.
        label->setAccessibleName(QString());
        label->clear();
        label->setAutoFillBackground(false);
        label->setFrameStyle(QFrame::NoFrame);
        return;
    }
    label->setText(QString::number(cell.day));
    label->setAccessibleName(CellName(cell, shownMonth_, shownYear_));
    SetBackColor(label, cell.marked ? kMarkedDayBack : kDayBack);
    const bool framed = cell.marked && settings_.shapesColor.value() == kMarkedDayBack;
    label->setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    SetTextColor(label, cell.past ? kPastDayText : settings_.userFontColor.value());
}

void MonthPanel::MarkPicked(int index) {
    ClickLabel* label = dayCells[static_cast<size_t>(index)];
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTextColor(label, kPickedText);
    // picked_ is set before ShowFocusFrame, which reads it to widen this cell's frame while the
    // grid has the focus.
    picked_ = index;
    ShowFocusFrame();
}

void MonthPanel::ColourMonthButtons(int shownIndex, int textColour) {
    // All twelve buttons get textColour, then the shown one is repainted red; shownIndex must be 0
    // to 11.
    for (QPushButton* button : monthButtons) SetTextColor(button, textColour);
    SetTextColor(monthButtons[static_cast<size_t>(shownIndex)], kPickedText);
}

}  // namespace vestrino

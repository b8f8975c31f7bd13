#include "calendar/ui/month_panel.h"

#include <QFrame>

#include "calendar/ui/day_colours.h"
#include "platform/colors.h"
#include "store/settings.h"

namespace vestrino {

namespace {
const char* const kMonthCaptions[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdayCaptions[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}  // namespace

MonthPanel::MonthPanel(QWidget* s, const Settings& settings) : QObject(s), settings_(settings) {
    gridFrame = new QFrame(s);
    gridFrame->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(gridFrame, 465, 930, 3420, 2310);
    for (int i = 0; i < 7; ++i) {
        weekdayCaptions[i] =
            NewLabel(s, QString::fromLatin1(kWeekdayCaptions[i]), Qt::AlignHCenter);
        PlaceTwips(weekdayCaptions[i], 615 + 450 * i, 660, 405, 255);
    }
    for (int i = 0; i < 37; ++i) {
        dayCells[i] = new ClickLabel(s);
        dayCells[i]->setAlignment(Qt::AlignCenter);
        PlaceTwips(dayCells[i], 615 + 450 * (i % 7), 990 + 375 * (i / 7), 405, 315);
        connect(dayCells[i], &ClickLabel::Click, this, [this, i] { emit cellClicked(i); });
        connect(dayCells[i], &ClickLabel::DblClick, this, [this, i] { emit cellDoubleClicked(i); });
    }
    for (int i = 0; i < 12; ++i) {
        monthButtons[i] = new QPushButton(QString::fromLatin1(kMonthCaptions[i]), s);
        monthButtons[i]->setFocusPolicy(Qt::NoFocus);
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
}

int MonthPanel::ShowMonth(const ReminderTable& table, int month, int year, int day, int today) {
    grid_ = FillMonthGrid(table, month, year, today);
    for (int i = 0; i < kGridCells; ++i) PaintCell(i);
    return PickCell(grid_, day);
}

// An empty cell is bare; a day is white, or grey when it has lines (framed too when the grid
// frame is the same grey); past days in dark grey.
void MonthPanel::PaintCell(int index) {
    ClickLabel* label = dayCells[static_cast<size_t>(index)];
    const GridCell& cell = grid_.cells[static_cast<size_t>(index)];
    if (cell.day == 0) {
        label->clear();
        label->setAutoFillBackground(false);
        label->setFrameStyle(QFrame::NoFrame);
        return;
    }
    label->setText(QString::number(cell.day));
    SetBackColor(label, cell.marked ? kMarkedDayBack : kDayBack);
    const bool framed = cell.marked && settings_.shapesColor.value() == kMarkedDayBack;
    label->setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    SetTextColor(label, cell.past ? kPastDayText : settings_.userFontColor.value());
}

void MonthPanel::MarkPicked(int index) {
    ClickLabel* label = dayCells[static_cast<size_t>(index)];
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTextColor(label, kPickedText);
}

void MonthPanel::ColourMonthButtons(int shownIndex, int textColour) {
    for (QPushButton* button : monthButtons) SetTextColor(button, textColour);
    SetTextColor(monthButtons[static_cast<size_t>(shownIndex)], kPickedText);
}

}  // namespace vestrino

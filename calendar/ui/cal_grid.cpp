// The month grid: filling the 37 day cells, and the month and year buttons.

#include <QFrame>

#include "appearance/colour.h"
#include "calendar/ui/cal.h"
#include "calendar/ui/cal_colours.h"
#include "platform/colors.h"

namespace vestrino {

// Colours one cell from the month shown: an empty cell is bare; a day is white, or grey when
// it has lines (framed too when the grid frame is the same grey); past days in dark grey.
void Cal::PaintCell(int index) {
    ClickLabel* label = Label1[static_cast<size_t>(index)];
    const GridCell& cell = grid_.cells[static_cast<size_t>(index)];
    if (cell.day == 0) {
        label->clear();
        label->setAutoFillBackground(false);
        label->setFrameStyle(QFrame::NoFrame);
        return;
    }
    label->setText(QString::number(cell.day));
    SetBackColor(label, cell.marked ? kMarkedDayBack : kDayBack);
    const bool framed = cell.marked && state_.settings.shapesColor.value() == kMarkedDayBack;
    label->setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    SetTextColor(label, cell.past ? kPastDayText : state_.settings.userFontColor.value());
}

void Cal::Fill_Box(int xmon, int xyear, int xday) {
    grid_ = FillMonthGrid(state_.store.table(), xmon, xyear, state_.Today);
    for (int i = 0; i < kGridCells; ++i) PaintCell(i);
    const int pick = PickCell(grid_, xday);
    if (pick >= 0) Label1_Click(pick);
}

// The month buttons in the contrast colour of the shapes, the month shown in red.
void Cal::ColourMonthButtons(int index) {
    const int shapesText =
        static_cast<int>(textcontrast(static_cast<Colour>(state_.settings.shapesColor.value())));
    state_.appearance.ShapesTextColor = shapesText;
    for (QPushButton* button : Command1) SetTextColor(button, shapesText);
    if (index >= 0 && index < 12) SetTextColor(Command1[static_cast<size_t>(index)], kPickedText);
}

void Cal::Command1_Click(int index) {
    ColourMonthButtons(index);
    state_.selection.SelectedMonth = index + 1;
    Selection& sel = state_.selection;
    Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    t4t5v2();
}

// The year buttons keep the red month button and leave the record browser as it is.
void Cal::Command6_Click() {
    Selection& sel = state_.selection;
    ++sel.SelectedYear;
    Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

void Cal::Command7_Click() {
    Selection& sel = state_.selection;
    --sel.SelectedYear;
    Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

}  // namespace vestrino

// The main window's side of the holiday window: opening it and showing what it saved.

#include "calendar/ui/cal.h"
#include "holidays/ui/holidays_window.h"

namespace vestrino {

void Cal::mnuHolidays_Click() {
    if (!holidaysWindow_) {
        holidaysWindow_ =
            new HolidaysWindow(state_.store, state_.selection, state_.settings, state_.appearance,
                               state_.services, state_.Today, this);
        connect(holidaysWindow_, &HolidaysWindow::saved, this, &Cal::HolidaysSaved);
    }
    holidaysWindow_->show();
    holidaysWindow_->raise();
    holidaysWindow_->activateWindow();
}

void Cal::HolidaysSaved() {
    ResetRecordBrowser();
    const Selection& sel = state_.selection;
    Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

}  // namespace vestrino

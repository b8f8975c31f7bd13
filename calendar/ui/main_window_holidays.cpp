// The main window's side of the holiday window: opening it and showing what it saved.

#include "calendar/ui/main_window.h"
#include "holidays/ui/holidays_window.h"

namespace vestrino {

void MainWindow::OpenHolidays() {
    if (!holidaysWindow) {
        holidaysWindow = new HolidaysWindow(state_.store, state_.selection, state_.settings,
                                            state_.appearance, state_.services, state_.today, this);
        connect(holidaysWindow, &HolidaysWindow::saved, this, &MainWindow::HolidaysSaved);
    }
    holidaysWindow->show();
    holidaysWindow->raise();
    holidaysWindow->activateWindow();
}

void MainWindow::HolidaysSaved() {
    ResetRecordBrowser();
    const Selection& sel = state_.selection;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

}  // namespace vestrino

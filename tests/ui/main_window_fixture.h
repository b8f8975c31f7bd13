#pragma once
// The real main window, started offscreen on a data file of the test's own, with a fixed
// today, plus readers for the colours a user sees.

#include <gtest/gtest.h>

#include <QFrame>
#include <memory>
#include <string>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "platform/colors.h"
#include "store/day_number.h"
#include "test_services.h"
#include "tests/common/data_line.h"

namespace vestrino::testing {

inline int TextColorOf(const QWidget* widget) {
    return ToVbColor(widget->palette().color(QPalette::WindowText));
}

class MainWindowTest : public ::testing::Test {
  protected:
    // 15 March 2007, a Thursday.
    static constexpr int kToday = 39156;

    void Start(const std::string& data, int today = kToday) {
        services.today = today;
        folder.write("vestrino.dat", data);
        startup = std::make_unique<Startup>(folder.path(), services);
        ASSERT_TRUE(startup->Run({}));
        startup->FinishStartup();  // as once the window is on screen
        cal = startup->mainWindow();
        state = &startup->state();
    }

    // Picks `day` of the month shown, as a click on its cell.
    void PickDay(int day) { cal->SelectCell(cal->monthGrid().firstCell + day - 1); }
    ClickLabel* CellOfDay(int day) const {
        return cal->month->dayCells[static_cast<size_t>(cal->monthGrid().firstCell + day - 1)];
    }
    // The cell's background colour, or -1 when it is transparent.
    static int BackOf(const QLabel* cell) {
        if (!cell->autoFillBackground()) return -1;
        return ToVbColor(cell->palette().color(QPalette::Window));
    }
    static bool Framed(const QLabel* cell) { return cell->frameShape() == QFrame::Box; }

    TestServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
    MainWindow* cal = nullptr;
    ProgramState* state = nullptr;
};

}  // namespace vestrino::testing

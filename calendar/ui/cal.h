#pragma once
// The main window: the month grid, the day listing and record browser, the search box and
// the entry panel. Its handlers keep the names of the controls and events they answer; they
// are implemented in one file per concern (start-up and layout, grid, listing, search, entry,
// edit and delete, appearance).

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "calendar/month_grid.h"
#include "calendar/search.h"
#include "calendar/ui/main_window_state.h"
#include "platform/controls.h"

class QAction;
class QFrame;
class QLabel;

namespace vestrino {

class CalendarFileMenu;
class Datetype;
class HolidaysWindow;
class SkinSurface;

class Cal : public QMainWindow {
    Q_OBJECT
public:
    explicit Cal(const MainWindowState& state, QWidget* parent = nullptr);

    // Start-up steps after the reminders are loaded: the type list, fonts, appearance, today's
    // month with today picked.
    void ShowToday();

    // Shows a message box for a failed save; true when the write went through.
    bool ReportWrite(const WriteResult& result);

    // ---- grid (Fill_Box and the month and year buttons)
    void Fill_Box(int xmon, int xyear, int xday);
    void Command1_Click(int index);
    void Command6_Click();
    void Command7_Click();
    // The month shown: which cells hold a day, which of those have lines, which are past.
    const MonthGrid& monthGrid() const { return grid_; }

private:
    void PaintCell(int index);
    MonthGrid grid_;

public:
    // ---- day listing and record browser
    void Label1_Click(int index);
    void VScroll2_Change();
    void VScroll2_Scroll();
    void Text5_Change();
    void ApplyEditMode();
    void ClearRecordView();
    void ResetRecordBrowser();
    void ResetReminderEntry();
    void t4t5v2();
    // ---- search
    void Command2_Click();
    void Text2_MouseDown();

private:
    ReminderSearch search_;  // the last hit, kept for the run

public:
    // ---- entry panel and new reminders
    void Label1_DblClick(int index);
    void Combo1_Click();
    void Combo1_DropDown();
    void HScroll1_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void Command4_Click();
    // ---- edit, delete and purge
    void Command3_Click();
    void Command5_Click();
    void mnupurgsort_Click();
    // "Save Changes": Command4 pressed while in edit mode.
    void SaveEdit();
    // ---- appearance
    void viewchange_cal();
    void colorformat_cal();
    void autocontrast_cal();
    void ApplyUserFont();
    // The skin's picture and grid backdrop behind the controls; made on first use.
    SkinSurface& skinSurface();
    SkinSurface* skinSurface_ = nullptr;
    QPointer<Datetype> DatetypeWindow;  // the configuration window while it is open
    // ---- menus
    void mnuConfig_Click();
    // Opens the holiday window, or brings the open one forward.
    void mnuHolidays_Click();
    // After the holiday window saved: the current year's month and a reset record browser.
    void HolidaysSaved();
    QPointer<HolidaysWindow> holidaysWindow_;

    // Controls, with their designer names.
    QFrame* Shape1;
    std::array<QLabel*, 7> Label2;
    std::array<ClickLabel*, 37> Label1;
    std::array<QPushButton*, 12> Command1;
    ActionButton* Command7;
    QLabel* Label12;
    ActionButton* Command6;
    QLabel* Text3;
    LineBox* Text2;
    ActionButton* Command2;
    QLabel* Label4;
    TextBox* Text1;
    LineBox* Text4;
    TextBox* Text5;
    ScrollBar* VScroll2;
    ComboBox* Combo1;
    QLabel* Label6;
    ScrollBar* HScroll1;
    QLabel* Label7;
    QLabel* Label9;
    ScrollBar* HScroll3;
    QLabel* Label5;
    QLabel* Label11;
    ScrollBar* HScroll4;
    QLabel* Label10;
    TwoStateButton* Command3;
    ActionButton* Command4;
    ActionButton* Command5;

    QAction* mnuExit;
    QAction* mnupurgsort;
    QAction* mnuConfig;
    QAction* mnuHolidays;
    QAction* mnuMonthly;
    QAction* mnuContents;
    QAction* mnuTips;
    QAction* mnuAbout;
    CalendarFileMenu* calendarFiles;  // Tools > export to and import from calendar files

    QWidget* surface() const { return surface_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectControls();
    void Form_MouseDown(int x, int y);
    void NewReminder();
    void DeleteRecord();

    MainWindowState state_;
    QWidget* surface_;
    QPixmap picture_;
};

}  // namespace vestrino

#pragma once
// The main window. It owns four panels, each with its own controls: the month grid
// (MonthPanel), the search box (SearchPanel), the record browser with "Edit or Delete"
// (RecordBrowserPanel) and the entry panel (EntryPanel); and the text area on the right
// that lists the picked day and takes a new reminder's text. The panels tell the window what
// happened by signals; the window answers by reading and changing the program's state and
// telling the panels what to show. Its procedures live in one file per concern: this one's
// .cpp (building, menus, start), _month (grid and listing), _entry (new reminders), _edit
// (edit mode, edit, delete, purge), _appearance and _backups.

#include <QMainWindow>
#include <QPointer>

#include "appearance/ui/appearance.h"
#include "calendar/ui/main_window_state.h"
#include "calendar/ui/month_panel.h"
#include "calendar/ui/record_browser_panel.h"
#include "calendar/ui/search_panel.h"
#include "scheduling/ui/entry_panel.h"

class QAction;
class QLabel;

namespace vestrino {

class CalendarFileMenu;
class ConfigurationWindow;
class HolidaysWindow;
class RestoreBackupWindow;
class SkinSurface;
struct WriteResult;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const MainWindowState& state, QWidget* parent = nullptr);

    // Start-up steps after the reminders are loaded: the type list, fonts, appearance, today's
    // month with today picked.
    void ShowToday();
    // Shows a message box for a failed save; true when the write went through.
    bool ReportWrite(const WriteResult& result);

    // ---- month grid and listing (main_window_month.cpp)
    // Shows `month` of `year` and picks `day` in it (or the nearest day the month has).
    void ShowMonth(int month, int year, int day);
    void PickMonth(int index);
    void NextYear();
    void PreviousYear();
    // Picks the day of a cell and lists its lines.
    void SelectCell(int index);
    // Keys on the grid: the picked day moved by `days` (into the next or previous month when
    // it runs past the end), or the month stepped with the day kept where the month has it.
    void StepPickedDay(int days);
    void StepMonth(int months);
    // The month shown: which cells hold a day, which of those have lines, which are past.
    const MonthGrid& monthGrid() const { return month->grid(); }

    // ---- new reminders (main_window_entry.cpp)
    // A double click on a day: the entry panel opens for a reminder starting on it.
    void StartReminder(int index);
    // "Set Reminder", or "Save Changes" in edit mode.
    void SetOrSave();

    // ---- edit mode, edit, delete, purge (main_window_edit.cpp)
    // Switches the right side between the browser (edit mode) and the listing.
    void ApplyEditMode();
    void ToggleEditMode();
    void ClearRecordView();
    void ResetRecordBrowser();
    void ResetReminderEntry();
    // "Save Changes": setButton pressed while in edit mode.
    void SaveEdit();
    // "Clear", or "Delete Record" in edit mode.
    void ClearOrDelete();
    void PurgeOldLines();

    // ---- appearance (main_window_appearance.cpp)
    // Skin, colours, contrast and the placement that follows the font.
    void ApplyAppearance();
    void ApplyColours();
    void ApplyContrast();
    void ApplyUserFont();
    // The font or the colours changed: the whole look is applied again at the next paint.
    void AppearanceChanged();
    void ApplyWholeLook();
    // The skin's picture and grid backdrop behind the controls; made on first use.
    SkinSurface& skinSurface();

    // ---- other windows
    void OpenConfiguration();
    QPointer<ConfigurationWindow> configurationWindow;  // the configuration window while it is open
    // Opens the holiday window, or brings the open one forward (main_window_holidays.cpp).
    void OpenHolidays();
    // After the holiday window saved: the current year's month and a reset record browser.
    void HolidaysSaved();
    QPointer<HolidaysWindow> holidaysWindow;
    // Tools, "Restore from Backup..." (main_window_backups.cpp).
    void OpenRestoreBackup();
    // After a restore: the reloaded reminders shown from a reset browser.
    void BackupRestored();
    QPointer<RestoreBackupWindow> restoreWindow;  // while it is open

    MonthPanel* month;
    SearchPanel* search;
    RecordBrowserPanel* browser;
    EntryPanel* entry;
    QLabel* textTitle;  // above the text area
    TextBox* dayText;   // the picked day's lines, or a new reminder's text

    QAction* exitAction;
    QAction* purgeAction;
    QAction* restoreAction;
    QAction* configurationAction;
    QAction* holidaysAction;
    CalendarFileMenu* calendarFiles;  // Tools > export to and import from calendar files
    QAction* monthlyAction;
    QAction* contentsAction;
    QAction* tipsAction;
    QAction* aboutAction;

    QWidget* surface() const { return surface_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void ConnectPanels();
    void GroupByAppearance();
    void ExitCornerPressed(int x, int y);
    void ShowFoundDay(int dayNumber);
    void OpenCustomCycle();
    void NewReminder();
    void DeleteRecord();
    void HideRecordBrowser();
    void AskForText(TextBox* box);
    // Shows why and returns true when `text` holds characters the reminder file cannot hold.
    bool RefuseUnstorableText(const QString& text);
    // Lists the picked day again from the table.
    void ListPickedDay();
    void ColourListing();

    MainWindowState state_;
    QWidget* surface_;
    SkinSurface* skinSurface_ = nullptr;
    AppearanceRoles roles_;  // the controls by the role their look follows
    bool appearanceStale_ = false;
};

}  // namespace vestrino

#pragma once
// The entry panel of the main window: the reminder type list, its three count rows and the
// "Set Reminder" and "Clear" buttons (which the main window turns into "Save Changes" and
// "Delete Record" in edit mode). What the rows mean depends on the type; their captions say
// it, and ReadRequest hands the counts to the core by their meaning.

#include <QObject>

#include "platform/controls.h"

class QLabel;

namespace vestrino {

struct ReminderRequest;
struct Settings;

class EntryPanel : public QObject {
    Q_OBJECT
  public:
    // `settings` give the default number of preview days.
    EntryPanel(QWidget* surface, const Settings& settings);

    // Fills the type list, with none chosen and the first prompt showing.
    void FillTypes();
    // No type chosen, the resting prompt showing.
    void RestTypeList();
    // The three rows empty and their bars hidden.
    void ClearRows();
    // Row 1 empty and its bar hidden; the other rows stay as they are.
    void ClearFirstRow();
    // The buttons and the type list for edit mode ("Save Changes", "Delete Record", no type
    // to choose) or for new reminders ("Set Reminder" greyed until a day is opened, "Clear").
    void ShowEditMode(bool editing);
    // Shows the rows of the chosen type with their starting values.
    void ShowTypeRows();
    // Show every type without a scroll bar when the rows fit below the list.
    void FitTypeList();
    // The chosen type and the counts of its rows.
    void ReadRequest(ReminderRequest& request) const;

    ComboBox* typeList;
    // Row 1: occurrences ("# of weeks" ...), or preview days for "One day only" and days for
    // "Daily".
    QLabel* countCaption;
    ScrollBar* countBar;
    QLabel* countValue;
    // Row 2: consecutive days, or preview days for "Daily".
    QLabel* daysCaption;
    ScrollBar* daysBar;
    QLabel* daysValue;
    // Row 3: preview days, for weekly to annually.
    QLabel* previewCaption;
    ScrollBar* previewDaysBar;
    QLabel* previewValue;
    ActionButton* setButton;
    ActionButton* clearButton;

  signals:
    void setClicked();
    void clearClicked();
    // "More reminder options..." was chosen: the custom cycle window should show.
    void customCycleChosen();

  private:
    void ShowCommonRows(int type, int previewDays);
    void ShowCycleRows(int type);

    const Settings& settings_;
};

}  // namespace vestrino

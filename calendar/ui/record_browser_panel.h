#pragma once
// The record browser of the main window: the "Edit or Delete" button, and in edit mode a
// scroll bar over the rows of the table with the date line and the text of the row it stands
// on. The row and its text, as typed, go to the selection for the save and the delete.

#include <QObject>

#include "platform/controls.h"

namespace vestrino {

class ReminderStore;
struct Selection;
struct Settings;

class RecordBrowserPanel : public QObject {
    Q_OBJECT
  public:
    RecordBrowserPanel(QWidget* surface, const ReminderStore& store, const Settings& settings,
                       Selection& selection);

    // Shows the bar and the boxes on row 1, the text open for changes.
    void Open();
    void Hide();
    // Hidden, with both boxes emptied.
    void Clear();
    // The bar's range follows the table; it stands on row 1 again.
    void ResetBar();
    // Shows the row the bar stands on.
    void ShowRow();

    LineBox* browserDateBox;
    TextBox* browserTextBox;
    ScrollBar* browserBar;
    TwoStateButton* editButton;

  signals:
    // "Edit or Delete" went down or up, by a click or from code.
    void editToggled();

  private:
    void BarChanged();
    void TextChanged();

    const ReminderStore& store_;
    const Settings& settings_;
    Selection& selection_;
};

}  // namespace vestrino

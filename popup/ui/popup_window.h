#pragma once
// The start-up reminder pop-up: the late and today's lines one at a time, with Next and
// Delete. Every way out ends the pop-up run; the window only says so through ended(), and
// the program's start ends the event loop on it.

#include <QPixmap>
#include <QWidget>
#include <vector>

#include "popup/due_list.h"
#include "store/data_files.h"

class QLabel;
class QPushButton;

namespace vestrino {

class ReminderStore;
class Services;
class TextBox;
struct Settings;

class PopupWindow : public QWidget {
    Q_OBJECT
  public:
    // The pop-up reads and changes the reminders and the settings; `today` is fixed for the run.
    PopupWindow(ReminderStore& store, Settings& settings, Services& services, int today,
                QWidget* parent = nullptr);

    // The start sequence: appearance, the run count, the settings rewrite, the due list and
    // the first line. Ends the run (without the window being shown) when there is no data,
    // when this start-up is past the day's showings, or when nothing is due.
    void Start();
    // The user was told at start-up that the data folder cannot take saves.
    void SetSavesWarned(bool warned) { savesWarned_ = warned; }
    // Shows the next line of the due list, or ends the run after the last.
    void ShowNext();
    void Next();
    void NextKeyPressed(int keyAscii);
    void DeleteShown();
    // The close box.
    void CloseBoxPressed();
    void ApplyAppearance();
    void ApplyColours();

    // True once the run has ended; the window is hidden then.
    bool finished() const { return finished_; }
    const std::vector<DueEntry>& dueList() const { return dueList_; }
    int dueIndex() const { return dueIndex_; }
    const QPixmap& picture() const { return picture_; }

    QLabel* headingLabel;
    TextBox* textBox;
    QPushButton* nextButton;    // Next
    QPushButton* deleteButton;  // Delete

  signals:
    void ended();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void End();
    void ApplyUserFont();

    ReminderStore& store_;
    Settings& settings_;
    Services& services_;
    const int today_;
    std::vector<DueEntry> dueList_;
    int dueIndex_ = 0;
    QPixmap picture_;
    bool finished_ = false;
    bool pausing_ = false;  // the second after a deletion: Next and Delete wait
    bool savesWarned_ = false;
};

}  // namespace vestrino

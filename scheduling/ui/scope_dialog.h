#pragma once
// The scope dialog of edit and delete: All, One, Current Set or Cancel.

#include <QDialog>

#include "platform/services.h"
#include "scheduling/dialog_answer.h"

class QLabel;
class QPushButton;

namespace vestrino {

class ScopeDialog : public QDialog {
    Q_OBJECT
  public:
    ScopeDialog(const ScopeQuestion& question, QWidget* parent);
    DialogAnswer answer() const { return answer_; }

    QPushButton* allButton;         // All
    QPushButton* oneButton;         // One
    QPushButton* currentSetButton;  // Current Set
    QPushButton* cancelButton;      // Cancel
    QLabel* questionLabel;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Answer(DialogAnswer answer);
    // A close by the window manager leaves the answer at Cancel.
    DialogAnswer answer_ = DialogAnswer::Cancel;
};

}  // namespace vestrino

#pragma once
// The scope dialog of edit and delete: All, One, Current Set or Cancel.

#include <QDialog>

#include "platform/services.h"
#include "scheduling/dialog_answer.h"

class QLabel;
class QPushButton;

namespace vestrino {

class MsgBx : public QDialog {
    Q_OBJECT
public:
    MsgBx(const ScopeQuestion& question, QWidget* parent);
    DialogAnswer answer() const { return answer_; }

    QPushButton* Command1;  // All
    QPushButton* Command2;  // One
    QPushButton* Command4;  // Current Set
    QPushButton* Command3;  // Cancel
    QLabel* Label1;

private:
    void Answer(DialogAnswer answer);
    // A close by the window manager leaves the answer at Cancel.
    DialogAnswer answer_ = DialogAnswer::Cancel;
};

}  // namespace vestrino

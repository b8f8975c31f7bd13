/*
 * Shows a modal, fixed-size question with four answer buttons, and each button stores its
 * DialogAnswer and accepts the dialog. Services::AskScope creates the dialog on the stack, runs it
 * with exec and returns the stored answer as an int. The Current Set button is enabled only when
 * the question asks for it.
 */
#include "scheduling/ui/msg_bx.h"

#include <QLabel>
#include <QPushButton>

#include "platform/controls.h"

namespace vestrino {

MsgBx::MsgBx(const ScopeQuestion& question, QWidget* parent) : QDialog(parent) {
    // These flags give a title bar without window buttons of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(question.caption);
    setFixedSize(Twips(6390), Twips(1500));
    setModal(true);

    Label1 = new QLabel(question.label, this);
    // Plain text keeps the question from being read as rich text.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    PlaceTwips(Label1, 158, 150, 6075, 615);

    Command1 = new QPushButton(QStringLiteral("All"), this);
    Command2 = new QPushButton(QStringLiteral("One"), this);
    Command4 = new QPushButton(QStringLiteral("Current Set"), this);
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    PlaceTwips(Command1, 578, 840, 1185, 375);
    PlaceTwips(Command2, 1928, 840, 1185, 375);
    PlaceTwips(Command4, 3278, 840, 1185, 375);
    PlaceTwips(Command3, 4628, 840, 1185, 375);
    Command4->setEnabled(question.currentSetEnabled);

    connect(Command1, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::All); });
    connect(Command2, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::One); });
    connect(Command4, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::CurrentSet); });
    connect(Command3, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::Cancel); });
}

void MsgBx::Answer(DialogAnswer answer) {
    answer_ = answer;
    // Every button accepts the dialog, Cancel included, so callers must read answer() rather than
    // the result of exec.
    accept();
}

int Services::AskScope(QWidget* parent, const ScopeQuestion& question) {
    MsgBx dialog(question, parent);
    dialog.exec();
    return static_cast<int>(dialog.answer());
}

}  // namespace vestrino

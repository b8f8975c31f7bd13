/*
 * Asks the scope of an edit or delete in a modal, fixed-size dialog whose four buttons each store
 * a DialogAnswer and accept. Services::AskScope runs the dialog with exec and returns the stored
 * answer as an int. Enter goes to Cancel, and each time it is shown the dialog moves to the centre
 * of the screen. The Current Set button follows the question's flag.
 */
#include "scheduling/ui/scope_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/controls.h"
#include "platform/help_key.h"

namespace vestrino {

ScopeDialog::ScopeDialog(const ScopeQuestion& question, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(question.caption);
    GiveHelpKey(this, QStringLiteral("edit-delete"));
    setFixedSize(Twips(6390), Twips(1500));
    setModal(true);

    questionLabel = new QLabel(question.label, this);
    questionLabel->setTextFormat(Qt::PlainText);
    questionLabel->setAlignment(Qt::AlignCenter);
    questionLabel->setWordWrap(true);
    QFont bold = questionLabel->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    questionLabel->setFont(bold);
    PlaceTwips(questionLabel, 158, 150, 6075, 615);

    allButton = new QPushButton(QStringLiteral("All"), this);
    oneButton = new QPushButton(QStringLiteral("One"), this);
    currentSetButton = new QPushButton(QStringLiteral("Current Set"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    PlaceTwips(allButton, 578, 840, 1185, 375);
    PlaceTwips(oneButton, 1928, 840, 1185, 375);
    PlaceTwips(currentSetButton, 3278, 840, 1185, 375);
    PlaceTwips(cancelButton, 4628, 840, 1185, 375);
    currentSetButton->setEnabled(question.currentSetEnabled);
    // Enter must never delete or change lines by accident: Cancel has the focus and is the
    // default button; the others answer only to a click or to Space.
    for (QPushButton* b : {allButton, oneButton, currentSetButton}) b->setAutoDefault(false);
    cancelButton->setDefault(true);
    cancelButton->setFocus();

    connect(allButton, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::All); });
    connect(oneButton, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::One); });
    connect(currentSetButton, &QPushButton::clicked, this,
            [this] { Answer(DialogAnswer::CurrentSet); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::Cancel); });
}

void ScopeDialog::Answer(DialogAnswer answer) {
    answer_ = answer;
    // Cancel accepts too, so the result of exec does not tell the answers apart; only answer()
    // does.
    accept();
}

void ScopeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen, not over the window that asks.
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Adding pos() turns the offset between the two centres into a new position. Example: with the
    // frame centred at (300, 200), the screen's centre at (960, 540) and pos() at (250, 150), the
    // dialog moves to (910, 490). Without a screen the position is left alone.
    if (screen) move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

int Services::AskScope(QWidget* parent, const ScopeQuestion& question) {
    ScopeDialog dialog(question, parent);
    // The dialog lives only for this call. exec blocks until a button or Escape ends it, and
    // Escape leaves the answer at Cancel.
    dialog.exec();
    return static_cast<int>(dialog.answer());
}

}  // namespace vestrino

// The scope dialog as the program shows it: what Enter and Escape answer, and where it opens.

#include "scheduling/ui/scope_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

namespace vestrino {
namespace {

// Shows the dialog as edit, delete and the pop-up do, and presses `key` once it is up.
DialogAnswer AnswerWithKey(const ScopeQuestion& question, int key, QWidget* parent = nullptr,
                           std::function<void(QWidget*)> look = {}) {
    // A zero-delay timer fires only once the event loop turns, which happens inside the modal
    // AskScope below, so the callback finds the dialog already up.
    QTimer::singleShot(0, [key, look] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        if (look) look(dialog);
        // The key goes to the focused widget, as a real key press would, or to the dialog when
        // nothing has focus.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        if (dialog->isVisible()) dialog->close();  // the key did nothing: fail, not hang
    });
    // Real Services rather than test ones, so the real dialog is built and run modally.
    Services services;
    return static_cast<DialogAnswer>(services.AskScope(parent, question));
}

const ScopeQuestion kDelete{QStringLiteral("Delete Reminders"),
                            QStringLiteral("Click to delete All Reminders like this one, just this "
                                           "One or the Current Set of Reminders"),
                            true};
const ScopeQuestion kEdit{
    QStringLiteral("Edit Reminders"),
    QStringLiteral("Click to edit All Reminders like this one or just this One"), false};

TEST(ScopeDialog, EnterAndEscapeBothCancel) {
    // Both questions go through the same three keys, each under its own trace.
    for (const ScopeQuestion& question : {kDelete, kEdit}) {
        SCOPED_TRACE(question.caption.toStdString());
        QString focused;
        const DialogAnswer enter =
            AnswerWithKey(question, Qt::Key_Return, nullptr, [&focused](QWidget* dialog) {
                if (auto* button = qobject_cast<QPushButton*>(dialog->focusWidget()))
                    focused = button->text();
            });
        EXPECT_EQ(enter, DialogAnswer::Cancel);
        EXPECT_EQ(focused, QStringLiteral("Cancel"));
        EXPECT_EQ(AnswerWithKey(question, Qt::Key_Enter), DialogAnswer::Cancel);
        EXPECT_EQ(AnswerWithKey(question, Qt::Key_Escape), DialogAnswer::Cancel);
    }
}

TEST(ScopeDialog, OpensInTheMiddleOfTheScreenNotOverItsWindow) {
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    // The offset starts far away, so the check fails if the look callback never ran.
    QPoint offset(1000, 1000);
    AnswerWithKey(kDelete, Qt::Key_Escape, &owner, [&offset](QWidget* dialog) {
        offset = dialog->frameGeometry().center() -
                 QGuiApplication::primaryScreen()->availableGeometry().center();
    });
    // A tolerance of 2 allows for rounding of the two centres. A dialog centred on the small owner
    // at (10,10) would land far from the screen centre.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

}  // namespace
}  // namespace vestrino

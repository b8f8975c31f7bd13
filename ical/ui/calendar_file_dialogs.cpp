// The file dialogs and the number question of the Services seam.

#include <QFileDialog>
#include <QInputDialog>

#include "platform/services.h"

namespace vestrino {

QString Services::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter) {
    // An empty string means the dialog was cancelled; ChooseOpenFile below does the same.
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString Services::ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

std::optional<int> Services::AskNumber(QWidget* parent, const QString& caption,
                                       const QString& label, int value, int low, int high) {
    bool ok = false;
    // getInt keeps the answer between low and high in steps of 1, and sets ok to false when the
    // dialog is cancelled, which becomes no value.
    const int chosen = QInputDialog::getInt(parent, caption, label, value, low, high, 1, &ok);
    if (!ok) return std::nullopt;
    return chosen;
}

}  // namespace vestrino

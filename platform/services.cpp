/*
 * Gathers the desktop services the windows call through Services: today's day number, a pause,
 * message boxes, colour choice, opening addresses and printing. It also holds ReportWrite, for
 * failed writes, and Hourglass, for a wait cursor.
 */
#include "platform/services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "store/day_number.h"

namespace vestrino {

bool ReportWrite(Services& services, QWidget* parent, const WriteResult& result) {
    // A failed write is shown as a warning and returns false, so the caller can stop.
    if (result.ok) return true;
    services.MessageBox(parent, QString::fromStdString(result.message), MsgButtons::OK,
                        MsgIcon::Exclamation);
    return false;
}

int Services::Today() {
    const QDate now = QDate::currentDate();
    return DayNumber(now.year(), now.month(), now.day());
}

void Services::Pause(int milliseconds) {
    // The local loop keeps handling events, input included, until the timer ends it, so other
    // handlers may run during the pause.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int Services::MessageBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title) {
    // Warnings also go to the standard error, for a start from a terminal or a login script.
    if (icon == MsgIcon::Exclamation) std::fprintf(stderr, "Vestrino: %s\n", qPrintable(text));
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? kProgramName : title);
    switch (icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    switch (buttons) {
        case MsgButtons::OK:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return kAnswerOK;
        case QMessageBox::Yes:
            return kAnswerYes;
        case QMessageBox::No:
            return kAnswerNo;
        // A box closed without pressing a button gets the harmless answer: No for YesNo, OK for
        // OK, Cancel for OKCancel. Because Escape is set to Cancel, that case also ends here.
        default:
            return buttons == MsgButtons::YesNo ? kAnswerNo
                   : buttons == MsgButtons::OK  ? kAnswerOK
                                                : kAnswerCancel;
    }
}

std::optional<QColor> Services::ChooseColor(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // A cancelled dialog returns an invalid colour, which becomes no value.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

void Services::OpenAddress(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

PrintStatus Services::PrintPage(const QImage& page) {
    return PrintOnDefaultPrinter(page);
}

Hourglass::Hourglass() {
    // Override cursors stack, so nested Hourglass objects restore the cursor in turn as each is
    // destroyed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

}  // namespace vestrino

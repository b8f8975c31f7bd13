// The month window's colours and fonts, and its printing.

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>

#include "appearance/ui/appearance.h"
#include "appearance/ui/appearance_state.h"
#include "monthly/ui/monthly_window.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/locale_names.h"
#include "platform/services.h"
#include "store/settings.h"

namespace vestrino {
namespace {

int TextColourOf(const QWidget* widget) {
    return ToVbColor(widget->palette().color(QPalette::Active, QPalette::WindowText));
}

}  // namespace

void MonthlyWindow::ApplyAppearance() {
    AppearanceRoles roles;
    roles.faces = {surface_};
    roles.captions = {weekdayHeadings.begin(), weekdayHeadings.end()};
    roles.captions << monthLabel << yearLabel << overflowHint;
    roles.userFont = roles.captions;
    ApplyColours(roles, settings_);
    ApplyUserFont(roles, settings_);
    // The labels are 12-point bold whatever size the settings name.
    for (QWidget* label : roles.userFont) {
        QFont font = label->font();
        font.setPointSizeF(12);
        font.setBold(true);
        label->setFont(font);
    }
    // While the font colour is black they read black or white on the background.
    if (settings_.userFontColor.value() == 0) ApplyTextColours(roles, appearance_);
    // The hint grows downwards to hold its wrapped text.
    overflowHint->setFixedHeight(
        std::max(Twips(900), overflowHint->heightForWidth(overflowHint->width())));
}

// On the page the background is white and the bars and their labels are left out; a text
// that would be white there is printed black.
void MonthlyWindow::SetPageLook(bool onPage) {
    if (!onPage) {
        ApplyAppearance();
        for (size_t i = 0; i < dayBoxes.size(); ++i)
            SetTextColor(dayBoxes[i], BoxTextColour(boxes_.boxes[i]));
        return;
    }
    SetFaceColour(surface_, static_cast<int>(kWhite));
    for (QWidget* w : QList<QWidget*>{monthBar, yearBar, monthLabel, yearLabel, overflowHint})
        w->hide();
    QList<QWidget*> texts(weekdayHeadings.begin(), weekdayHeadings.end());
    for (QTextEdit* box : dayBoxes) texts << box;
    for (QWidget* w : texts) {
        const auto colour = static_cast<Colour>(TextColourOf(w));
        SetTextColor(w, static_cast<int>(PageTextColour(colour)));
    }
}

void MonthlyWindow::PrintMonth() {
    const bool hintShown = !overflowHint->isHidden();
    // Hiding the bar that has the focus would hand it to a day box, whose cursor would be
    // printed; the window holds it meanwhile.
    QPointer<QWidget> focused = focusWidget();
    surface_->setFocus();
    SetPageLook(true);
    const QImage page = PageImage(surface_);
    const PrintStatus status = services_.PrintPage(page);
    SetPageLook(false);
    for (QWidget* w : QList<QWidget*>{monthBar, yearBar, monthLabel, yearLabel}) w->show();
    overflowHint->setVisible(hintShown);
    if (focused != nullptr) focused->setFocus();
    if (status != PrintStatus::Printed) SaveInsteadOfPrinting(status, page);
}

// Without a printer, or when the printer fails, the page goes into a PDF file in the data
// folder, and the user is told where.
void MonthlyWindow::SaveInsteadOfPrinting(PrintStatus status, const QImage& page) {
    const QString name = QString::fromStdString(
        MonthPdfName(SystemMonthName(shown_.month).toStdString(), shown_.year));
    const QString path = QDir::toNativeSeparators(QDir(start_.dataFolder).absoluteFilePath(name));
    const QString why = status == PrintStatus::NoPrinter
                            ? QStringLiteral("No printer is set up")
                            : QStringLiteral("The printer could not print the month");
    if (SaveLandscapePdf(page, path)) {
        services_.MessageBox(
            this, why + QStringLiteral(", so the month was saved as a PDF file:\n") + path,
            MsgButtons::OK, MsgIcon::Information);
    } else {
        services_.MessageBox(
            this,
            why + QStringLiteral(", and the month could not be saved as a PDF file either:\n") +
                path,
            MsgButtons::OK, MsgIcon::Exclamation);
    }
}

}  // namespace vestrino

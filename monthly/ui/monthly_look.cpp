// The month window's colours and fonts, and its printing.

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>

#include "monthly/ui/monthly.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/locale_names.h"
#include "platform/services.h"
#include "store/settings.h"

namespace vestrino {
namespace {

void SetWindowColour(QWidget* widget, int color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, FromVbColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

int TextColourOf(const QWidget* widget) {
    return ToVbColor(widget->palette().color(QPalette::Active, QPalette::WindowText));
}

}  // namespace

void Monthly::ApplyAppearance() {
    const Settings& s = settings_;
    SetWindowColour(surface_, s.backgroundColor.value());

    // The labels take the user's font at 12 points, bold, whatever size the settings name.
    QFont font(FromCp1252(s.userFontName.value()));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setItalic(s.userFontItalic.value());
    // While the font colour is black, the labels read black or white on the background.
    const int fontColour = s.userFontColor.value();
    const int labelColour =
        fontColour == 0 ? static_cast<int>(
                              textcontrast(static_cast<Colour>(s.backgroundColor.value()) & kWhite))
                        : fontColour;
    QList<QLabel*> labels(weekdayHeadings.begin(), weekdayHeadings.end());
    labels << monthLabel << yearLabel << overflowHint;
    for (QLabel* label : labels) {
        label->setFont(font);
        SetTextColor(label, labelColour);
    }
    // The hint grows downwards to hold its wrapped text.
    overflowHint->setFixedHeight(
        std::max(Twips(900), overflowHint->heightForWidth(overflowHint->width())));
}

// On the page the background is white and the bars and their labels are left out; a text
// that would be white there is printed black.
void Monthly::SetPageLook(bool onPage) {
    if (!onPage) {
        ApplyAppearance();
        for (size_t i = 0; i < dayBoxes.size(); ++i)
            SetTextColor(dayBoxes[i], BoxTextColour(boxes_.boxes[i]));
        return;
    }
    SetWindowColour(surface_, static_cast<int>(kWhite));
    for (QWidget* w : QList<QWidget*>{monthBar, yearBar, monthLabel, yearLabel, overflowHint})
        w->hide();
    QList<QWidget*> texts(weekdayHeadings.begin(), weekdayHeadings.end());
    for (QTextEdit* box : dayBoxes) texts << box;
    for (QWidget* w : texts) {
        const auto colour = static_cast<Colour>(TextColourOf(w));
        SetTextColor(w, static_cast<int>(PageTextColour(colour)));
    }
}

void Monthly::PrintMonth() {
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
void Monthly::SaveInsteadOfPrinting(PrintStatus status, const QImage& page) {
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

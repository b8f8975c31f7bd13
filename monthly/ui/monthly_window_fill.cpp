// Filling the month window: the boxes, the overflow hint, the two scroll bars and the labels.

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "monthly/ui/monthly_window.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/locale_names.h"
#include "store/reminder_store.h"
#include "store/settings.h"

namespace vestrino {
namespace {

// How many lines the box's text takes, wrapped at the box's width as the box wraps it.
// The box may be hidden and never laid out, so its document is given that width here.
int WrappedLineCount(QTextEdit* box) {
    QTextDocument* document = box->document();
    document->setTextWidth(box->contentsRect().width());
    document->size();  // lays the whole text out
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout()->lineCount());
    return lines;
}

// Palette changes restyle a control; most boxes keep their colours from month to month.
void SetBoxColours(QTextEdit* box, int text, int back) {
    const QPalette& now = box->palette();
    if (box->autoFillBackground() &&
        now.color(QPalette::Active, QPalette::Text) == FromVbColor(text) &&
        now.color(QPalette::Base) == FromVbColor(back))
        return;
    SetTextColor(box, text);
    SetBackColor(box, back);
}

QString BoxText(const std::string& text) {
    QString shown = FromCp1252(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

void MonthlyWindow::ShowMonth(int month, int year) {
    shown_ = {month, year};
    {
        // The bars follow the month shown without running their Change steps again.
        QSignalBlocker quietMonth(monthBar);
        QSignalBlocker quietYear(yearBar);
        monthBar->setValue(month);
        yearBar->setValue(year);
    }
    const QString monthName = SystemMonthName(month);
    monthLabel->setText(monthName);
    yearLabel->setText(QString::number(year));
    setWindowTitle(QString::fromStdString(MonthCaption(monthName.toStdString(), year)));
    FillBoxes();
}

void MonthlyWindow::MonthBarChanged() {
    const MonthAndYear next =
        WrapMonthStep(monthBar->value(), yearBar->value(), yearBar->minimum(), yearBar->maximum());
    ShowMonth(next.month, next.year);
}

void MonthlyWindow::YearBarChanged() {
    ShowMonth(monthBar->value(), yearBar->value());
}

int MonthlyWindow::BoxTextColour(const MonthBox& box) const {
    return box.past ? static_cast<int>(kPastBoxText) : settings_.userFontColor.value();
}

void MonthlyWindow::FillBoxes() {
    boxes_ = BuildMonthBoxes(store_.table(), shown_.month, shown_.year, start_.today);
    bool anyOverflow = false;
    for (size_t i = 0; i < dayBoxes.size(); ++i) {
        QTextEdit* box = dayBoxes[i];
        const MonthBox& content = boxes_.boxes[i];
        box->setPlainText(BoxText(content.text));
        box->setVisible(content.day != 0);
        const bool overflows = BoxOverflows(WrappedLineCount(box));
        SetBoxColours(box, BoxTextColour(content),
                      static_cast<int>(overflows ? kOverflowBoxBack : kBoxBack));
        anyOverflow = anyOverflow || overflows;
    }
    overflowHint->setVisible(anyOverflow);
}

}  // namespace vestrino

#pragma once
// Printing a window's picture on one landscape page: on the default printer without a dialog,
// or into a PDF file when there is no printer to take it.

#include <QImage>
#include <QString>

class QPrinter;
class QWidget;

namespace vestrino {

enum class PrintStatus {
    Printed,
    NoPrinter,  // the system has no default printer
    Failed,     // the printer refused the job
};

// The picture of `area` and its children as the page gets it: drawn at twice the screen's
// density so that the text stays sharp on paper.
QImage PageImage(QWidget* area);

// Turns `printer` to landscape and draws `page` on one page, as large as fits, centred
// across at the top. Failed when the printer cannot start or finish the job.
PrintStatus PrintLandscapePage(QPrinter& printer, const QImage& page);

// The same on the system's default printer, with no dialog.
PrintStatus PrintOnDefaultPrinter(const QImage& page);

// The same into a PDF file at `path`; false when the file cannot be written.
bool SaveLandscapePdf(const QImage& page, const QString& path);

}  // namespace vestrino

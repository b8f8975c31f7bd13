/*
 * Renders a widget into a double-density image and prints it landscape on one page.
 * PrintOnDefaultPrinter and SaveLandscapePdf each set up a QPrinter and share PrintLandscapePage
 * for the drawing.
 */
#include "platform/page_printer.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace vestrino {
namespace {

constexpr qreal kPageImageScale = 2;

}  // namespace

QImage PageImage(QWidget* area) {
    QImage image(area->size() * kPageImageScale, QImage::Format_RGB32);
    // The pixel ratio of 2 lets render() paint in the widget's own coordinates while still filling
    // every pixel of the doubled image; the white fill shows through wherever the widgets paint no
    // background.
    image.setDevicePixelRatio(kPageImageScale);
    image.fill(Qt::white);
    area->render(&image);
    return image;
}

PrintStatus PrintLandscapePage(QPrinter& printer, const QImage& page) {
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) return PrintStatus::Failed;
    const QRect area = painter.viewport();
    const QSize size = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    // An 800×600 image on a 1000×700 viewport scales to 933×700 and starts 33 units in from the
    // left, flush with the top.
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(),
                       size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, page);
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error) return PrintStatus::Failed;
    return PrintStatus::Printed;
}

PrintStatus PrintOnDefaultPrinter(const QImage& page) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) return PrintStatus::NoPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Vestrino"));
    return PrintLandscapePage(printer, page);
}

bool SaveLandscapePdf(const QImage& page, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(QStringLiteral("Vestrino"));
    // The file check is a second test that the PDF was actually written.
    return PrintLandscapePage(printer, page) == PrintStatus::Printed && QFile::exists(path);
}

}  // namespace vestrino

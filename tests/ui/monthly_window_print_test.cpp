/*
 * Checks the monthly window's printing. PrintMonth hands a page image to the test services'
 * printer, and the test inspects both that image and the PDF the printer writes, read back with
 * the poppler tools pdfinfo and pdftoppm. When the printer answers NoPrinter or Failed, the month
 * must be saved as a PDF in the data folder, with one information message naming it; if that file
 * cannot be written, one exclamation message says so. Each test calls Open with its data before
 * printing, and after each print the window must keep its dark skin, white headings, bars and
 * labels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <string>

#include "appearance/colour.h"
#include "appearance/ui/appearance.h"
#include "main_window_fixture.h"
#include "monthly/ui/monthly_window.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/settings.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::DataLine;
using testing::TestServices;

// The background set for every test; the headings must read white on it on screen yet print dark.
constexpr Colour kDarkSkin = Rgb(59, 58, 28);

// Output of a poppler tool, which the set-up script installs.
QString RunTool(const QString& program, const QStringList& arguments) {
    // Waits up to 30 seconds. Failures are recorded as non-fatal, so whatever output exists is
    // still returned and later parsing yields zeros.
    QProcess tool;
    tool.start(program, arguments);
    EXPECT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

struct PdfPages {
    int pages = 0;
    double width = 0;  // points
    double height = 0;
};

// Reads the "Pages:" and "Page size: W x H" lines of pdfinfo's output; a field stays 0 when its
// line does not match.
PdfPages ReadPdfInfo(const QString& path) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    PdfPages result;
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    if (pages.hasMatch()) result.pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        result.width = size.captured(1).toDouble();
        result.height = size.captured(2).toDouble();
    }
    return result;
}

// -singlefile makes pdftoppm write stem.png with no page suffix, rendered at 100 dpi. The
// conversion to RGB32 lets pixels be compared as plain RGB.
QImage RenderFirstPage(const QString& pdf, const QString& folder) {
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Each channel must be above 235 for white or below 90 for dark, so antialiased edges count as
// neither.
bool IsWhite(QRgb pixel) {
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}
bool IsDark(QRgb pixel) {
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Where anything but white is drawn.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Counts the pixels of `area` (in `image`'s own pixels) that pass `test`.
template <typename Test>
int CountPixels(const QImage& image, const QRect& area, Test test) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixel(x, y))) ++count;
    return count;
}

class MonthlyWindowPrintTest : public ::testing::Test {
  protected:
    // Settings as for a first run on 10 February 2009, then the dark skin.
    MonthlyWindowPrintTest() : settings(FirstRunSettings(DayNumber(2009, 2, 10))) {
        // A dark skin with the font colour black: the headings are white on screen.
        settings.backgroundColor.Set(static_cast<int>(kDarkSkin));
    }
    // window is a QPointer, which turns null once the window is destroyed, so deleting it here
    // after a test already deleted it is a delete of null.
    ~MonthlyWindowPrintTest() override { delete window; }

    // The store is read after the file is written, and the appearance is derived from the settings
    // before the window is built.
    void Open(const std::string& data = {}) {
        folder.write("vestrino.dat", data);
        store.ReadDataFile();
        // As the main window works them out from the colours in effect.
        appearance = ContrastingTextColours(settings);
        // February 2009 fills four rows: the last two lie bare on the background.
        window = new MonthlyWindow(store, settings, appearance, services,
                                   {2, 2009, DayNumber(2009, 2, 10), folder.path()});
        window->show();
    }
    // Maps a control's geometry to page-image pixels by doubling both position and size: geometry
    // (10, 20, 100, 30) becomes (20, 40, 200, 60).
    QRect PagePixels(QWidget* control) const {
        const QRect r = control->geometry();
        return {r.topLeft() * 2, r.size() * 2};  // the page is drawn at twice the density
    }
    void ExpectWindowAsBefore(bool hintShown) const {
        EXPECT_EQ(ToVbColor(window->surface()->palette().color(QPalette::Window)),
                  static_cast<int>(kDarkSkin));
        for (QLabel* heading : window->weekdayHeadings)
            EXPECT_EQ(ToVbColor(heading->palette().color(QPalette::WindowText)),
                      static_cast<int>(kWhite));
        for (QWidget* w : QList<QWidget*>{window->monthBar, window->yearBar, window->monthLabel,
                                          window->yearLabel})
            EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(window->overflowHint->isVisible(), hintShown);
    }

    TestServices services;
    DataFolder folder;
    ReminderStore store{folder.path().toStdString()};
    Settings settings;
    AppearanceState appearance;
    QPointer<MonthlyWindow> window;
    QTemporaryDir scratch;
};

// Five reminders on 3 February overflow their box, so the overflow hint shows; it must still be
// left off the page. The window is made active so the month bar holds the focus before printing.
TEST_F(MonthlyWindowPrintTest, PrintsOneLandscapePageOnWhiteWithDarkHeadingsAndNoBars) {
    const int feb3 = DayNumber(2009, 2, 3);
    std::string data;
    for (int i = 0; i < 5; ++i) data += DataLine(feb3, "1", "Reminder " + std::to_string(i));
    Open(data);
    ASSERT_FALSE(window->overflowHint->isHidden());
    services.printerPdf = QDir(scratch.path()).filePath(QStringLiteral("printer.pdf"));
    QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::focusWidget(), window->monthBar);

    window->PrintMonth();

    // The focus did not pass to a box while the bar was away, so no cursor was printed.
    EXPECT_EQ(QApplication::focusWidget(), window->monthBar);

    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(services.printedPages.size(), 1u);
    const QImage sent = services.printedPages[0].convertToFormat(QImage::Format_RGB32);
    // What the printer got: headings in black on white, the bars and labels left out, the
    // boxes in their colours.
    QLabel* wednesday = window->weekdayHeadings[3];
    // More than 50 dark pixels under the Wednesday heading show that the headings printed dark,
    // though white on screen.
    EXPECT_GT(CountPixels(sent, PagePixels(wednesday), IsDark), 50);
    // Every pixel of each left-out control's area must be white.
    for (QWidget* gone : QList<QWidget*>{window->monthBar, window->yearBar, window->monthLabel,
                                         window->yearLabel, window->overflowHint})
        EXPECT_EQ(CountPixels(sent, PagePixels(gone), IsWhite),
                  PagePixels(gone).width() * PagePixels(gone).height())
            << gone->objectName().toStdString();
    // The inset keeps the sampled bottom-right pixel well inside the box, where it must be exactly
    // (192, 192, 192).
    const QRect greyBox = PagePixels(window->dayBoxes[2]).adjusted(20, 40, -20, -20);
    EXPECT_EQ(sent.pixel(greyBox.bottomRight()), qRgb(192, 192, 192));

    ExpectWindowAsBefore(true);

    // The printer's page: one page, turned to landscape, holding that picture.
    const PdfPages info = ReadPdfInfo(services.printerPdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_GT(info.width, info.height);
    const QImage page = RenderFirstPage(services.printerPdf, scratch.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // Place the picture on the page by what is drawn on both.
    const QRect sentInk = InkBounds(sent);
    const QRect pageInk = InkBounds(page);
    // The scale is the ratio of the two ink widths and serves both axes. onPage shifts a rectangle
    // by its offset from the sent ink's corner: with sent ink left 10, page ink left 50 and a
    // scale of 0.5, x 110 maps to 50 + 100 × 0.5 = 100.
    const double scale = static_cast<double>(pageInk.width()) / sentInk.width();
    auto onPage = [&](const QRect& r) {
        return QRect(pageInk.left() + static_cast<int>((r.left() - sentInk.left()) * scale),
                     pageInk.top() + static_cast<int>((r.top() - sentInk.top()) * scale),
                     static_cast<int>(r.width() * scale), static_cast<int>(r.height() * scale));
    };
    EXPECT_GT(CountPixels(page, onPage(PagePixels(wednesday)), IsDark), 10);
    // Below February's four rows the page is bare white, where the window shows its skin.
    const QRect bare = PagePixels(window->dayBoxes[30]).united(PagePixels(window->dayBoxes[34]));
    // Inset by 4 pixels on the page so rounding in onPage cannot reach the drawn boxes around the
    // bare area.
    const QRect bareOnPage = onPage(bare).adjusted(4, 4, -4, -4);
    EXPECT_EQ(CountPixels(page, bareOnPage, IsWhite), bareOnPage.width() * bareOnPage.height());
}

// Runs once for each failing printer answer. Each pass deletes the last window, clears the
// messages and removes the PDF, so an existing file proves that this pass wrote it. The message
// must start with the reason and end with the file's native path.
TEST_F(MonthlyWindowPrintTest, WithoutAWorkingPrinterTheMonthIsSavedAsAPdfNamedInAMessage) {
    struct Case {
        PrintStatus printer;
        const char* reason;
    };
    const Case cases[] = {
        {PrintStatus::NoPrinter, "No printer is set up"},
        {PrintStatus::Failed, "The printer could not print the month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        delete window;
        services.messages.clear();
        QFile::remove(QString::fromStdString(folder.file("Vestrino February 2009.pdf")));
        Open();
        services.printAnswer = c.printer;

        window->PrintMonth();

        const QString pdf = QString::fromStdString(folder.file("Vestrino February 2009.pdf"));
        ASSERT_TRUE(QFile::exists(pdf));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_TRUE(services.messages[0].text.startsWith(QString::fromLatin1(c.reason)));
        EXPECT_TRUE(services.messages[0].text.endsWith(QDir::toNativeSeparators(pdf)));
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);
        const PdfPages info = ReadPdfInfo(pdf);
        EXPECT_EQ(info.pages, 1);
        EXPECT_GT(info.width, info.height);
        ExpectWindowAsBefore(false);
    }
}

// A folder already standing under the PDF's name keeps the file from being written.
TEST_F(MonthlyWindowPrintTest, SaysSoWhenThePdfCannotBeWrittenEither) {
    Open();
    services.printAnswer = PrintStatus::NoPrinter;
    // A folder where the file should go stands in for an unwritable place.
    QDir(folder.path()).mkdir(QStringLiteral("Vestrino February 2009.pdf"));

    window->PrintMonth();

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
}

}  // namespace
}  // namespace vestrino

/*
 * Runs the two calendar-file commands: AddTo creates the menu actions and connects them to
 * ExportToCalendarFile and ImportFromCalendarFile. Each command asks for a file through Services,
 * does its work under an hourglass and reports the result in a message box; import also asks how
 * many years to read and emits RemindersImported when lines were added.
 */
#include "ical/ui/calendar_file_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <ctime>

#include "ical/calendar_export.h"
#include "ical/calendar_import.h"
#include "platform/services.h"
#include "store/table_snapshot.h"

namespace vestrino {
namespace {

const QString kFilter = QStringLiteral("iCalendar files (*.ics *.ical *.ifb);;All files (*)");
const QString kExportCaption = QStringLiteral("Export to Calendar File");
const QString kImportCaption = QStringLiteral("Import from Calendar File");
// The most years one import reaches ahead; the file's last day comes first anyway.
constexpr int kMaxYears = 150;

}  // namespace

// The window is the QObject parent, so Qt deletes this object with it; state_ holds a copy of the
// state passed in.
CalendarFileMenu::CalendarFileMenu(const MainWindowState& state, QWidget* window)
    : QObject(window), state_(state), window_(window) {}

void CalendarFileMenu::AddTo(QMenu* menu) {
    exportAction = menu->addAction(QStringLiteral("&Export to Calendar File..."));
    exportAction->setObjectName(QStringLiteral("mnuExportCalendar"));
    importAction = menu->addAction(QStringLiteral("&Import from Calendar File..."));
    importAction->setObjectName(QStringLiteral("mnuImportCalendar"));
    connect(exportAction, &QAction::triggered, this, &CalendarFileMenu::ExportToCalendarFile);
    connect(importAction, &QAction::triggered, this, &CalendarFileMenu::ImportFromCalendarFile);
}

void CalendarFileMenu::ExportToCalendarFile() {
    Services& services = state_.services;
    const QString path = services.ChooseSaveFile(
        window_, kExportCaption, QDir::home().filePath(QStringLiteral("vestrino.ics")), kFilter);
    if (path.isEmpty()) return;
    ExportResult result;
    {
        // The hourglass lives only in this block, so it is gone before any message box appears.
        Hourglass hourglass;
        // The table is read from the data folder and sorted at export time, and the current time
        // goes along with it.
        result = ExportToFile(ReadSortedTable(state_.folder.toStdString()), path.toStdString(),
                              std::time(nullptr));
    }
    if (!result.written.ok) {
        services.MessageBox(window_, QString::fromStdString(result.written.message), MsgButtons::OK,
                            MsgIcon::Exclamation, kExportCaption);
        return;
    }
    services.MessageBox(window_,
                        QString::fromStdString(ExportSummary(result.counts, path.toStdString())),
                        MsgButtons::OK, MsgIcon::Information, kExportCaption);
}

void CalendarFileMenu::ImportFromCalendarFile() {
    Services& services = state_.services;
    const QString path =
        services.ChooseOpenFile(window_, kImportCaption, QDir::homePath(), kFilter);
    if (path.isEmpty()) return;
    const std::optional<int> years = services.AskNumber(
        window_, kImportCaption, QStringLiteral("Import the events of how many years from today?"),
        kDefaultImportYears, 1, kMaxYears);
    if (!years) return;
    ImportResult result;
    {
        Hourglass hourglass;
        result = ImportFromFile(state_.store, path.toStdString(), state_.today, *years);
    }
    // The message appears either way: the summary on success, or the reason with a warning icon.
    services.MessageBox(window_, QString::fromStdString(result.message), MsgButtons::OK,
                        result.ok ? MsgIcon::Information : MsgIcon::Exclamation, kImportCaption);
    // The signal is emitted only when the import succeeded and added at least one line.
    if (result.ok && result.counts.linesAdded > 0) emit RemindersImported();
}

}  // namespace vestrino

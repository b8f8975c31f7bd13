#include "app/startup.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "app/after_first_paint.h"
#include "app/program_state.h"
#include "appearance/colours_in_effect.h"
#include "calendar/ui/main_window.h"
#include "help/ui/help_key.h"
#include "platform/running_copy.h"
#include "platform/services.h"
#include "platform/system/instance_lock.h"
#include "popup/ui/popup_window.h"
#include "store/day_number.h"
#include "store/settings_file.h"

namespace vestrino {

ProgramState::ProgramState(const QString& dataFolder, Services& services)
    : folder(dataFolder), services(services), store(QDir(dataFolder).path().toStdString()) {}

bool IsReminderRun(const QStringList& arguments) {
    return arguments.join(QLatin1Char(' ')).toLower() == QStringLiteral("reminder");
}

Startup::Startup(const QString& folder, Services& services)
    : folder_(folder), services_(services) {}

Startup::~Startup() {
    // A run that ends before its window was ever painted still leaves its backups.
    FinishStartup();
}

void Startup::FinishStartup() {
    if (backups_) backups_->RunNow();
}

// The main window is never shown in a pop-up run; the pop-up alone decides when it ends.
bool Startup::RunPopup() {
    ProgramState& state = *state_;
    // The pop-up follows the colours of the skin in effect, as the main window would set them.
    SetSkinColoursInEffect(state.settings);
    popup_ = std::make_unique<PopupWindow>(state.store, state.settings, services_, state.today);
    popup_->SetSavesWarned(state.folderWarned);
    popup_->Start();
    if (popup_->finished()) return false;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = popup_->geometry();
        place.moveCenter(screen->availableGeometry().center());
        popup_->move(place.topLeft());
    }
    popup_->show();
    return true;
}

bool Startup::EndWith(const std::string& message) {
    services_.MessageBox(nullptr,
                         QString::fromStdString(message) +
                             QStringLiteral("\n\nNothing was changed, and Vestrino ends now. "
                                            "Make the file readable and start Vestrino again."),
                         MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

bool Startup::Run(const QStringList& arguments) {
    instance_ = std::make_unique<InstanceLock>(folder_.toStdString());
    if (instance_->outcome() == LockOutcome::kLiveCopy) {
        // A second start brings the running main window forward; a second pop-up run does not.
        if (!IsReminderRun(arguments)) AskRunningCopyToRaise(folder_);
        return false;
    }
    runningCopy_ = std::make_unique<RunningCopy>(folder_);
    HelpKey::Install();

    state_ = std::make_unique<ProgramState>(folder_, services_);
    ProgramState& state = *state_;
    state.folderWarned = instance_->outcome() != LockOutcome::kHeld;
    // Reminders that cannot be read are never taken for none: nothing is written, not even
    // the settings, and the user is told before the program ends.
    if (const ReadResult data = state.store.ReadDataFile(); !data.ok) return EndWith(data.message);
    const int today = services_.Today();
    const CivilDate date = DateOf(today);
    state.selection.SelectedDay = date.day;
    state.selection.SelectedMonth = date.month;
    state.selection.SelectedYear = date.year;
    state.selection.CurrentRecord = 1;

    StartupSettings read = ReadSettingsAtStartup(folder_.toStdString(), today);
    if (!read.read.ok) return EndWith(read.read.message);
    state.settings = read.settings;
    state.today = today;
    // A folder that cannot be written is said once; the saves it makes fail are not repeated.
    if (state.folderWarned)
        services_.MessageBox(nullptr, QString::fromStdString(instance_->message()), MsgButtons::OK,
                             MsgIcon::Exclamation);
    else
        ReportWrite(services_, nullptr, read.written);
    // A first run completes the settings file as the configuration's save would.
    if (read.firstRun && !state.folderWarned)
        ReportWrite(services_, nullptr,
                    updateini(folder_.toStdString(), state.settings, !state.settings.ukDates));

    if (IsReminderRun(arguments)) return RunPopup();

    cal_ = std::make_unique<MainWindow>(
        MainWindowState{state.folder, services_, state.store, state.settings, state.selection,
                        state.customCycle, state.appearance, state.today});
    // The backup, and the day's first start also keeps a dated copy; a failed save of either
    // is said once. Both are written once the window is on screen, before any change.
    if (!state.folderWarned)
        backups_ = std::make_unique<AfterFirstPaint>(cal_.get(), [this, today] {
            if (cal_->ReportWrite(state_->store.BackupDataFile()))
                cal_->ReportWrite(state_->store.KeepDailyBackup(today));
        });
    state.selection.SelectedCell = -1;
    state.selection.StartDay = DayNumber(date.year, date.month, date.day);
    cal_->ShowToday();
    // The main window starts in the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        cal_->adjustSize();
        QRect place = cal_->geometry();
        place.moveCenter(screen->availableGeometry().center());
        cal_->move(place.topLeft());
    }
    cal_->show();
    QObject::connect(runningCopy_.get(), &RunningCopy::RaiseAsked, cal_.get(), [this] {
        cal_->showNormal();
        cal_->raise();
        cal_->activateWindow();
    });
    return true;
}

}  // namespace vestrino

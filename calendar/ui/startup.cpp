/*
 * Starts the program: it lets only the first instance through, builds the shared ProgramState,
 * reads the settings, then opens either the pop-up run or the main window. The order in Run
 * matters. The selection is set to today and the settings are read before either window is built.
 * The data file is read and backed up before the main window shows today. The result tells the
 * caller whether a window was opened.
 */
#include "calendar/ui/startup.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "appearance/skins.h"
#include "calendar/ui/cal.h"
#include "calendar/ui/program_state.h"
#include "platform/services.h"
#include "platform/system.h"
#include "popup/ui/reminder.h"
#include "store/day_number.h"
#include "store/settings_file.h"

namespace vestrino {

ProgramState::ProgramState(const QString& dataFolder, Services& services)
    : folder(dataFolder), services(services), store(QDir(dataFolder).path().toStdString()) {}

bool IsReminderRun(const QStringList& arguments) {
    // The whole list, joined with spaces, must equal "reminder" in any case: "Reminder" alone
    // matches, but any extra argument gives a normal run.
    return arguments.join(QLatin1Char(' ')).toLower() == QStringLiteral("reminder");
}

Startup::Startup(const QString& folder, Services& services)
    : folder_(folder), services_(services) {}

Startup::~Startup() = default;

namespace {

// The pop-up follows the colours of the skin in effect, as the main window would set them.
void ApplySkinColours(Settings& s) {
    const ColourSet custom{static_cast<Colour>(s.customBackgroundColor.value()),
                           static_cast<Colour>(s.customShapesColor.value()),
                           static_cast<Colour>(s.customButtonsColor.value())};
    const std::optional<ColourSet> colours = SkinColours(s.skinIndex.value(), custom);
    // For an unknown skin, the stored colours are kept.
    if (!colours) return;
    s.backgroundColor.Set(static_cast<int>(colours->background));
    s.shapesColor.Set(static_cast<int>(colours->shapes));
    s.buttonsColor.Set(static_cast<int>(colours->buttons));
}

}  // namespace

// The main window is never shown in a pop-up run; the pop-up alone decides when it ends.
bool Startup::RunPopup() {
    ApplySkinColours(state_->settings);
    popup_ = std::make_unique<Reminder>(*state_);
    popup_->Form_Load();
    // When Form_Load has already finished the pop-up, false is returned and nothing is shown.
    if (popup_->finished()) return false;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = popup_->geometry();
        place.moveCenter(screen->availableGeometry().center());
        popup_->move(place.topLeft());
    }
    popup_->show();
    return true;
}

bool Startup::Run(const QStringList& arguments) {
    instance_ = std::make_unique<SingleInstance>(folder_);
    // A second copy stops here, before any state or file is touched.
    if (!instance_->isFirst()) return false;

    state_ = std::make_unique<ProgramState>(folder_, services_);
    ProgramState& state = *state_;
    const int today = services_.Today();
    const CivilDate date = DateOf(today);
    state.selection.SelectedDay = date.day;
    state.selection.SelectedMonth = date.month;
    state.selection.SelectedYear = date.year;
    state.selection.CurrentRecord = 1;

    StartupSettings read = ReadSettingsAtStartup(folder_.toStdString(), today);
    state.settings = read.settings;
    state.Today = today;
    // A failed settings write is reported, but the start goes on with what was read.
    if (!read.written.ok)
        services_.MessageBox(nullptr, QString::fromStdString(read.written.message), MsgButtons::OK,
                             MsgIcon::Exclamation);

    if (IsReminderRun(arguments)) {
        if (read.firstRun) {
            // The first run's save step needs the main window, which stays hidden.
            Cal hidden(state);
            hidden.FirstRunSave();
        }
        return RunPopup();
    }

    state.store.ReadDataFile();
    cal_ = std::make_unique<Cal>(state);
    // The backup is taken right after the read, and its result goes to the main window's report.
    cal_->ReportWrite(state.store.BackupDataFile());
    // No cell counts as picked yet, so the first pick has no earlier cell to repaint.
    state.selection.SelectedCell = -1;
    state.selection.StartDay = DayNumber(date.year, date.month, date.day);
    // The first-run save comes before today is shown.
    if (read.firstRun) cal_->FirstRunSave();
    cal_->ShowToday();
    // The main window starts in the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size is settled first so the centring uses the window's final size.
        cal_->adjustSize();
        QRect place = cal_->geometry();
        place.moveCenter(screen->availableGeometry().center());
        cal_->move(place.topLeft());
    }
    cal_->show();
    return true;
}

}  // namespace vestrino

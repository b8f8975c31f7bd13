// The main window itself on a full reminder file: redrawing a month (grid, pick and listing
// in the real controls) and one search press that runs from row 1 to the last row. Beside
// them the month window on the same file: opening it, and one step of its month bar.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "monthly/ui/monthly_window.h"
#include "platform/services.h"
#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

constexpr int kFullFile = 32767;

// A fixed today; a message (such as the missing skin picture of the bare data folder) is
// answered at once so that nothing waits for a user.
class FixedToday : public Services {
  public:
    int Today() override { return DayNumber(2010, 6, 1); }
    int MessageBox(QWidget*, const QString&, MsgButtons, MsgIcon, const QString&) override {
        return kAnswerOK;
    }
};

// The same file as the core benchmark: three lines a day from 1 January 2000 on, only the
// last line holds the word "needle".
std::string FullFile() {
    std::string file;
    const int first = DayNumber(2000, 1, 1);
    for (int i = 0; i < kFullFile; ++i) {
        const int day = first + i / 3;
        std::string text;
        if (i == kFullFile - 1)
            file += testing::DataLine(day, "1", "Return the needle to the shop");
        else if (i % 3 == 0)
            file += testing::DataLine(
                day, "",
                text.append("Call the garage about car ").append(std::to_string(i)).append("\t"));
        else if (i % 3 == 1)
            file +=
                testing::DataLine(day, FiveDigits(day + 2),
                                  text.append("Dentist appointment ").append(std::to_string(i)));
        else
            file += testing::DataLine(
                day, "1", text.append("Weekly team meeting, room ").append(std::to_string(i)));
    }
    return file;
}

// One offscreen application and one started main window for every benchmark of this file;
// they live until the program ends.
Startup& Started() {
    static Startup* startup = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vestrino_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        static QTemporaryDir folder;
        QFile data(folder.filePath(QStringLiteral("vestrino.dat")));
        if (!data.open(QIODevice::WriteOnly)) return static_cast<Startup*>(nullptr);
        data.write(QByteArray::fromStdString(FullFile()));
        data.close();
        // Kept to the end of the process: destroying windows after main() has returned
        // would outlive Qt's own statics.
        auto* started = new Startup(folder.path(), *new FixedToday);
        return started->Run({}) ? started : nullptr;
    }();
    return *startup;
}

// ShowMonth with its pick of the 15th and the listing, for a month near the start of the
// file and for the file's last month.
void WindowFillMonth(benchmark::State& state) {
    Startup& startup = Started();
    if (startup.mainWindow() == nullptr) return state.SkipWithError("no main window");
    if (startup.state().store.recordCount() != kFullFile)
        return state.SkipWithError("file not loaded");
    MainWindow& cal = *startup.mainWindow();
    Selection& sel = startup.state().selection;
    const CivilDate last = DateOf(startup.state().store.table().back().showDay);
    sel.SelectedMonth = state.range(0) == 0 ? 1 : last.month;
    sel.SelectedYear = state.range(0) == 0 ? 2000 : last.year;
    sel.SelectedDay = 15;
    for (auto _ : state) cal.ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    if (cal.dayText->text().isEmpty()) state.SkipWithError("nothing listed");
}
BENCHMARK(WindowFillMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One press of "Go" that searches from row 1 and hits on the last row, which also shows its
// month. The text alternates in letter case so that every press starts again at row 1.
void WindowSearchPress(benchmark::State& state) {
    Startup& startup = Started();
    if (startup.mainWindow() == nullptr) return state.SkipWithError("no main window");
    MainWindow& cal = *startup.mainWindow();
    bool upper = false;
    for (auto _ : state) {
        state.PauseTiming();
        cal.search->searchBox->setText(upper ? QStringLiteral("NEEDLE") : QStringLiteral("needle"));
        upper = !upper;
        state.ResumeTiming();
        cal.search->SearchNext();
    }
    if (startup.state().selection.SelectedDayNumber != startup.state().store.table().back().showDay)
        state.SkipWithError("missed the last row");
}
BENCHMARK(WindowSearchPress)->Unit(benchmark::kMicrosecond);

// The month shown by the benchmarks of the month window: January 2000, where the file
// starts, or the file's last month. Every day of them holds three lines, so every box runs
// over and turns grey.
MonthlyStart MonthOfFile(Startup& startup, int which) {
    const CivilDate last = DateOf(startup.state().store.table().back().showDay);
    return {which == 0 ? 1 : last.month, which == 0 ? 2000 : last.year, startup.state().today,
            startup.state().folder};
}

// Building and showing the month window, with its 37 boxes filled and their lines counted.
void MonthlyOpen(benchmark::State& state) {
    Startup& startup = Started();
    if (startup.mainWindow() == nullptr) return state.SkipWithError("no main window");
    ProgramState& program = startup.state();
    const MonthlyStart start = MonthOfFile(startup, static_cast<int>(state.range(0)));
    bool overflow = false;
    for (auto _ : state) {
        auto* window = new MonthlyWindow(program.store, program.settings, program.appearance,
                                         program.services, start, startup.mainWindow());
        window->show();
        state.PauseTiming();
        overflow = !window->overflowHint->isHidden();
        delete window;
        state.ResumeTiming();
    }
    if (!overflow) state.SkipWithError("no box ran over");
}
BENCHMARK(MonthlyOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One step of the month bar: all 37 boxes cleared, filled and their lines counted. The steps
// go back and forth between two months of the file.
void MonthlyMonthStep(benchmark::State& state) {
    Startup& startup = Started();
    if (startup.mainWindow() == nullptr) return state.SkipWithError("no main window");
    ProgramState& program = startup.state();
    const MonthlyStart start = MonthOfFile(startup, static_cast<int>(state.range(0)));
    MonthlyWindow window(program.store, program.settings, program.appearance, program.services,
                         start);
    window.show();
    bool forward = start.year == 2000;
    for (auto _ : state) {
        window.monthBar->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd
                                               : QAbstractSlider::SliderSingleStepSub);
        forward = !forward;
    }
    if (window.overflowHint->isHidden()) state.SkipWithError("no box ran over");
}
BENCHMARK(MonthlyMonthStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vestrino

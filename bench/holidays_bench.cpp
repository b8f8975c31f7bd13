// "Save and Exit" of the holiday window on a 20,000-line reminder file: all twenty holidays
// ticked with 30 preview days for 10 years, and all twenty unticked again. Each is set beside
// one plain read plus one plain write-and-fsync of the file the save leaves ("ratio" in
// elapsed time, "cpu_ratio" in process CPU time). The save writes two files, each flushed to
// disk: the reminders and the holiday file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "bench/measure.h"
#include "holidays/holiday_save.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using bench::BenchFolder;
using bench::PutFile;

// 20,000 reminder lines over three years, in file order as the program keeps it.
std::string UserFile() {
    std::mt19937 random(2009);
    const int first = DayNumber(2009, 1, 1);
    ReminderTable rows;
    for (int n = 0; n < 20000; ++n) {
        const int day = first + static_cast<int>(random() % (3 * 365));
        std::string text(10 + random() % 31, 'a');
        for (char& c : text) c = static_cast<char>('a' + random() % 26);
        text[0] = static_cast<char>('A' + random() % 26);
        rows.push_back(RowOfFields(FiveDigits(day), "1", text));
    }
    BenchFolder folder;
    ReminderStore store(folder.path());
    store.ReadDataFile();
    if (!store.Rewrite(rows, true).ok) std::abort();
    std::string bytes;
    ReadWholeFile(folder.File("vestrino.dat"), bytes);
    return bytes;
}

HolidaySaveRequest Request(bool tick) {
    HolidaySaveRequest request;
    request.before.fill(!tick);
    request.after.fill(tick);
    request.previewDays = 30;
    request.years = 10;
    request.today = DayNumber(2009, 12, 1);
    return request;
}

// One save from `startBytes` with `request`, timed beside the plain read and write.
void MeasureSave(benchmark::State& state, const std::string& startBytes,
                 const HolidaySaveRequest& request) {
    BenchFolder folder;
    double plain = 0;
    double total = 0;
    double plainCpu = 0;
    double cpu = 0;
    int lines = 0;
    for (auto _ : state) {
        PutFile(folder.File("vestrino.dat"), startBytes);
        ReminderStore store(folder.path());
        store.ReadDataFile();

        HolidaySavePlan plan;
        HolidaySaveWrites writes;
        const bench::Seconds spent = bench::Time([&] {
            plan = PlanHolidaySave(store.table(), request);
            writes = WriteHolidaySave(store, plan, request.after);
        });
        if (!writes.reminders.ok || !writes.ticks.ok || !plan.refusal.empty()) std::abort();
        state.SetIterationTime(spent.wall);
        total += spent.wall;
        cpu += spent.cpu;
        lines = store.recordCount();

        // The baseline reads and writes the file the save left.
        const bench::Seconds baseline = bench::PlainReadWrite(folder.File("vestrino.dat"));
        plain += baseline.wall;
        plainCpu += baseline.cpu;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain / runs * 1e3;
    state.counters["ratio"] = total / plain;
    state.counters["cpu_ratio"] = cpu / plainCpu;
    state.counters["lines"] = lines;
}

void BM_TickAllHolidays(benchmark::State& state) {
    static const std::string start = UserFile();
    MeasureSave(state, start, Request(true));
}

void BM_UntickAllHolidays(benchmark::State& state) {
    // The file as ticking all twenty left it.
    static const std::string start = [] {
        BenchFolder folder;
        PutFile(folder.File("vestrino.dat"), UserFile());
        ReminderStore store(folder.path());
        store.ReadDataFile();
        const HolidaySaveRequest request = Request(true);
        WriteHolidaySave(store, PlanHolidaySave(store.table(), request), request.after);
        std::string bytes;
        ReadWholeFile(folder.File("vestrino.dat"), bytes);
        return bytes;
    }();
    MeasureSave(state, start, Request(false));
}

BENCHMARK(BM_TickAllHolidays)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UntickAllHolidays)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestrino

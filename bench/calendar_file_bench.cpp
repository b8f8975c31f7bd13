// Export of a full reminder file to an iCalendar file, and import of that file into an empty
// data folder, each beside one plain read plus one plain write-and-fsync of the reminder file
// ("ratio" = this operation / that baseline in elapsed time, "cpu_ratio" in process CPU time).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "bench/measure.h"
#include "ical/calendar_export.h"
#include "ical/calendar_import.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/table_snapshot.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using bench::PutFile;

const int kFirstDay = DayNumber(2027, 1, 1);

// 32,767 lines as reminders leave them over three years from kFirstDay: occurrences with
// zero to three preview days, lone lines, texts of 10-40 characters, in file order.
std::string MakeDataFile() {
    std::mt19937 random(1234);
    std::vector<Record> rows;
    for (int n = 0; rows.size() < static_cast<size_t>(kMaxRecords); ++n) {
        const int day = kFirstDay + 3 + static_cast<int>(random() % (3 * 365));
        std::string text = "R" + std::to_string(n) + ' ';
        const size_t length = 10 + random() % 31;
        while (text.size() < length) text += static_cast<char>('a' + random() % 26);
        // The last reminder takes no more preview days than there is room for.
        const int room = kMaxRecords - 1 - static_cast<int>(rows.size());
        const int previews = std::min(static_cast<int>(random() % 4), room);
        if (previews == 0 && random() % 2) {
            rows.push_back(RowOfFields(FiveDigits(day), "0", text + kLoneMark));
            continue;
        }
        for (int k = previews; k >= 1; --k)
            rows.push_back(RowOfFields(FiveDigits(day - k), FiveDigits(day), text));
        rows.push_back(RowOfFields(FiveDigits(day), "1", text));
    }
    bench::BenchFolder folder;
    ReminderStore store(folder.path());
    store.Rewrite(rows);
    std::string bytes;
    ReadWholeFile(folder.File("vestrino.dat"), bytes);
    return bytes;
}

const std::string& DataFile() {
    static const std::string bytes = MakeDataFile();
    return bytes;
}

// The operation beside one plain read and write-and-flush of the reminder file.
template <typename Prepare, typename Operation>
void Measure(benchmark::State& state, const bench::BenchFolder& folder, Prepare prepare,
             Operation op) {
    PutFile(folder.File("plain.dat"), DataFile());
    bench::MeasureBeside(state, folder.File("plain.dat"), prepare, op);
}

// `vestrino --export`: read the reminder file, write the calendar file.
void BM_ExportFullFile(benchmark::State& state) {
    bench::BenchFolder folder;
    PutFile(folder.File("vestrino.dat"), DataFile());
    ExportCounts counts;
    Measure(
        state, folder, [] {},
        [&] {
            const ExportResult result = ExportToFile(ReadSortedTable(folder.path()),
                                                     folder.File("out.ics"), std::time(nullptr));
            if (!result.written.ok) std::abort();
            counts = result.counts;
        });
    state.counters["events"] = counts.events;
}

// `vestrino --import` of that export into an empty data folder.
void BM_ImportIntoEmptyFolder(benchmark::State& state) {
    bench::BenchFolder source;
    PutFile(source.File("vestrino.dat"), DataFile());
    const std::string ics = source.File("in.ics");
    if (!ExportToFile(ReadSortedTable(source.path()), ics, 0).written.ok) std::abort();
    bench::BenchFolder folder;
    int lines = 0;
    Measure(
        state, folder, [&] { std::filesystem::remove(folder.File("vestrino.dat")); },
        [&] {
            ReminderStore store(folder.path());
            const ImportResult result = ImportFromFile(store, ics, kFirstDay, 5);
            if (!result.ok) std::abort();
            lines = store.recordCount();
        });
    state.counters["lines"] = lines;
}

BENCHMARK(BM_ExportFullFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportIntoEmptyFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestrino

// Load, sort and rewrite of a full reminder file, and the load in a fresh process, each beside
// one plain read plus one plain write-and-fsync of the same file ("ratio" = this operation /
// that baseline in elapsed time, "cpu_ratio" the same in process CPU time).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "store/data_lines.h"
#include "store/day_number.h"
#include "store/reminder_store.h"

extern char** environ;

namespace vestrino {
namespace {

using bench::BenchFolder;
using bench::PutFile;

// `count` lines in no order: `days` different days, each kind of line, texts of 10-40 chars.
std::string MakeFile(int count, int days) {
    std::mt19937 random(1234);
    const int first = DayNumber(2007, 1, 1);
    std::string bytes;
    for (int n = 0; n < count; ++n) {
        const int day = first + static_cast<int>(random() % static_cast<unsigned>(days));
        const unsigned kind = random() % 4;
        const int announced = kind == 2 ? day + 1 + static_cast<int>(random() % 30) : 0;
        const size_t length = 10 + random() % 31;
        std::string text;
        for (size_t k = 0; k < length; ++k) text += static_cast<char>('a' + random() % 26);
        text[0] = static_cast<char>('A' + random() % 26);
        if (kind <= 1) text += kLoneMark;
        const Record row = kind == 2   ? PreviewRow(day, announced, text)
                           : kind == 0 ? MakeRecord(day, RowKind::kLoneDay, text)
                           : kind == 1 ? MakeRecord(day, RowKind::kLone, text)
                                       : OccurrenceRow(day, text);
        bytes += FormatDataLine(row) + "\r\n";
    }
    return bytes;
}

template <typename Prepare, typename Operation>
void Measure(benchmark::State& state, const std::string& bytes, Prepare prepare, Operation op) {
    BenchFolder folder;
    PutFile(folder.File("vestrino.dat"), bytes);
    ReminderStore store(folder.path());
    bench::MeasureBeside(
        state, folder.File("vestrino.dat"), [&] { prepare(folder, store); }, [&] { op(store); });
    state.counters["lines"] = store.recordCount();
}

const std::string& FullFile() {
    static const std::string bytes = MakeFile(kMaxRecords - 1, 3 * 365);
    return bytes;
}

const std::string& OneDayFile() {
    static const std::string bytes = MakeFile(5000, 1);
    return bytes;
}

// The full file as the program keeps it: in order.
const std::string& SortedFullFile() {
    static const std::string bytes = [] {
        BenchFolder folder;
        PutFile(folder.File("vestrino.dat"), FullFile());
        ReminderStore(folder.path()).SortDataFile();
        std::string sorted;
        ReadWholeFile(folder.File("vestrino.dat"), sorted);
        return sorted;
    }();
    return bytes;
}

// Puts the file back as given before each run.
auto PutBack(const std::string& bytes) {
    return [&bytes](const BenchFolder& folder, ReminderStore&) {
        PutFile(folder.File("vestrino.dat"), bytes);
    };
}

// Puts the file back and loads it, untimed: the program holds the file loaded when the user
// acts on it.
auto PutBackLoaded(const std::string& bytes) {
    return [&bytes](const BenchFolder& folder, ReminderStore& store) {
        PutFile(folder.File("vestrino.dat"), bytes);
        store.ReadDataFile();
    };
}

auto Nothing() {
    return [](const BenchFolder&, ReminderStore&) {};
}

// The load a new store makes: every line read, both tables filled.
void BM_Load(benchmark::State& state) {
    Measure(state, FullFile(), Nothing(), [](ReminderStore& store) {
        ReminderStore fresh(store.folder());
        benchmark::DoNotOptimize(fresh.ReadDataFile());
        if (fresh.recordCount() != kMaxRecords - 1) std::abort();
    });
}

// The load again of a file the store holds already, as after its own write.
void BM_Reload(benchmark::State& state) {
    Measure(state, FullFile(), Nothing(),
            [](ReminderStore& store) { benchmark::DoNotOptimize(store.ReadDataFile()); });
}

void BM_Sort(benchmark::State& state) {
    Measure(state, FullFile(), PutBack(FullFile()),
            [](ReminderStore& store) { benchmark::DoNotOptimize(store.SortDataFile()); });
}

void BM_Rewrite(benchmark::State& state) {
    Measure(
        state, FullFile(),
        [](const BenchFolder&, ReminderStore& store) {
            if (store.recordCount() == 0) store.ReadDataFile();
        },
        [](ReminderStore& store) { benchmark::DoNotOptimize(store.Rewrite(store.table())); });
}

// A new store's load, sort and rewrite of `bytes`.
void LoadSortRewrite(benchmark::State& state, const std::string& bytes) {
    Measure(state, bytes, PutBack(bytes), [](ReminderStore& store) {
        ReminderStore fresh(store.folder());
        benchmark::DoNotOptimize(fresh.ReadAndSortDataFile());
        benchmark::DoNotOptimize(fresh.Rewrite(fresh.table()));
    });
}

// A file out of order, which the sort must reorder and write.
void BM_LoadSortRewrite(benchmark::State& state) {
    LoadSortRewrite(state, FullFile());
}

// The file as the program keeps it: in order and in the layout.
void BM_LoadSortRewriteSortedFile(benchmark::State& state) {
    LoadSortRewrite(state, SortedFullFile());
}

Record NewLine() {
    return OccurrenceRow(DayNumber(2008, 6, 1), "Dentist");
}

// An append to the unsorted file, which puts the whole file in order too.
void BM_AppendOneLine(benchmark::State& state) {
    const std::vector<Record> line = {NewLine()};
    Measure(state, FullFile(), PutBackLoaded(FullFile()),
            [&line](ReminderStore& store) { benchmark::DoNotOptimize(store.AppendLines(line)); });
}

// "Set Reminder" as the program meets it: the file is kept in order.
void BM_AppendOneLineToSortedFile(benchmark::State& state) {
    const std::vector<Record> line = {NewLine()};
    Measure(state, SortedFullFile(), PutBackLoaded(SortedFullFile()),
            [&line](ReminderStore& store) { benchmark::DoNotOptimize(store.AppendLines(line)); });
}

void BM_SortOneDay5000(benchmark::State& state) {
    Measure(state, OneDayFile(), PutBack(OneDayFile()),
            [](ReminderStore& store) { benchmark::DoNotOptimize(store.SortDataFile()); });
}

// The CPU time of a fresh process of the load helper in `mode`, from its start to its end.
double ChildCpuSeconds(const char* mode, const std::string& folder) {
    const std::string helper = VESTRINO_LOAD_ONCE;
    std::vector<char*> argv = {const_cast<char*>(helper.c_str()), const_cast<char*>(mode),
                               const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The load of the full file in a new process, as at every start of the program, beside a new
// process that reads the file and writes it back with a flush, and one that does nothing.
// cold_ms and cold_plain_ms are whole processes; cold_ratio sets what each does beyond
// starting (its CPU less that of the process that does nothing) against the other.
void BM_ColdLoad(benchmark::State& state) {
    BenchFolder folder;
    PutFile(folder.File("vestrino.dat"), SortedFullFile());
    double load = 0;
    double plain = 0;
    double none = 0;
    for (auto _ : state) {
        const double l = ChildCpuSeconds("load", folder.path());
        const double p = ChildCpuSeconds("plain", folder.path());
        const double n = ChildCpuSeconds("none", folder.path());
        if (l < 0 || p < 0 || n < 0) {
            state.SkipWithError("the load helper failed");
            return;
        }
        state.SetIterationTime(l);
        load += l;
        plain += p;
        none += n;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["cold_ms"] = load / runs * 1e3;
    state.counters["cold_plain_ms"] = plain / runs * 1e3;
    state.counters["empty_process_ms"] = none / runs * 1e3;
    state.counters["cold_ratio"] = plain > none ? (load - none) / (plain - none) : 0;
    state.counters["lines"] = kMaxRecords - 1;
}

BENCHMARK(BM_Load)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reload)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rewrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSortRewrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSortRewriteSortedFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOneLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOneLineToSortedFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOneDay5000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestrino

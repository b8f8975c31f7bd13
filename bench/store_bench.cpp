// Load, sort and rewrite of a full reminder file, each beside one plain read plus one plain
// write-and-fsync of the same file ("ratio" = this operation / that baseline in elapsed time,
// "cpu_ratio" the same in process CPU time).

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
#include <vector>

#include "store/data_files.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using Clock = std::chrono::steady_clock;

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrino-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : ".";
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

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

void PutFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
}

double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Seconds {
    double wall = 0;
    double cpu = 0;
};

// One plain read of the file and one plain write-and-fsync of the same bytes.
Seconds PlainReadWrite(const BenchFolder& folder) {
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    std::string bytes;
    ReadWholeFile(folder.File("vestrino.dat"), bytes);
    PutFile(folder.File("plain.copy"), bytes);
    return {std::chrono::duration<double>(Clock::now() - start).count(), CpuSeconds() - cpuStart};
}

template <typename Prepare, typename Operation>
void Measure(benchmark::State& state, const std::string& bytes, Prepare prepare, Operation op) {
    BenchFolder folder;
    PutFile(folder.File("vestrino.dat"), bytes);
    ReminderStore store(folder.path());
    // The baseline runs beside every run of the operation, so both meet the same load on
    // a shared machine. Process CPU time is the steadier figure there: cpu_ratio sets the
    // operation's against the baseline's.
    double plain = 0;
    double plainCpu = 0;
    double total = 0;
    double cpu = 0;
    for (auto _ : state) {
        prepare(folder, store);
        const Seconds baseline = PlainReadWrite(folder);
        plain += baseline.wall;
        plainCpu += baseline.cpu;
        const auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        op(store);
        cpu += CpuSeconds() - cpuStart;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain / runs * 1e3;
    state.counters["ratio"] = total / plain;
    state.counters["cpu_ms"] = cpu / runs * 1e3;
    state.counters["plain_cpu_ms"] = plainCpu / runs * 1e3;
    state.counters["cpu_ratio"] = cpu / plainCpu;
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

void BM_Load(benchmark::State& state) {
    Measure(
        state, FullFile(), [](const BenchFolder&, ReminderStore&) {},
        [](ReminderStore& store) { store.ReadDataFile(); });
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

void BM_LoadSortRewrite(benchmark::State& state) {
    Measure(state, FullFile(), PutBack(FullFile()), [](ReminderStore& store) {
        store.ReadDataFile();
        benchmark::DoNotOptimize(store.SortDataFile());
        benchmark::DoNotOptimize(store.Rewrite(store.table()));
    });
}

// An append to the unsorted file, which puts the whole file in order too.
void BM_AppendOneLine(benchmark::State& state) {
    const std::vector<Record> line = {
        RowOfFields(FiveDigits(DayNumber(2008, 6, 1)), "1", "Dentist")};
    Measure(state, FullFile(), PutBack(FullFile()),
            [&line](ReminderStore& store) { benchmark::DoNotOptimize(store.AppendLines(line)); });
}

// "Set Reminder" as the program meets it: the file is kept in order.
void BM_AppendOneLineToSortedFile(benchmark::State& state) {
    const std::vector<Record> line = {
        RowOfFields(FiveDigits(DayNumber(2008, 6, 1)), "1", "Dentist")};
    Measure(state, SortedFullFile(), PutBack(SortedFullFile()),
            [&line](ReminderStore& store) { benchmark::DoNotOptimize(store.AppendLines(line)); });
}

void BM_SortOneDay5000(benchmark::State& state) {
    Measure(state, OneDayFile(), PutBack(OneDayFile()),
            [](ReminderStore& store) { benchmark::DoNotOptimize(store.SortDataFile()); });
}

BENCHMARK(BM_Load)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rewrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSortRewrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOneLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOneLineToSortedFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOneDay5000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestrino

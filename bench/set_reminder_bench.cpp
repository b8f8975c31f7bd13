// "Set Reminder" on a nearly full reminder file, beside a plain read and a synced write of
// the same file and the store's safe write alone: a daily reminder of 365 days with 30
// preview days is expanded, appended, sorted, written and loaded again.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "scheduling/expansion.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

constexpr int kFileLines = 32000;

// 32,000 lines in file order, three a day from 1 January 2000 on.
const std::string& FileBytes() {
    static const std::string bytes = [] {
        std::string b;
        const int first = DayNumber(2000, 1, 1);
        for (int i = 0; i < kFileLines; ++i) {
            const int day = first + i / 3;
            const std::string n = std::to_string(i);
            Record row;
            switch (i % 3) {
                case 0:
                    row = RowOfFields(FiveDigits(day), "", "Call the garage about car " + n + "\t");
                    break;
                case 1:
                    row = RowOfFields(FiveDigits(day), FiveDigits(day + 2),
                                      "Dentist appointment " + n);
                    break;
                default:
                    row = RowOfFields(FiveDigits(day), "1", "Weekly team meeting, room " + n);
                    break;
            }
            b += FormatDataLine(row) + "\r\n";
        }
        return b;
    }();
    return bytes;
}

// A data folder of its own, removed at the end of the benchmark.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrino-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string DataPath() const { return path_ + "/" + kDataFileName; }

  private:
    std::string path_;
};

bool WritePlain(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

ReminderRequest DailyYear() {
    ReminderRequest request;
    request.type = kDaily;
    request.daysPerOccurrence = 365;
    request.previewDays = 30;
    request.selectedYear = 2010;
    request.selectedMonth = 6;
    request.selectedDay = 1;
    request.text = "Take the tablets";
    return request;
}

// The whole press: expansion, then append, sort, one atomic write and the reload.
void SetReminderOnNearlyFullFile(benchmark::State& state) {
    BenchFolder folder;
    const std::string& bytes = FileBytes();
    ReminderStore store(folder.path());
    const ReminderRequest request = DailyYear();
    for (auto _ : state) {
        state.PauseTiming();
        if (!WritePlain(folder.DataPath(), bytes)) state.SkipWithError("cannot write the file");
        store.ReadDataFile();
        state.ResumeTiming();

        if (!CheckExpansion(request).empty()) state.SkipWithError("reminder refused");
        const WriteResult result = store.AppendLines(ExpandReminder(request));
        if (!result.ok) state.SkipWithError(result.message.c_str());
        if (store.recordCount() != kFileLines + 395) state.SkipWithError("wrong line count");
    }
}
BENCHMARK(SetReminderOnNearlyFullFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor to compare with: reading the same file and writing it back with a sync.
void PlainReadAndSyncedWrite(benchmark::State& state) {
    BenchFolder folder;
    const std::string& bytes = FileBytes();
    if (!WritePlain(folder.DataPath(), bytes)) state.SkipWithError("cannot write the file");
    for (auto _ : state) {
        std::string read;
        if (ReadWholeFile(folder.DataPath(), read) != ReadStatus::kRead)
            state.SkipWithError("cannot read the file");
        if (!WritePlain(folder.DataPath(), read)) state.SkipWithError("cannot write the file");
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(PlainReadAndSyncedWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The store's safe write of the same file on its own (temporary file, its flush to disk, the
// rename over the file, the flush of the folder that holds the rename): the part of the press
// that no faster sort or load can remove.
void AtomicWriteOfTheSameFile(benchmark::State& state) {
    BenchFolder folder;
    const std::string& bytes = FileBytes();
    if (!WritePlain(folder.DataPath(), bytes)) state.SkipWithError("cannot write the file");
    for (auto _ : state) {
        const WriteResult result = WriteFileAtomically(folder.path(), kDataFileName, bytes);
        if (!result.ok) state.SkipWithError(result.message.c_str());
    }
}
BENCHMARK(AtomicWriteOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vestrino

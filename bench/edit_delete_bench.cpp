// Edit with All and delete with Current Set on a 32,000-line file, each the rule plus the
// store's rewrite, beside a plain read and write-and-fsync of the same file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scheduling/edit_delete.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

constexpr int kLines = 32000;
const std::string kMeeting = "Weekly team meeting";
const std::string kRenamed = "Weekly staff meeting";

// A folder holding the file: three notes a day from 1 January 2000, and a weekly meeting on
// Mondays with two preview days (about 3,800 lines of one text, one set per week).
class BenchFile {
  public:
    BenchFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrino-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        ReminderTable rows;
        int notes = 0;
        for (int day = DayNumber(2000, 1, 3); static_cast<int>(rows.size()) < kLines; ++day) {
            const int weekday = (day - DayNumber(2000, 1, 3)) % 7;  // 0 = Monday
            if (weekday == 0) rows.push_back(RowOfFields(FiveDigits(day), "1", kMeeting));
            if (weekday >= 5)
                rows.push_back(
                    RowOfFields(FiveDigits(day), FiveDigits(day + 7 - weekday), kMeeting));
            for (int i = 0; i < 3 && static_cast<int>(rows.size()) < kLines; ++i)
                rows.push_back(
                    RowOfFields(FiveDigits(day), "1", "Note " + std::to_string(++notes)));
        }
        ReminderStore store(folder_);
        store.Rewrite(rows);
        original_ = store.table();
    }
    ~BenchFile() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::string& folder() const { return folder_; }
    const ReminderTable& original() const { return original_; }
    std::string path() const { return ResolveFilePath(folder_, kDataFileName); }

    // A store loaded from the file as first written.
    ReminderStore Fresh() const {
        ReminderStore store(folder_);
        store.Rewrite(original_);
        return store;
    }

    // The row of the meeting in the middle of the file.
    int MiddleMeeting() const {
        for (size_t i = original_.size() / 2; i < original_.size(); ++i)
            if (original_[i].text == kMeeting && original_[i].kind == RowKind::kOccurrence)
                return static_cast<int>(i) + 1;
        return 0;
    }

  private:
    std::string folder_;
    ReminderTable original_;
};

BenchFile& File() {
    static BenchFile file;
    return file;
}

void PlainReadAndWrite(benchmark::State& state) {
    const std::string path = File().path();
    File().Fresh();
    for (auto _ : state) {
        std::string bytes;
        if (ReadWholeFile(path, bytes) != ReadStatus::kRead) state.SkipWithError("read failed");
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
        const bool written =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written) state.SkipWithError("write failed");
    }
}
BENCHMARK(PlainReadAndWrite)->Unit(benchmark::kMillisecond);

// Renames the meeting on every line and back again, turn by turn.
void EditAll(benchmark::State& state) {
    ReminderStore store = File().Fresh();
    const int row = File().MiddleMeeting();
    bool renamed = false;
    for (auto _ : state) {
        const ReminderTable rows = EditWithScope(store.table(), store.loadedTable(), row,
                                                 renamed ? kMeeting : kRenamed, DialogAnswer::All);
        if (!store.Rewrite(rows).ok) state.SkipWithError("rewrite failed");
        renamed = !renamed;
    }
    if (store.table()[static_cast<size_t>(row) - 1].text != (renamed ? kRenamed : kMeeting))
        state.SkipWithError("the edit missed the row");
}
BENCHMARK(EditAll)->Unit(benchmark::kMillisecond);

// Deletes one week's meeting and its previews; the file is put back between turns.
void DeleteCurrentSet(benchmark::State& state) {
    ReminderStore store = File().Fresh();
    const int row = File().MiddleMeeting();
    for (auto _ : state) {
        const ReminderTable rows =
            DeleteWithScope(store.table(), row, kMeeting, DialogAnswer::CurrentSet);
        if (!store.Rewrite(rows).ok) state.SkipWithError("rewrite failed");
        if (store.recordCount() != kLines - 3) state.SkipWithError("not one week deleted");
        state.PauseTiming();
        store.Rewrite(File().original());
        state.ResumeTiming();
    }
}
BENCHMARK(DeleteCurrentSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestrino

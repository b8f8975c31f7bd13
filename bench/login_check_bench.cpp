// The login check on a full file in which nothing is due (the launcher's usual answer at a
// login), and on an empty one, beside one plain read of the same file. The check's own cost
// is its CPU time: its wall time is mostly the flush of the settings file it rewrites.

#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "app/login_check.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

constexpr int kLines = 32767;
const int kToday = DayNumber(2026, 12, 13);

double CpuMilliseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Three lines a day, none of them today or tomorrow, in the file's order.
std::string FileWithNothingDue() {
    std::string file;
    for (int i = 0; i < kLines; ++i) {
        int day = kToday - 6000 + i / 3;
        if (day >= kToday) day += 2;
        file += testing::DataLine(day, "1", "Weekly team meeting " + std::to_string(100000 + i));
    }
    return file;
}

// Yesterday's run; the day's first start.
std::string Settings() {
    const std::string last = std::to_string(kToday - 1);
    std::string text = last + "\r\n" + last + "\r\n" + last + "\r\n 0 \r\nmm/dd/yy\r\n 3 \r\n";
    for (const char* line :
         {" 1 ", " 0 ", "&HCEEBFF", "&H94CFFF", "&H94CFFF", "&HCEEBFF", "&H94CFFF", "&H94CFFF",
          "MS Sans Serif", " 8.25 ", "True", "False", " 0 "})
        text += std::string(line) + "\r\n";
    return text;
}

void LoginCheckNothingDue(benchmark::State& state) {
    testing::TempFolder folder;
    folder.Write("vestrino.dat", state.range(0) ? FileWithNothingDue() : std::string());
    const std::string settings = Settings();
    double checkCpu = 0;
    double plainCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Write("vestrino.ini", settings);
        state.ResumeTiming();
        const double start = CpuMilliseconds();
        const LoginCheck check = RunLoginCheck(folder.path(), kToday);
        const double middle = CpuMilliseconds();
        std::string bytes;
        ReadWholeFile(folder.File("vestrino.dat"), bytes);
        benchmark::DoNotOptimize(bytes.data());
        plainCpu += CpuMilliseconds() - middle;
        checkCpu += middle - start;
        if (check.outcome != LoginCheckOutcome::kEnded) state.SkipWithError(check.reason);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["lines"] = state.range(0) ? kLines : 0;
    state.counters["cpu_ms"] = checkCpu / runs;
    state.counters["plain_read_cpu_ms"] = plainCpu / runs;
    state.counters["cpu_ratio"] = plainCpu > 0 ? checkCpu / plainCpu : 0;
}
BENCHMARK(LoginCheckNothingDue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestrino

#pragma once
// Benchmarks of the store's operations, each run beside one plain read plus one plain
// write-and-fsync of the same file: "ratio" = the operation / that baseline in elapsed time,
// "cpu_ratio" the same in process CPU time, the steadier figure on a shared machine.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "store/data_files.h"

namespace vestrino::bench {

// A folder of its own, removed at the end of the benchmark.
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
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Writes the file plainly and flushes it.
inline void PutFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
}

inline double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Seconds {
    double wall = 0;
    double cpu = 0;
};

// Times `run` in elapsed and process CPU time.
template <typename Run>
Seconds Time(Run run) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    run();
    const double cpu = CpuSeconds() - cpuStart;
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpu};
}

// One plain read of the file and one plain write-and-fsync of the same bytes beside it.
inline Seconds PlainReadWrite(const std::string& path) {
    return Time([&path] {
        std::string bytes;
        ReadWholeFile(path, bytes);
        PutFile(path + ".plain", bytes);
    });
}

// Runs `prepare` (untimed), the baseline on `path`, then `op` (timed) for each iteration,
// and sets the counters.
template <typename Prepare, typename Operation>
void MeasureBeside(benchmark::State& state, const std::string& path, Prepare prepare,
                   Operation op) {
    Seconds plain;
    Seconds total;
    for (auto _ : state) {
        prepare();
        // The baseline runs beside every run of the operation, so both meet the same load.
        const Seconds baseline = PlainReadWrite(path);
        plain.wall += baseline.wall;
        plain.cpu += baseline.cpu;
        const Seconds spent = Time(op);
        state.SetIterationTime(spent.wall);
        total.wall += spent.wall;
        total.cpu += spent.cpu;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain.wall / runs * 1e3;
    state.counters["ratio"] = total.wall / plain.wall;
    state.counters["cpu_ms"] = total.cpu / runs * 1e3;
    state.counters["plain_cpu_ms"] = plain.cpu / runs * 1e3;
    state.counters["cpu_ratio"] = total.cpu / plain.cpu;
}

}  // namespace vestrino::bench

// Any bytes as vestrino.dat: reading, sorting and writing the file back never loses a line,
// and a line outside the layout keeps its bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/data_lines.h"
#include "store/reminder_store.h"

namespace {

using vestrino::ReminderStore;

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrino-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        // A flush to disk after each save only slows the search down.
        vestrino::WriterCalls calls = vestrino::SystemWriterCalls();
        calls.fsync = [](int) { return 0; };
        calls.syncFolder = [](const char*) { return 0; };
        vestrino::SetWriterCallsForTesting(calls);
        return pattern;
    }();
    return folder;
}

std::vector<std::string> SortedLinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const auto line : vestrino::SplitDataLines(bytes)) lines.emplace_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string ReadBack() {
    std::ifstream in(Folder() + "/vestrino.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(Folder() + "/vestrino.dat", std::ios::binary | std::ios::trunc) << input;
    const std::vector<std::string> lines = SortedLinesOf(input);

    ReminderStore store(Folder());
    Check(store.ReadDataFile().ok);
    Check(store.SortDataFile().ok);
    // Sorting only reorders: every line is there, byte for byte.
    Check(SortedLinesOf(ReadBack()) == lines);
    Check(store.table().size() == lines.size());

    // The sorted table written back is the same file.
    if (store.Rewrite(store.table(), false).ok) Check(SortedLinesOf(ReadBack()) == lines);

    // The table as the windows get it written back keeps every line, and
    // each line outside the layout byte for byte.
    Check(store.ReadDataFile().ok);
    const vestrino::ReminderTable rows = store.table();
    if (store.Rewrite(rows).ok) {
        const std::vector<std::string> written = SortedLinesOf(ReadBack());
        Check(written.size() == lines.size());
        for (const vestrino::Record& row : rows)
            if (!row.rawLine.empty())
                Check(std::binary_search(written.begin(), written.end(), row.rawLine.str()));
    }
    return 0;
}

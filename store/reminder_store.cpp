#include "store/reminder_store.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "store/data_lines.h"
#include "store/table_order.h"

namespace vestrino {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Lines as the file holds them: one text, each line followed by CR LF.
struct LaidOutLines {
    std::string bytes;
    std::vector<std::string_view> lines;  // into bytes, without their CR LF
    // False when splitting `bytes` would not give `lines` back (see ReadsBackAsItself).
    bool splitsBack = true;
};

// A row written from its fields holds no line break and starts with a blank and a day, once
// WhyNotWritable let it through. A row kept as the line it was read from reads back as that
// line too, unless a caller made one up holding a line feed, or nothing but blanks.
bool ReadsBackAsItself(const Record& row, std::string_view line) {
    return row.rawLine.empty() || (line.find('\n') == std::string_view::npos &&
                                   line.find_first_not_of(' ') != std::string_view::npos);
}

LaidOutLines FormatLines(const std::vector<Record>& rows) {
    LaidOutLines out;
    std::vector<size_t> ends;
    ends.reserve(rows.size());
    // Rows in the layout take about as much room as their fields.
    size_t guess = 0;
    for (const Record& row : rows) guess += 16 + row.text.size() + row.rawLine.size();
    out.bytes.reserve(guess);
    for (const Record& row : rows) {
        AppendDataLine(out.bytes, row);
        ends.push_back(out.bytes.size());
        out.bytes += kLineEnd;
    }
    out.lines.reserve(rows.size());
    size_t start = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        out.lines.push_back(std::string_view(out.bytes).substr(start, ends[i] - start));
        out.splitsBack = out.splitsBack && ReadsBackAsItself(rows[i], out.lines.back());
        start = ends[i] + kLineEnd.size();
    }
    return out;
}

std::vector<std::string_view> InOrder(const std::vector<std::string_view>& lines,
                                      const std::vector<std::size_t>& order) {
    std::vector<std::string_view> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(lines[i]);
    return sorted;
}

bool KeepsOrder(const std::vector<std::size_t>& order) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != i) return false;
    return true;
}

std::string JoinLines(const std::vector<std::string_view>& lines) {
    size_t total = 0;
    for (const auto& line : lines) total += line.size() + kLineEnd.size();
    std::string bytes;
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes += line;
        bytes += kLineEnd;
    }
    return bytes;
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

ReminderStore::ReminderStore(std::string folder) : folder_(std::move(folder)) {}

std::string ReminderStore::DataPath() const {
    return ResolveFilePath(folder_, kDataFileName);
}

WriteResult ReminderStore::Refused(const std::string& reason) const {
    return {false, "Could not save " + FileNameOf(DataPath()) + ": " + reason};
}

std::string ReminderStore::FormatLine(const Record& row) {
    return FormatDataLine(row);
}

void ReminderStore::LoadLines(const std::vector<std::string_view>& lines, bool trimmed,
                              long long fileLength) {
    // Rows are read into the table's existing elements so that their storage is reused.
    table_.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) ReadRow(lines[i], trimmed, table_[i]);
    recordCount_ = static_cast<int>(lines.size());
    dataFileLength_ = fileLength;
}

void ReminderStore::LoadBothTables(const std::vector<std::string_view>& lines, size_t fileLength) {
    // A file of nothing but blank lines holds no data.
    LoadLines(lines, true, lines.empty() ? 0 : static_cast<long long>(fileLength));
    // A copy of the rows costs far less than reading them a second time. Copied row by row
    // into the rows already there, so that their storage is reused even when the table
    // grows (an assignment of the whole vector would allocate every row anew then).
    loadedTable_.resize(table_.size());
    std::copy(table_.begin(), table_.end(), loadedTable_.begin());
}

void ReminderStore::ReadDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadStatus::kRead) bytes.clear();
    LoadBothTables(SplitDataLines(bytes), bytes.size());
}

int ReminderStore::CountDataLines() const {
    std::string bytes;
    if (ReadWholeFile(DataPath(), bytes) != ReadStatus::kRead) return 0;
    return static_cast<int>(SplitDataLines(bytes).size());
}

WriteResult ReminderStore::BackupDataFile() const {
    if (FileLength(DataPath()) <= 0) return {};
    return WriteFileAtomically(folder_, kBackupFileName, FormatLines(table_).bytes);
}

WriteResult ReminderStore::SortDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) return Refused(error);

    const std::vector<std::string_view> lines = SplitDataLines(bytes);
    const std::vector<std::string_view> sorted = InOrder(lines, FileOrder(lines));
    const std::string content = JoinLines(sorted);
    // A file already in order, with its line ends as written, is left alone.
    if (content != bytes) {
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, content);
        if (!result.ok) return result;
    }
    LoadLines(sorted, false, static_cast<long long>(content.size()));
    return {};
}

WriteResult ReminderStore::WriteSortedAndLoad(const std::vector<std::string_view>& lines,
                                              bool splitsBack, const std::string* laidOut) {
    const std::vector<std::size_t> order = FileOrder(lines);
    if (laidOut && KeepsOrder(order)) return WriteAndLoad(lines, *laidOut, splitsBack);
    const std::vector<std::string_view> sorted = InOrder(lines, order);
    return WriteAndLoad(sorted, JoinLines(sorted), splitsBack);
}

WriteResult ReminderStore::WriteAndLoad(const std::vector<std::string_view>& lines,
                                        std::string_view content, bool splitsBack) {
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, content);
    if (!result.ok) return result;
    // The lines just written are still at hand: reading them back from the file gives the
    // same rows.
    if (splitsBack)
        LoadBothTables(lines, content.size());
    else
        LoadBothTables(SplitDataLines(content), content.size());
    return result;
}

WriteResult ReminderStore::AppendLines(const std::vector<Record>& newLines) {
    for (const Record& row : newLines)
        if (std::string why = WhyNotWritable(row); !why.empty()) return Refused(why);

    std::string bytes;
    std::string error;
    if (ReadWholeFile(DataPath(), bytes, &error) == ReadStatus::kFailed) return Refused(error);
    std::vector<std::string_view> lines = SplitDataLines(bytes);

    const size_t room = lines.size() < kMaxRecords ? kMaxRecords - lines.size() : 0;
    if (newLines.size() > room)
        return Refused("this would add " + std::to_string(newLines.size()) + " lines, but only " +
                       std::to_string(room) + " more fit (the file holds at most 32,767 lines)");

    const LaidOutLines added = FormatLines(newLines);
    lines.insert(lines.end(), added.lines.begin(), added.lines.end());
    // The file's own lines were split from it, so they read back as they are.
    return WriteSortedAndLoad(lines, added.splitsBack, nullptr);
}

WriteResult ReminderStore::Rewrite(const ReminderTable& rows, bool sortAfter) {
    for (const Record& row : rows)
        if (std::string why = WhyNotWritable(row); !why.empty()) return Refused(why);
    // A file that was already over the limit may be written back, but never grown.
    if (rows.size() > static_cast<size_t>(kMaxRecords) &&
        rows.size() > static_cast<size_t>(recordCount_))
        return Refused("the file holds at most 32,767 lines");

    const LaidOutLines laidOut = FormatLines(rows);
    if (sortAfter) return WriteSortedAndLoad(laidOut.lines, laidOut.splitsBack, &laidOut.bytes);

    WriteResult result = WriteFileAtomically(folder_, kDataFileName, laidOut.bytes);
    if (!result.ok) return result;
    table_ = rows;
    recordCount_ = static_cast<int>(rows.size());
    dataFileLength_ = static_cast<long long>(laidOut.bytes.size());
    return result;
}

}  // namespace vestrino

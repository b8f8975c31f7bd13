#include "store/reminder_store.h"

#include <filesystem>
#include <utility>

#include "store/data_lines.h"
#include "store/table_order.h"

namespace vestrino {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

template <typename Lines>
std::string JoinLines(const Lines& lines) {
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

// The rows' lines, all held in `buffer`.
std::vector<std::string_view> FormatLines(const std::vector<Record>& rows, std::string& buffer) {
    std::vector<size_t> ends;
    ends.reserve(rows.size());
    for (const Record& row : rows) {
        AppendDataLine(buffer, row);
        ends.push_back(buffer.size());
    }
    std::vector<std::string_view> lines;
    lines.reserve(rows.size());
    size_t start = 0;
    for (const size_t end : ends) {
        lines.push_back(std::string_view(buffer).substr(start, end - start));
        start = end;
    }
    return lines;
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

void ReminderStore::LoadTrimmed(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitDataLines(bytes);
    // Rows are read into the table's existing elements so that their storage is reused.
    table_.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) ReadRow(lines[i], true, table_[i]);
    loadedTable_ = table_;
    recordCount_ = static_cast<int>(lines.size());
    // A file of nothing but blank lines holds no data.
    dataFileLength_ = lines.empty() ? 0 : static_cast<long long>(bytes.size());
}

void ReminderStore::ReadDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadStatus::kRead) bytes.clear();
    LoadTrimmed(bytes);
}

int ReminderStore::CountDataLines() const {
    std::string bytes;
    if (ReadWholeFile(DataPath(), bytes) != ReadStatus::kRead) return 0;
    return static_cast<int>(SplitDataLines(bytes).size());
}

WriteResult ReminderStore::BackupDataFile() const {
    if (FileLength(DataPath()) <= 0) return {};
    std::string bytes;
    for (const Record& row : table_) {
        AppendDataLine(bytes, row);
        bytes += kLineEnd;
    }
    return WriteFileAtomically(folder_, kBackupFileName, bytes);
}

WriteResult ReminderStore::SortDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) return Refused(error);

    const std::vector<std::string_view> lines = SplitDataLines(bytes);
    const std::vector<std::size_t> order = FileOrder(lines);
    std::vector<std::string_view> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(lines[i]);
    const std::string content = JoinLines(sorted);

    // A file already in order, with its line ends as written, is left alone.
    if (content != bytes) {
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, content);
        if (!result.ok) return result;
    }
    table_.resize(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) ReadRow(sorted[i], false, table_[i]);
    recordCount_ = static_cast<int>(sorted.size());
    dataFileLength_ = static_cast<long long>(content.size());
    return {};
}

WriteResult ReminderStore::WriteSortedAndLoad(const std::vector<std::string_view>& lines) {
    const std::vector<std::size_t> order = FileOrder(lines);
    std::vector<std::string_view> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(lines[i]);
    const std::string content = JoinLines(sorted);
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, content);
    if (result.ok) LoadTrimmed(content);
    return result;
}

WriteResult ReminderStore::AppendLines(const std::vector<Record>& newLines) {
    for (const Record& row : newLines)
        if (std::string why = WhyNotWritable(row); !why.empty()) return Refused(why);

    std::string bytes;
    std::string error;
    if (ReadWholeFile(DataPath(), bytes, &error) == ReadStatus::kFailed) return Refused(error);
    const std::vector<std::string_view> oldLines = SplitDataLines(bytes);

    const size_t room = oldLines.size() < kMaxRecords ? kMaxRecords - oldLines.size() : 0;
    if (newLines.size() > room)
        return Refused("this would add " + std::to_string(newLines.size()) + " lines, but only " +
                       std::to_string(room) + " more fit (the file holds at most 32,767 lines)");

    std::string added;
    std::vector<std::string_view> lines = oldLines;
    for (const std::string_view line : FormatLines(newLines, added)) lines.push_back(line);
    return WriteSortedAndLoad(lines);
}

WriteResult ReminderStore::Rewrite(const ReminderTable& rows, bool sortAfter) {
    for (const Record& row : rows)
        if (std::string why = WhyNotWritable(row); !why.empty()) return Refused(why);
    // A file that was already over the limit may be written back, but never grown.
    if (rows.size() > static_cast<size_t>(kMaxRecords) &&
        rows.size() > static_cast<size_t>(recordCount_))
        return Refused("the file holds at most 32,767 lines");

    std::string buffer;
    const std::vector<std::string_view> lines = FormatLines(rows, buffer);
    if (sortAfter) return WriteSortedAndLoad(lines);

    const std::string content = JoinLines(lines);
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, content);
    if (!result.ok) return result;
    table_ = rows;
    recordCount_ = static_cast<int>(rows.size());
    dataFileLength_ = static_cast<long long>(content.size());
    return result;
}

}  // namespace vestrino

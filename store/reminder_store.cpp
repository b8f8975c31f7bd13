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

// Rows in the usual form that Rewrite was given, by their place there.
using PlainRows = std::vector<char>;

// `plain`, when given, marks the rows known to be plain (IsPlainRow).
LaidOutLines FormatLines(const std::vector<Record>& rows, const PlainRows* plain = nullptr) {
    LaidOutLines out;
    std::vector<size_t> lengths;
    lengths.reserve(rows.size());
    // Rows in the layout take about as much room as their fields.
    size_t guess = 0;
    for (const Record& row : rows) guess += 16 + row.text.size() + row.rawLine.size();
    out.bytes.reserve(guess);
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t start = out.bytes.size();
        if (plain && (*plain)[i])
            AppendPlainFileLine(out.bytes, rows[i]);
        else
            AppendFileLine(out.bytes, rows[i]);
        lengths.push_back(out.bytes.size() - start - kLineEnd.size());
    }
    out.lines.reserve(rows.size());
    size_t start = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        out.lines.push_back(std::string_view(out.bytes).substr(start, lengths[i]));
        out.splitsBack = out.splitsBack && ReadsBackAsItself(rows[i], out.lines.back());
        start += lengths[i] + kLineEnd.size();
    }
    return out;
}

bool KeepsOrder(const std::vector<std::size_t>& order) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != i) return false;
    return true;
}

// Lines put in file order, and the file's text made of them.
struct SortedLines {
    // `laidOutText`, when given, is `input` as the file holds it already.
    SortedLines(const std::vector<std::string_view>& input, const std::string* laidOutText);
    // The lines point into the text: neither copied nor moved.
    SortedLines(const SortedLines&) = delete;
    SortedLines& operator=(const SortedLines&) = delete;

    std::string_view Text() const { return laidOut ? std::string_view(*laidOut) : joined; }

    std::vector<std::size_t> order;  // where each line stood in the input
    std::vector<std::string_view> lines;
    const std::string* laidOut = nullptr;  // the input's own text, taken when nothing moved
    std::string joined;
};

SortedLines::SortedLines(const std::vector<std::string_view>& input, const std::string* laidOutText)
    : order(FileOrder(input)) {
    if (laidOutText && KeepsOrder(order)) {
        lines = input;
        laidOut = laidOutText;
        return;
    }
    size_t total = 0;
    for (const std::string_view line : input) total += line.size() + kLineEnd.size();
    joined.reserve(total);
    for (const std::size_t i : order) {
        joined += input[i];
        joined += kLineEnd;
    }
    // The lines as they stand in the text, one after another: the rows read from them next
    // are read from one place after another, not from all over the input.
    lines.reserve(order.size());
    size_t start = 0;
    for (const std::size_t i : order) {
        lines.push_back(std::string_view(joined).substr(start, input[i].size()));
        start += input[i].size() + kLineEnd.size();
    }
}

// Both tables as loading the rewritten file gives them. A plain row reads back as itself,
// its code's filler blanks dropped, so only the other rows are read from their lines. Each
// row is copied to `loaded` while it is at hand. `rows` may be one of the tables: it is read
// only where no row it still holds is overwritten first. The written lines must split back
// as they are (LaidOutLines::splitsBack).
void ReadBackRewritten(const ReminderTable& rows, const PlainRows& plain, const SortedLines& file,
                       ReminderTable& table, ReminderTable& loaded) {
    const size_t count = file.lines.size();
    // The table itself is read in place only where no row moved.
    const bool fromRows = &rows != &table || file.laidOut;
    const bool copyAlong = &rows != &loaded;
    table.resize(count);
    if (copyAlong) loaded.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const std::size_t i = file.order[k];
        if (fromRows && plain[i])
            ReadPlainRow(rows[i], table[k]);
        else
            ReadSplitLine(file.lines[k], true, table[k]);
        if (copyAlong) loaded[k] = table[k];
    }
    if (!copyAlong) {
        loaded.resize(count);
        std::copy(table.begin(), table.end(), loaded.begin());
    }
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// "1 line", "10 lines".
std::string LineCount(size_t count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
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

void ReminderStore::LoadUntrimmed(const std::vector<std::string_view>& lines,
                                  long long fileLength) {
    // Rows are read into the table's existing elements so that their storage is reused.
    table_.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) ReadSplitLine(lines[i], false, table_[i]);
    recordCount_ = static_cast<int>(lines.size());
    dataFileLength_ = fileLength;
}

void ReminderStore::LoadBothTables(const std::vector<std::string_view>& lines, size_t fileLength) {
    // Rows are read into the tables' existing elements so that their storage is reused, and
    // each is copied while it is at hand: a copy costs far less than reading the line again.
    table_.resize(lines.size());
    loadedTable_.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ReadSplitLine(lines[i], true, table_[i]);
        loadedTable_[i] = table_[i];
    }
    NoteLoaded(fileLength);
}

void ReminderStore::NoteLoaded(size_t fileLength) {
    recordCount_ = static_cast<int>(table_.size());
    // A file of nothing but blank lines holds no data.
    dataFileLength_ = table_.empty() ? 0 : static_cast<long long>(fileLength);
}

ReadResult ReminderStore::ReadDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) {
        lastReadOk_ = false;
        return {false, CannotReadMessage(path, error)};
    }
    lastReadOk_ = true;
    LoadBothTables(SplitDataLines(bytes), bytes.size());
    return {};
}

int ReminderStore::CountDataLines() const {
    std::string bytes;
    if (ReadWholeFile(DataPath(), bytes) != ReadStatus::kRead) return 0;
    return static_cast<int>(SplitDataLines(bytes).size());
}

WriteResult ReminderStore::BackupDataFile() const {
    if (!lastReadOk_ || table_.empty() || FileLength(DataPath()) <= 0) return {};
    return WriteFileAtomically(folder_, kBackupFileName, FormatLines(table_).bytes);
}

WriteResult ReminderStore::SortDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) return Refused(error);

    const SortedLines file(SplitDataLines(bytes), nullptr);
    // A file already in order, with its line ends as written, is left alone.
    WriteResult result;
    if (file.Text() != bytes) result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    // The lines are put in order in memory even when the file could not be: whoever reads
    // the table next relies on that order.
    LoadUntrimmed(file.lines, static_cast<long long>(file.Text().size()));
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
        return Refused("this would add " + LineCount(newLines.size()) + ", but only " +
                       std::to_string(room) + (room == 1 ? " more fits" : " more fit") +
                       " (the file holds at most 32,767 lines)");

    const LaidOutLines added = FormatLines(newLines);
    lines.insert(lines.end(), added.lines.begin(), added.lines.end());
    const SortedLines file(lines, nullptr);
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    if (!result.ok) return result;
    // The lines just written are still at hand, and the file's own lines were split from it:
    // reading the file back would give the same rows.
    if (added.splitsBack)
        LoadBothTables(file.lines, file.Text().size());
    else
        LoadBothTables(SplitDataLines(file.Text()), file.Text().size());
    return result;
}

WriteResult ReminderStore::Rewrite(const ReminderTable& rows, bool sortAfter) {
    PlainRows plain(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        plain[i] = IsPlainRow(rows[i]);
        if (plain[i]) continue;
        if (std::string why = WhyNotWritable(rows[i]); !why.empty()) return Refused(why);
    }
    // A file that was already over the limit may be written back, but never grown.
    if (rows.size() > static_cast<size_t>(kMaxRecords) &&
        rows.size() > static_cast<size_t>(recordCount_))
        return Refused("the file holds at most 32,767 lines");

    const LaidOutLines laidOut = FormatLines(rows, &plain);
    if (!sortAfter) {
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, laidOut.bytes);
        if (!result.ok) return result;
        table_ = rows;
        recordCount_ = static_cast<int>(rows.size());
        dataFileLength_ = static_cast<long long>(laidOut.bytes.size());
        return result;
    }

    const SortedLines file(laidOut.lines, &laidOut.bytes);
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    if (!result.ok) return result;
    if (laidOut.splitsBack) {
        ReadBackRewritten(rows, plain, file, table_, loadedTable_);
        NoteLoaded(file.Text().size());
    } else {
        LoadBothTables(SplitDataLines(file.Text()), file.Text().size());
    }
    return result;
}

}  // namespace vestrino

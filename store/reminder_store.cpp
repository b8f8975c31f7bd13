#include "store/reminder_store.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "store/data_lines.h"
#include "store/row_fast_paths.h"
#include "store/table_order.h"

namespace vestrino {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A row written from its fields holds no line break and starts with a blank and a day, once
// WhyNotWritable let it through. A row kept as the line it was read from reads back as that
// line too, unless a caller made one up holding a line feed, or nothing but blanks.
bool ReadsBackAsItself(const Record& row, std::string_view line) {
    return row.rawLine.empty() || (line.find('\n') == std::string_view::npos &&
                                   line.find_first_not_of(' ') != std::string_view::npos);
}

// Rows in the usual form that Rewrite was given, by their place there.
using PlainRows = std::vector<char>;

// Lines as the file holds them: one text, each line followed by CR LF.
struct LaidOutLines {
    SharedBytes bytes;
    std::vector<std::string_view> lines;  // into bytes, without their CR LF
    // False when splitting `bytes` would not give `lines` back (see ReadsBackAsItself).
    bool splitsBack = true;
};

// `plain`, when given, marks the rows known to be plain (IsPlainRow).
LaidOutLines FormatLines(const std::vector<Record>& rows, const PlainRows* plain = nullptr) {
    std::string bytes;
    std::vector<size_t> lengths;
    lengths.reserve(rows.size());
    // Rows in the layout take about as much room as their fields.
    size_t guess = 0;
    for (const Record& row : rows) guess += 16 + row.text.size() + row.rawLine.size();
    bytes.reserve(guess);
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t start = bytes.size();
        if (plain && (*plain)[i])
            WritePlainDataLine(bytes, rows[i]);
        else
            WriteDataLine(bytes, rows[i]);
        lengths.push_back(bytes.size() - start - kLineEnd.size());
    }
    LaidOutLines out;
    out.bytes = SharedBytes(std::move(bytes));
    const std::string_view text = out.bytes.view();
    out.lines.reserve(rows.size());
    size_t start = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        out.lines.push_back(text.substr(start, lengths[i]));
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
    SortedLines(const std::vector<std::string_view>& input, const SharedBytes* laidOutText);

    std::string_view Text() const { return text.view(); }

    std::vector<std::size_t> order;  // where each line stood in the input
    std::vector<std::string_view> lines;
    SharedBytes text;
    bool moved = true;  // false when the input was in order already
};

SortedLines::SortedLines(const std::vector<std::string_view>& input, const SharedBytes* laidOutText)
    : order(FileOrder(input)) {
    if (laidOutText && KeepsOrder(order)) {
        lines = input;
        text = *laidOutText;
        moved = false;
        return;
    }
    size_t total = 0;
    for (const std::string_view line : input) total += line.size() + kLineEnd.size();
    std::string joined;
    joined.reserve(total);
    for (const std::size_t i : order) {
        joined += input[i];
        joined += kLineEnd;
    }
    text = SharedBytes(std::move(joined));
    // The lines as they stand in the text, one after another.
    const std::string_view all = text.view();
    lines.reserve(order.size());
    size_t start = 0;
    for (const std::size_t i : order) {
        lines.push_back(all.substr(start, input[i].size()));
        start += input[i].size() + kLineEnd.size();
    }
}

// The rows of lines that lie in `bytes`, read into `table`.
void ReadRows(const SharedBytes& bytes, const std::vector<std::string_view>& lines,
              ReminderTable& table) {
    table.clear();
    table.reserve(lines.size());
    for (const std::string_view line : lines)
        table.push_back(ReadSplitDataLine(RowText(bytes, line)));
}

// The table as loading the rewritten file gives it. A plain row reads back as itself, so only
// the other rows are read from their lines. The written lines must split back as they are
// (LaidOutLines::splitsBack).
ReminderTable ReadBackRewritten(const ReminderTable& rows, const PlainRows& plain,
                                const SortedLines& file) {
    ReminderTable table;
    table.reserve(file.lines.size());
    for (size_t k = 0; k < file.lines.size(); ++k) {
        const std::size_t i = file.order[k];
        if (plain[i])
            table.push_back(rows[i]);
        else
            table.push_back(ReadSplitDataLine(RowText(file.text, file.lines[k])));
    }
    return table;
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

void ReminderStore::LoadTable(const SharedBytes& bytes,
                              const std::vector<std::string_view>& lines) {
    ReadRows(bytes, lines, table_);
    recordCount_ = static_cast<int>(table_.size());
    dataFileLength_ = static_cast<long long>(bytes.view().size());
}

void ReminderStore::LoadBothTables(const SharedBytes& bytes,
                                   const std::vector<std::string_view>& lines) {
    ReadRows(bytes, lines, table_);
    // The second table shares every text with the first.
    loadedTable_ = table_;
    NoteLoaded(bytes.view().size());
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
    const SharedBytes file(std::move(bytes));
    LoadBothTables(file, SplitDataLines(file.view()));
    return {};
}

int ReminderStore::CountDataLines() const {
    std::string bytes;
    if (ReadWholeFile(DataPath(), bytes) != ReadStatus::kRead) return 0;
    return static_cast<int>(SplitDataLines(bytes).size());
}

WriteResult ReminderStore::BackupDataFile() const {
    if (!lastReadOk_ || table_.empty() || FileLength(DataPath()) <= 0) return {};
    return WriteFileAtomically(folder_, kBackupFileName, FormatLines(table_).bytes.view());
}

WriteResult ReminderStore::SortDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) return Refused(error);

    const SharedBytes read(std::move(bytes));
    const SortedLines file(SplitDataLines(read.view()), &read);
    // A file already in order, with its line ends as written, is left alone.
    WriteResult result;
    if (file.Text() != read.view())
        result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    // The lines are put in order in memory even when the file could not be: whoever reads
    // the table next relies on that order.
    LoadTable(file.text, file.lines);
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
        LoadBothTables(file.text, file.lines);
    else
        LoadBothTables(file.text, SplitDataLines(file.Text()));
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
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, laidOut.bytes.view());
        if (!result.ok) return result;
        table_ = rows;
        recordCount_ = static_cast<int>(rows.size());
        dataFileLength_ = static_cast<long long>(laidOut.bytes.view().size());
        return result;
    }

    const SortedLines file(laidOut.lines, &laidOut.bytes);
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    if (!result.ok) return result;
    if (laidOut.splitsBack) {
        table_ = ReadBackRewritten(rows, plain, file);
        loadedTable_ = table_;
        NoteLoaded(file.Text().size());
    } else {
        LoadBothTables(file.text, SplitDataLines(file.Text()));
    }
    return result;
}

}  // namespace vestrino

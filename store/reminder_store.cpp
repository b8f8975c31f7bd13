#include "store/reminder_store.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "store/data_lines.h"
#include "store/row_fast_paths.h"
#include "store/row_order.h"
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
};

SortedLines::SortedLines(const std::vector<std::string_view>& input, const SharedBytes* laidOutText)
    : order(FileOrder(input)) {
    if (laidOutText && KeepsOrder(order)) {
        lines = input;
        text = *laidOutText;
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

// `rows` put in `order`: rows[order[k]] becomes element k. The rows are moved.
ReminderTable Reordered(ReminderTable& rows, const std::vector<std::size_t>& order) {
    ReminderTable sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(rows[i]));
    return sorted;
}

// True when `bytes` are `lines` (which lie in them, one after another) each followed by CR
// LF and nothing else: the file as the writer makes it.
bool IsLaidOut(const SharedBytes& bytes, const std::vector<std::string_view>& lines) {
    size_t total = 0;
    for (const std::string_view line : lines) total += line.size() + kLineEnd.size();
    return total == bytes.view().size();
}

// The file's text for rows that are all plain.
std::string LayOutPlainRows(const ReminderTable& rows) {
    std::string bytes;
    WritePlainDataLines(bytes, rows);
    return bytes;
}

// All rows plain, marked one by one; `order`, when given, sees each row too.
bool AllPlain(const ReminderTable& rows, PlainRows& plain, FileOrderCheck* order = nullptr) {
    plain.assign(rows.size(), 0);
    bool all = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        plain[i] = IsPlainRow(rows[i]);
        all = all && plain[i];
        if (order) order->Add(rows[i], plain[i]);
    }
    return all;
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

void ReminderStore::SetTable(ReminderTable rows) {
    // While the loaded table is table() itself, it keeps the rows being replaced.
    if (loadedIsTable_) {
        loadedTable_ = std::move(table_);
        loadedIsTable_ = false;
    }
    table_ = std::move(rows);
}

void ReminderStore::ShareLoaded() {
    loadedIsTable_ = true;
    loadedTable_ = ReminderTable();
}

void ReminderStore::NoteLoaded(size_t fileLength) {
    recordCount_ = static_cast<int>(table_.size());
    // A file of nothing but blank lines holds no data.
    dataFileLength_ = table_.empty() ? 0 : static_cast<long long>(fileLength);
}

void ReminderStore::NoteWritten(size_t fileLength) {
    recordCount_ = static_cast<int>(table_.size());
    dataFileLength_ = static_cast<long long>(fileLength);
}

void ReminderStore::LoadBothTables(const SharedBytes& bytes,
                                   const std::vector<std::string_view>& lines) {
    ReminderTable rows;
    ReadRows(bytes, lines, rows);
    SetTable(std::move(rows));
    ShareLoaded();
    NoteLoaded(bytes.view().size());
    Synced(bytes, IsLaidOut(bytes, lines));
}

void ReminderStore::Synced(const SharedBytes& bytes, bool laidOut) {
    fileBytes_ = bytes;
    tableIsFile_ = true;
    fileLaidOut_ = laidOut;
}

bool ReminderStore::TableInOrder() {
    if (!tableInOrder_) tableInOrder_ = PlainRowsInFileOrder(table_);
    return *tableInOrder_;
}

bool ReminderStore::TableIsFile(std::string_view bytes) const {
    return tableIsFile_ && bytes == fileBytes_.view();
}

ReadResult ReminderStore::ReadDataFile() {
    std::string error;
    if (!LoadFile(error)) return {false, CannotReadMessage(DataPath(), error)};
    return {};
}

bool ReminderStore::LoadFile(std::string& error) {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) {
        lastReadOk_ = false;
        return false;
    }
    lastReadOk_ = true;
    // The file as the store last wrote or read it: its rows are at hand already.
    if (TableIsFile(bytes)) {
        ShareLoaded();
        NoteLoaded(bytes.size());
        return true;
    }
    const SharedBytes file(std::move(bytes));
    ReminderTable rows;
    FileOrderCheck order;
    bool laidOut = false;
    ReadFileRows(file, rows, nullptr, &order, &laidOut);
    SetTable(std::move(rows));
    ShareLoaded();
    NoteLoaded(file.view().size());
    Synced(file, laidOut);
    // Looked at while each row was at hand: a "Set Reminder" needs it next.
    tableInOrder_ = order.inOrder();
    return true;
}

int ReminderStore::CountDataLines() const {
    std::string bytes;
    if (ReadWholeFile(DataPath(), bytes) != ReadStatus::kRead) return 0;
    return static_cast<int>(SplitDataLines(bytes).size());
}

WriteResult ReminderStore::BackupDataFile() const {
    if (!lastReadOk_ || table_.empty() || FileLength(DataPath()) <= 0) return {};
    if (tableIsFile_ && fileLaidOut_)
        return WriteFileAtomically(folder_, kBackupFileName, fileBytes_.view());
    return WriteFileAtomically(folder_, kBackupFileName, FormatLines(table_).bytes.view());
}

WriteResult ReminderStore::SortDataFile() {
    const std::string path = DataPath();
    CreateIfMissing(path);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) return Refused(error);
    return SortRead(&bytes);
}

WriteResult ReminderStore::ReadAndSortDataFile() {
    std::string error;
    if (!LoadFile(error)) return Refused(error);
    return SortRead(nullptr);
}

SharedBytes ReminderStore::RowsOfFile(std::string* bytes, ReminderTable& rows,
                                      std::vector<std::string_view>& lines) const {
    if (!bytes) {
        rows = table_;
        lines = SplitDataLines(fileBytes_.view());
        return fileBytes_;
    }
    SharedBytes read(std::move(*bytes));
    ReadFileRows(read, rows, &lines);
    return read;
}

WriteResult ReminderStore::SortRead(std::string* bytes) {
    const bool held = !bytes || TableIsFile(*bytes);
    // A file in the layout and in order needs no more than one look at its rows.
    if (held && fileLaidOut_ && TableInOrder()) {
        NoteWritten(fileBytes_.view().size());
        return {};
    }
    ReminderTable rows;
    std::vector<std::string_view> lines;
    const SharedBytes read = RowsOfFile(held ? nullptr : bytes, rows, lines);
    // A file already in order, with its line ends as written, is left alone.
    const SortedLines file(lines, IsLaidOut(read, lines) ? &read : nullptr);
    WriteResult result;
    if (file.Text() != read.view())
        result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    // The lines are put in order in memory even when the file could not be: whoever reads
    // the table next relies on that order.
    SetTable(Reordered(rows, file.order));
    tableInOrder_.reset();
    NoteWritten(file.Text().size());
    if (result.ok)
        Synced(file.text, true);
    else
        tableIsFile_ = false;
    return result;
}

WriteResult ReminderStore::AppendLines(const std::vector<Record>& newLines) {
    for (const Record& row : newLines)
        if (std::string why = WhyNotWritable(row); !why.empty()) return Refused(why);

    std::string bytes;
    std::string error;
    if (ReadWholeFile(DataPath(), bytes, &error) == ReadStatus::kFailed) return Refused(error);
    // The usual "Set Reminder": the file is the table, in order; the new rows go in among
    // the days they belong to.
    if (TableIsFile(bytes) && fileLaidOut_ && TableInOrder() &&
        table_.size() + newLines.size() <= static_cast<size_t>(kMaxRecords)) {
        ReminderTable merged;
        if (MergeIntoTable(newLines, merged)) {
            const SharedBytes laidOut(LayOutPlainRows(merged));
            WriteResult result = WriteFileAtomically(folder_, kDataFileName, laidOut.view());
            if (!result.ok) return result;
            SetTable(std::move(merged));
            ShareLoaded();
            NoteLoaded(laidOut.view().size());
            Synced(laidOut, true);
            tableInOrder_ = true;  // plain rows, each day in order
            return result;
        }
    }
    ReminderTable rows;
    std::vector<std::string_view> lines;
    // The lines lie in these bytes.
    const SharedBytes read = RowsOfFile(TableIsFile(bytes) ? nullptr : &bytes, rows, lines);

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
    if (!added.splitsBack) {
        LoadBothTables(file.text, SplitDataLines(file.Text()));
        tableInOrder_.reset();
        return result;
    }
    // The new rows read back as themselves when they are plain; the others are read from
    // the lines just written.
    PlainRows plain;
    AllPlain(newLines, plain);
    for (size_t i = 0; i < newLines.size(); ++i)
        rows.push_back(plain[i] ? newLines[i]
                                : ReadSplitDataLine(RowText(added.bytes, added.lines[i])));
    SetTable(Reordered(rows, file.order));
    tableInOrder_.reset();
    ShareLoaded();
    NoteLoaded(file.Text().size());
    Synced(file.text, true);
    return result;
}

bool ReminderStore::MergeIntoTable(const std::vector<Record>& newLines,
                                   ReminderTable& merged) const {
    PlainRows plain;
    if (!AllPlain(newLines, plain)) return false;
    // The new rows by day, keeping their order within a day.
    std::vector<size_t> added(newLines.size());
    for (size_t i = 0; i < added.size(); ++i) added[i] = i;
    std::stable_sort(added.begin(), added.end(), [&newLines](size_t a, size_t b) {
        return newLines[a].showDay < newLines[b].showDay;
    });
    auto byDay = [](const Record& row, int day) { return row.showDay < day; };
    merged.clear();
    merged.reserve(table_.size() + newLines.size());
    size_t copied = 0;  // rows of the table already in `merged`
    size_t k = 0;
    while (k < added.size()) {
        const int day = newLines[added[k]].showDay;
        size_t end = k;
        while (end < added.size() && newLines[added[end]].showDay == day) ++end;
        // The day's rows of the table, then its new rows, as lines; then their order.
        const auto first =
            std::lower_bound(table_.begin() + static_cast<long>(copied), table_.end(), day, byDay);
        auto last = first;
        while (last != table_.end() && last->showDay == day) ++last;
        std::vector<const Record*> dayRows;
        for (auto it = first; it != last; ++it) dayRows.push_back(&*it);
        for (size_t i = k; i < end; ++i) dayRows.push_back(&newLines[added[i]]);
        std::vector<std::string> lines;
        lines.reserve(dayRows.size());
        for (const Record* row : dayRows) lines.push_back(FormatDataLine(*row));
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        std::vector<std::size_t> order;
        if (!FileOrderWithoutQuicksort(views, order)) return false;
        merged.insert(merged.end(), table_.begin() + static_cast<long>(copied), first);
        for (const std::size_t i : order) merged.push_back(*dayRows[i]);
        copied = static_cast<size_t>(last - table_.begin());
        k = end;
    }
    merged.insert(merged.end(), table_.begin() + static_cast<long>(copied), table_.end());
    return true;
}

WriteResult ReminderStore::Rewrite(const ReminderTable& rows, bool sortAfter) {
    return RewriteRows(rows, nullptr, sortAfter);
}

WriteResult ReminderStore::Rewrite(ReminderTable&& rows, bool sortAfter) {
    return RewriteRows(rows, &rows, sortAfter);
}

WriteResult ReminderStore::RewriteRows(const ReminderTable& rows, ReminderTable* movable,
                                       bool sortAfter) {
    const bool isTable = &rows == &table_;
    // The table as the file holds it, in order already: the file's own bytes are written.
    if (isTable && tableIsFile_ && fileLaidOut_ && (!sortAfter || TableInOrder())) {
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, fileBytes_.view());
        if (!result.ok) return result;
        if (sortAfter) {
            ShareLoaded();
            NoteLoaded(fileBytes_.view().size());
        } else {
            NoteWritten(fileBytes_.view().size());
        }
        return result;
    }

    PlainRows plain;
    FileOrderCheck order;
    // The order matters only to a sorted write; after another it is looked at when needed.
    const bool allPlain = AllPlain(rows, plain, sortAfter ? &order : nullptr);
    for (size_t i = 0; !allPlain && i < rows.size(); ++i)
        if (!plain[i])
            if (std::string why = WhyNotWritable(rows[i]); !why.empty()) return Refused(why);
    // A file that was already over the limit may be written back, but never grown.
    if (rows.size() > static_cast<size_t>(kMaxRecords) &&
        rows.size() > static_cast<size_t>(recordCount_))
        return Refused("the file holds at most 32,767 lines");

    // After a write the rows given are the table: taken over when they may be.
    auto takeRows = [&] {
        if (isTable) return;
        if (movable)
            SetTable(std::move(*movable));
        else
            SetTable(rows);
    };

    // Rows in the usual form and in order: written as they stand, and they are the table.
    if (allPlain && (!sortAfter || order.inOrder())) {
        const SharedBytes bytes = isTable && tableIsFile_ && fileLaidOut_
                                      ? fileBytes_
                                      : SharedBytes(LayOutPlainRows(rows));
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, bytes.view());
        if (!result.ok) return result;
        takeRows();
        if (sortAfter) {
            ShareLoaded();
            NoteLoaded(bytes.view().size());
        } else {
            NoteWritten(bytes.view().size());
        }
        Synced(bytes, true);
        if (sortAfter)
            tableInOrder_ = order.inOrder();
        else
            tableInOrder_.reset();
        return result;
    }

    const LaidOutLines laidOut = FormatLines(rows, &plain);
    if (!sortAfter) {
        WriteResult result = WriteFileAtomically(folder_, kDataFileName, laidOut.bytes.view());
        if (!result.ok) return result;
        takeRows();
        NoteWritten(laidOut.bytes.view().size());
        // Rows that are not plain may read back otherwise than they stand.
        tableIsFile_ = false;
        tableInOrder_ = false;
        return result;
    }

    const SortedLines file(laidOut.lines, &laidOut.bytes);
    WriteResult result = WriteFileAtomically(folder_, kDataFileName, file.Text());
    if (!result.ok) return result;
    if (laidOut.splitsBack) {
        SetTable(ReadBackRewritten(rows, plain, file));
        ShareLoaded();
        NoteLoaded(file.Text().size());
        Synced(file.text, true);
    } else {
        LoadBothTables(file.text, SplitDataLines(file.Text()));
    }
    tableInOrder_.reset();
    return result;
}

}  // namespace vestrino

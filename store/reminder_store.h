#pragma once
// The reminder file vestrino.dat and the tables loaded from it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/data_files.h"
#include "store/record.h"

namespace vestrino {

inline constexpr char kDataFileName[] = "vestrino.dat";
inline constexpr char kBackupFileName[] = "vestrino.bak";
// RecordCount is a 16-bit count in the file's format.
inline constexpr int kMaxRecords = 32767;

class ReminderStore {
  public:
    explicit ReminderStore(std::string folder = ".");

    const std::string& folder() const { return folder_; }
    // Rows in file order; row r of the program's procedures is element r - 1.
    const ReminderTable& table() const { return table_; }
    // The rows as the last ReadDataFile loaded them (edit finds rows by their loaded text).
    // It is table() itself until table() changes; then it keeps the rows it had.
    const ReminderTable& loadedTable() const { return loadedIsTable_ ? table_ : loadedTable_; }
    int recordCount() const { return recordCount_; }
    // Length of the file in bytes at the last load or write; 0 means no data.
    long long dataFileLength() const { return dataFileLength_; }

    // Creates the file empty if it is missing (silently, if that fails) and loads both tables
    // (each line read once, store/data_lines.h; the two tables share the texts, which are
    // views into the bytes read); an empty file leaves both tables empty. A file that cannot be
    // read (no permission, a folder, a FIFO, an I/O error) is never taken for an empty one: the
    // tables stay as they were and the result says which file and why.
    ReadResult ReadDataFile();
    // False from a failed ReadDataFile until the next one that succeeds.
    bool lastReadOk() const { return lastReadOk_; }
    // Number of lines in the file as it stands.
    int CountDataLines() const;
    // Writes the table to vestrino.bak; nothing when the data file is empty or the last read
    // failed, so a backup is never replaced by an empty or failed read.
    WriteResult BackupDataFile() const;

    // Dated copies in the backups folder (store/dated_backups.h). Like BackupDataFile, none
    // is made from a failed read or a file without lines; older days' copies are pruned.
    // The first start of `today`: a copy of the file unless today has one already.
    WriteResult KeepDailyBackup(int today) const;
    // A further copy of the file as it stands, beside the ones today has: made before a
    // change that removes many lines at once, so the state before it is never lost.
    WriteResult BackupBeforeChange(int today) const;
    // Puts the dated backup `name` in place of the file, all or nothing: the file as it
    // stands is first kept as a copy, then replaced in one write, then both tables are
    // loaded. When any step fails, the file is left as it was and the result says why.
    WriteResult RestoreBackup(const std::string& name, int today);
    // Puts the file in order and loads table() from it; loadedTable() is left as it was. When the
    // file cannot be written, the table is still loaded in order and the result says why the file
    // was not.
    WriteResult SortDataFile();
    // ReadDataFile and SortDataFile in one: the file is read once and its rows once. A file
    // that cannot be read leaves both tables as they were, and the result says why.
    WriteResult ReadAndSortDataFile();

    // Adds lines to the file, puts it in order and loads both tables, in one write. Refused,
    // with nothing written, when a line's day falls outside the days the file can hold or
    // when the file would pass kMaxRecords lines.
    WriteResult AppendLines(const std::vector<Record>& newLines);
    // Writes the file anew from `rows`. With sortAfter the file is put in order and both
    // tables are loaded from it; without, the file holds the rows as given and so
    // does table(). Refused, with nothing written, when a row cannot be written.
    WriteResult Rewrite(const ReminderTable& rows, bool sortAfter = true);
    // The same, taking the rows over instead of copying them.
    WriteResult Rewrite(ReminderTable&& rows, bool sortAfter = true);

  private:
    std::string DataPath() const;
    // Both tables, as ReadDataFile loads them from lines that lie in `bytes`.
    void LoadBothTables(const SharedBytes& bytes, const std::vector<std::string_view>& lines);
    // table() becomes `rows`; loadedTable() keeps what it holds.
    void SetTable(ReminderTable rows);
    // loadedTable() becomes table() itself.
    void ShareLoaded();
    // Counts after both tables were loaded from a file of `fileLength` bytes.
    void NoteLoaded(size_t fileLength);
    // Counts after table() was written as a file of `fileLength` bytes.
    void NoteWritten(size_t fileLength);
    // table() is now exactly what reading `bytes` gives, and the file holds them; `laidOut`
    // when they are also what the writer makes of table().
    void Synced(const SharedBytes& bytes, bool laidOut);
    // Reads the file into both tables, as ReadDataFile does; `error` gets the reason a read failed.
    bool LoadFile(std::string& error);
    // SortDataFile of the file just read into `bytes`; of the file table() was just loaded
    // from when `bytes` is null.
    WriteResult SortRead(std::string* bytes);
    // The rows and lines of the file just read into `bytes`, and the bytes they lie in; the
    // ones the store holds when `bytes` is null (the file is the one table() holds).
    SharedBytes RowsOfFile(std::string* bytes, ReminderTable& rows,
                           std::vector<std::string_view>& lines) const;
    // The file's bytes as just read are the ones table() was read from or written as: its
    // rows need not be read again.
    bool TableIsFile(std::string_view bytes) const;
    // table(), in order, with the plain rows `newLines` put in among their days, into
    // `merged`; false where that cannot be told without the whole sort.
    bool MergeIntoTable(const std::vector<Record>& newLines, ReminderTable& merged) const;
    // Whether table() is all plain rows in the file's order, looked at once per table.
    bool TableInOrder();
    // Rewrite of `rows`, which may be taken over when `movable` points at them.
    WriteResult RewriteRows(const ReminderTable& rows, ReminderTable* movable, bool sortAfter);
    WriteResult Refused(const std::string& reason) const;
    // Writes the file's bytes as a dated copy; with firstOfDay, not when today has one.
    WriteResult WriteDatedCopy(int today, bool firstOfDay) const;

    std::string folder_;
    ReminderTable table_;
    // Only while !loadedIsTable_: after a load the two tables are one set of rows.
    ReminderTable loadedTable_;
    bool loadedIsTable_ = true;
    // The bytes of the file that table() holds exactly, while tableIsFile_.
    SharedBytes fileBytes_;
    bool tableIsFile_ = false;
    bool fileLaidOut_ = false;
    // table() is all plain rows (IsPlainRow) standing in the file's order; not known yet
    // when empty (TableInOrder looks).
    std::optional<bool> tableInOrder_;
    int recordCount_ = 0;
    long long dataFileLength_ = 0;
    bool lastReadOk_ = true;
};

}  // namespace vestrino

// The reminder store's dated copies: making them, pruning them and restoring one.

#include <filesystem>
#include <system_error>

#include "store/data_lines.h"
#include "store/dated_backups.h"
#include "store/reminder_store.h"

namespace vestrino {

WriteResult ReminderStore::WriteDatedCopy(int today, bool firstOfDay) const {
    if (!lastReadOk_) return {};
    std::string bytes;
    if (ReadWholeFile(DataPath(), bytes) != ReadStatus::kRead || !HasDataLines(bytes)) return {};

    const std::vector<DatedBackup> backups = ListDatedBackups(folder_);
    if (firstOfDay)
        for (const DatedBackup& backup : backups)
            if (backup.day == today) return {};
    const std::string name = NextBackupName(backups, today);
    const std::string folder = BackupsFolder(folder_);
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    if (ec) return {false, "Could not save " + name + ": " + ec.message()};
    WriteResult result = WriteFileAtomically(folder, name, bytes);
    if (!result.ok) return result;

    std::vector<DatedBackup> kept = backups;
    kept.push_back(*ParseDatedBackupName(name));
    for (const std::string& old : BackupsToPrune(kept))
        std::filesystem::remove(std::filesystem::path(folder) / old, ec);
    return result;
}

WriteResult ReminderStore::KeepDailyBackup(int today) const {
    return WriteDatedCopy(today, true);
}

WriteResult ReminderStore::BackupBeforeChange(int today) const {
    return WriteDatedCopy(today, false);
}

WriteResult ReminderStore::RestoreBackup(const std::string& name, int today) {
    // Only a dated backup's own name is taken, so no other file can be reached through it.
    if (!ParseDatedBackupName(name)) return {false, "Could not restore " + name + ": not a backup"};
    std::string bytes;
    std::string error;
    const std::string path = (std::filesystem::path(BackupsFolder(folder_)) / name).string();
    const ReadStatus status = ReadWholeFile(path, bytes, &error);
    if (status == ReadStatus::kMissing) error = "it no longer exists";
    if (status != ReadStatus::kRead) return {false, "Could not restore " + name + ": " + error};
    if (!HasDataLines(bytes))
        return {false, "Could not restore " + name + ": it holds no reminders"};

    // The file as it stands may only be replaced once it is safe as a copy itself; a file
    // that cannot be read is left alone.
    if (!lastReadOk_) return Refused("the reminders as they stand could not be read");
    std::string current;
    if (ReadWholeFile(DataPath(), current, &error) == ReadStatus::kFailed) return Refused(error);
    if (WriteResult kept = BackupBeforeChange(today); !kept.ok) return kept;
    if (WriteResult written = WriteFileAtomically(folder_, kDataFileName, bytes); !written.ok)
        return written;
    const ReadResult read = ReadDataFile();
    if (!read.ok) return {false, read.message};
    return {};
}

}  // namespace vestrino

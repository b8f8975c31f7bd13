#pragma once
// Dated copies of the reminder file in the "backups" folder beside it: one at the first start
// of each day and one before every change that removes many lines at once, so that a user can
// go back to an earlier day's reminders.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vestrino {

inline constexpr char kBackupsFolderName[] = "backups";
// Copies of this many days are kept; older days' copies are removed.
inline constexpr int kBackupDaysKept = 14;

struct DatedBackup {
    std::string name;  // file name in the backups folder
    int day = 0;       // day number of the date in its name
    int copy = 1;      // 1 for a day's first copy, 2 and on for the later ones
    int lines = -1;    // lines it holds; -1 when it cannot be read
};

std::string BackupsFolder(const std::string& dataFolder);
// "vestrino-2007-03-15.bak" for a day's first copy, "vestrino-2007-03-15-2.bak" for the
// second, and so on.
std::string DatedBackupName(int day, int copy = 1);
// The day and copy of a dated backup's name; nothing for any other name.
std::optional<DatedBackup> ParseDatedBackupName(std::string_view name);
// The dated backups in the folder, newest first, with their line counts.
std::vector<DatedBackup> ListDatedBackups(const std::string& dataFolder);
// Names of the copies to remove so that only the `daysKept` newest days' copies stay.
std::vector<std::string> BackupsToPrune(std::vector<DatedBackup> backups,
                                        int daysKept = kBackupDaysKept);
// How the restore list shows a copy's date: "2007-03-15", "2007-03-15 (copy 2)".
std::string BackupDateText(const DatedBackup& backup);
// And its size: "42 lines", "1 line", "cannot be read".
std::string BackupLinesText(const DatedBackup& backup);
// The name a new copy made on `day` takes: the day's first free copy number.
std::string NextBackupName(const std::vector<DatedBackup>& backups, int day);

}  // namespace vestrino

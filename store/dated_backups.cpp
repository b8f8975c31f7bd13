/*
 * Builds and reads the names of dated backup copies, in the form prefix, zero-padded
 * year-month-day, an optional copy number and the suffix. It also lists the backups folder newest
 * first with line counts, chooses which copies to prune and formats the restore list's text.
 * ListDatedBackups runs each folder entry through ParseDatedBackupName and counts its lines with
 * ReadWholeFile and SplitDataLines. BackupsToPrune and NextBackupName then work on such a list,
 * and NewerFirst gives both sorts their order.
 */
#include "store/dated_backups.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>

#include "store/data_files.h"
#include "store/data_lines.h"
#include "store/day_number.h"

namespace vestrino {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "vestrino-";
constexpr std::string_view kSuffix = ".bak";

// Pads on the left with zeros only; a value with more digits than `width` stays as it is, so
// Padded(12345, 4) is "12345".
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(digits.size()))),
                       '0') +
           digits;
}

// A run of exactly `width` digits at `at`, read as a number.
std::optional<int> DigitsAt(std::string_view text, size_t at, size_t width) {
    // The whole run must lie inside the text. The check on `end` rejects a run that stops early at
    // a non-digit, and an empty run fails in from_chars itself.
    if (text.size() < at + width) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    if (error != std::errc() || end != first + width) return std::nullopt;
    return value;
}

// Later day first; within one day, the higher copy number first.
bool NewerFirst(const DatedBackup& a, const DatedBackup& b) {
    return a.day != b.day ? a.day > b.day : a.copy > b.copy;
}

}  // namespace

std::string BackupsFolder(const std::string& dataFolder) {
    return (fs::path(dataFolder) / kBackupsFolderName).string();
}

// Copy 1 gets no number, so copy 3 gets "-3" before the suffix while copy 1 ends straight after
// the day.
std::string DatedBackupName(int day, int copy) {
    const CivilDate date = DateOf(day);
    std::string name = std::string(kPrefix) + Padded(date.year, 4) + "-" + Padded(date.month, 2) +
                       "-" + Padded(date.day, 2);
    if (copy > 1) name += "-" + std::to_string(copy);
    return name + std::string(kSuffix);
}

std::optional<DatedBackup> ParseDatedBackupName(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    // Cannot underflow: the prefix ends with '-' and the suffix starts with '.', so a name passing
    // both checks holds both without overlap.
    const std::string_view stem =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // yyyy-mm-dd, then an optional -n
    if (stem.size() < 10 || stem[4] != '-' || stem[7] != '-') return std::nullopt;
    const auto year = DigitsAt(stem, 0, 4);
    const auto month = DigitsAt(stem, 5, 2);
    const auto dayOfMonth = DigitsAt(stem, 8, 2);
    // The day is checked against its month here because DayNumber would otherwise carry a day past
    // the month's end into the next month and accept the name.
    if (!year || !month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 ||
        *dayOfMonth > DaysInMonth(*year, *month))
        return std::nullopt;
    // Lines stay -1 here; only ListDatedBackups counts them.
    DatedBackup backup{std::string(name), DayNumber(*year, *month, *dayOfMonth), 1, -1};
    if (stem.size() > 10) {
        // The digits after the '-' at index 10; for a stem of 13 characters the width is 2. In the
        // check that follows, width == 0 is tested before stem[11] is read.
        const size_t width = stem.size() - 11;
        const auto copy = DigitsAt(stem, 11, width);
        // The copy number is written without leading zeros and starts at 2.
        if (stem[10] != '-' || width == 0 || width > 4 || !copy || *copy < 2 || stem[11] == '0')
            return std::nullopt;
        backup.copy = *copy;
    }
    return backup;
}

std::vector<DatedBackup> ListDatedBackups(const std::string& dataFolder) {
    std::vector<DatedBackup> backups;
    std::error_code ec;
    // With the error_code overloads, a missing folder or a failed step ends the loop with the
    // entries gathered so far instead of throwing.
    for (fs::directory_iterator it(BackupsFolder(dataFolder), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::optional<DatedBackup> backup = ParseDatedBackupName(it->path().filename().string());
        if (!backup) continue;
        std::string bytes;
        // A copy whose file cannot be read is still listed, with lines left at -1.
        if (ReadWholeFile(it->path().string(), bytes) == ReadStatus::kRead)
            backup->lines = static_cast<int>(SplitDataLines(bytes).size());
        backups.push_back(*backup);
    }
    std::sort(backups.begin(), backups.end(), NewerFirst);
    return backups;
}

// Takes the list by value, so sorting it leaves the caller's list untouched.
std::vector<std::string> BackupsToPrune(std::vector<DatedBackup> backups, int daysKept) {
    std::sort(backups.begin(), backups.end(), NewerFirst);
    std::set<int> days;
    std::vector<std::string> pruned;
    for (const DatedBackup& backup : backups) {
        // Newest first, the set gathers the first `daysKept` distinct days. With daysKept 2 and
        // days 10, 10, 9, 8, it holds {10, 9} and only day 8's copy is pruned; daysKept 0 prunes
        // every copy.
        if (days.size() < static_cast<size_t>(daysKept)) days.insert(backup.day);
        if (!days.contains(backup.day)) pruned.push_back(backup.name);
    }
    return pruned;
}

std::string BackupDateText(const DatedBackup& backup) {
    const CivilDate date = DateOf(backup.day);
    std::string text =
        Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2);
    // Copy 1 shows no copy note.
    if (backup.copy > 1) text += " (copy " + std::to_string(backup.copy) + ")";
    return text;
}

std::string BackupLinesText(const DatedBackup& backup) {
    if (backup.lines < 0) return "cannot be read";
    return std::to_string(backup.lines) + (backup.lines == 1 ? " line" : " lines");
}

// One more than the day's highest copy, so gaps are not reused: copies 1 and 3 give 4, and a day
// with no copies gives copy 1.
std::string NextBackupName(const std::vector<DatedBackup>& backups, int day) {
    int copy = 1;
    for (const DatedBackup& backup : backups)
        if (backup.day == day) copy = std::max(copy, backup.copy + 1);
    return DatedBackupName(day, copy);
}

}  // namespace vestrino

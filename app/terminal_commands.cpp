/*
 * Runs the commands that end in the terminal. The first argument picks agenda, export or import;
 * each reads its own options from the rest and returns an exit status. Any other first argument
 * returns empty, so the caller goes on to its windows. Import writes through a ReminderStore while
 * holding the folder's InstanceLock, and it refuses to run beside a live copy.
 */
#include "app/terminal_commands.h"

#include <charconv>
#include <ctime>
#include <ostream>

#include "ical/calendar_export.h"
#include "ical/calendar_import.h"
#include "platform/system/instance_lock.h"
#include "platform/terminal_text.h"
#include "popup/agenda.h"
#include "store/reminder_store.h"
#include "store/settings_file.h"
#include "store/table_snapshot.h"

namespace vestrino {
namespace {

// The status for a misused command, which prints its usage; 1 is for a command that ran and
// failed.
constexpr int kMisused = 2;

// The longest agenda and import ranges a user could mean.
constexpr int kMaxAgendaDays = 36600;
constexpr int kMaxImportYears = 150;

// True only when the whole text is a decimal number from low to high inclusive. "7x" fails because
// ptr stops before end, and "" or "+7" fail because from_chars reads no digits.
bool ParseCount(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// Reads "--name N" or "--name=N" at `i`; false when the argument is no such option.
bool CountOption(const std::vector<std::string>& args, size_t& i, const std::string& name,
                 std::string& value) {
    // The spaced form needs a following argument. A trailing "--days" falls through to the prefix
    // test, fails it, and the caller prints its usage.
    if (args[i] == name && i + 1 < args.size()) {
        value = args[++i];
        return true;
    }
    // rfind from position 0 is a starts-with test.
    if (args[i].rfind(name + "=", 0) == 0) {
        value = args[i].substr(name.size() + 1);
        return true;
    }
    return false;
}

int Agenda(const std::vector<std::string>& args, const std::string& folder, int today,
           std::ostream& out, std::ostream& err) {
    int days = kDefaultAgendaDays;
    // Starts after "agenda". CountOption moves i past a spaced value, and when --days is repeated
    // the last one wins.
    for (size_t i = 1; i < args.size(); ++i) {
        std::string value;
        if (!CountOption(args, i, "--days", value) || !ParseCount(value, 0, kMaxAgendaDays, days)) {
            err << "Usage: vestrino agenda [--days N]   (N from 0 to " << kMaxAgendaDays
                << ", 7 when not given)\n";
            return kMisused;
        }
    }
    const Settings settings = SettingsFromLines(ReadSettingsLines(folder), today);
    // For example, today 100 with the last pop-up on day 97 gives 3.
    const int daysSinceLastPopup = today - settings.lastPopupDay.value();
    const ReminderTable table = ReadSortedTable(folder);
    for (const std::string& line :
         AgendaLines(table, today, daysSinceLastPopup, days, settings.ukDates))
        out << ToTerminalText(line) << '\n';
    return 0;
}

int Export(const std::vector<std::string>& args, const std::string& folder, std::ostream& out,
           std::ostream& err) {
    // Exactly the command and one non-empty file name; any further argument is a misuse.
    if (args.size() != 2 || args[1].empty()) {
        err << "Usage: vestrino --export FILE.ics\n";
        return kMisused;
    }
    const ExportResult result = ExportToFile(ReadSortedTable(folder), args[1], std::time(nullptr));
    if (!result.written.ok) {
        err << result.written.message << '\n';
        return 1;
    }
    out << ExportSummary(result.counts, args[1]) << '\n';
    return 0;
}

int Import(const std::vector<std::string>& args, const std::string& folder, int today,
           std::ostream& out, std::ostream& err) {
    int years = kDefaultImportYears;
    bool usage = args.size() < 2 || args[1].empty();
    // Options start after the file name, and the loop stops at the first bad one.
    for (size_t i = 2; !usage && i < args.size(); ++i) {
        std::string value;
        usage = !CountOption(args, i, "--years", value) ||
                !ParseCount(value, 1, kMaxImportYears, years);
    }
    if (usage) {
        err << "Usage: vestrino --import FILE.ics [--years N]   (N from 1 to " << kMaxImportYears
            << ", 2 when not given)\n";
        return kMisused;
    }
    // A running copy holds the reminders in memory and would write them back without the
    // imported lines.
    const InstanceLock lock(folder);
    // Only a live copy stops the import. Any other lock outcome goes on, and the lock is released
    // when the function returns.
    if (lock.outcome() == LockOutcome::kLiveCopy) {
        err << "Vestrino is running on this data folder. Close it, then import again.\n";
        return 1;
    }
    ReminderStore store(folder);
    const ImportResult result = ImportFromFile(store, args[1], today, years);
    (result.ok ? out : err) << ToTerminalText(result.message) << '\n';
    return result.ok ? 0 : 1;
}

}  // namespace

std::optional<int> RunTerminalCommand(const std::vector<std::string>& arguments,
                                      const std::string& folder, int today, std::ostream& out,
                                      std::ostream& err) {
    // No arguments, or a first argument that names no command exactly and in the same case,
    // returns empty.
    if (arguments.empty()) return std::nullopt;
    const std::string& command = arguments[0];
    if (command == "agenda") return Agenda(arguments, folder, today, out, err);
    if (command == "--export") return Export(arguments, folder, out, err);
    if (command == "--import") return Import(arguments, folder, today, out, err);
    return std::nullopt;
}

}  // namespace vestrino

// `vestrino`, the program on the user's path: a small launcher without any window code. It
// answers the login check ("vestrino reminder") itself when there is nothing to show, which
// is most logins, and otherwise hands its command line to the window program.

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/login_check.h"
#include "platform/system/instance_lock.h"
#include "platform/system/program_files.h"
#include "platform/system/session.h"
#include "store/data_folder.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True when the login check ended the run here; false when the window program must run.
bool EndedHere(const vestrino::CommandLine& line) {
    using vestrino::LockOutcome;
    if (line.action != vestrino::CommandAction::Start || line.withoutFolder != line.words ||
        !vestrino::IsReminderWords(line.words) || !vestrino::DisplayNamed())
        return false;
    const std::string folder = vestrino::ChooseDataFolderPath(line.dataFolder);
    if (!IsFolder(folder)) return false;  // the window program makes it, or says why not
    // One copy per data folder, as in the window program. The lock goes before the window
    // program starts, which takes it again.
    auto lock = std::make_unique<vestrino::InstanceLock>(folder);
    if (lock->outcome() == LockOutcome::kLiveCopy) return true;  // a second pop-up run ends
    if (lock->outcome() != LockOutcome::kHeld) return false;     // the window program says why
    return vestrino::RunLoginCheck(folder, vestrino::TodayFromSystemClock()).outcome ==
           vestrino::LoginCheckOutcome::kEnded;
}

}  // namespace

int main(int argc, char** argv) {
    const vestrino::CommandLine line =
        vestrino::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (EndedHere(line)) return 0;
    const std::string own = vestrino::OwnProgramPath(argc > 0 ? argv[0] : nullptr);
    const std::string windows = vestrino::FindWindowProgram(own);
    if (windows.empty()) {
        std::fprintf(stderr, "vestrino: %s is missing beside %s\n", vestrino::kWindowProgramName,
                     own.c_str());
        return 127;
    }
    const std::string why = vestrino::ExecProgram(windows, argc, argv);
    std::fprintf(stderr, "vestrino: cannot start %s: %s\n", windows.c_str(), why.c_str());
    return 127;
}

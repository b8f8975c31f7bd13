/*
 * Keeps a second copy of the program off one data folder. The constructor runs Take once: it
 * checks that the folder can be written, opens or creates the lock file, takes an exclusive
 * non-blocking flock and writes the process id, program name and host into it. Where flock is
 * unsupported, it falls back to LockTextShowsLiveCopy on the file's old text. The destructor
 * deletes the file only for kHeld.
 */
#include "platform/system/instance_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

#include "store/data_files.h"

namespace vestrino {
namespace {

constexpr std::string_view kProgram = "vestrino";

// Splits at each newline; a trailing newline adds no empty line, so the text Take writes gives
// exactly three lines.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string HostName() {
    char name[256] = {};
    // The buffer starts zeroed and one byte is held back, so the name stays terminated even when
    // cut short; a failure gives an empty name, which never matches a lock.
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

bool ProcessRuns(long long pid) {
    if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
    // Signal 0 only probes: EPERM means the process exists but belongs to another user, so it
    // still counts as running. Values that do not fit pid_t are refused first.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool CannotWrite(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

}  // namespace

bool LockTextShowsLiveCopy(std::string_view text, std::string_view host, long long ownPid,
                           const std::function<bool(long long pid)>& processRuns) {
    const std::vector<std::string_view> lines = LinesOf(text);
    // Fewer than three lines, another program's name, another host or an empty host all mean no
    // live copy.
    if (lines.size() < 3 || lines[1] != kProgram || lines[2] != host || host.empty()) return false;
    long long pid = 0;
    const std::string_view digits = lines[0];
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The whole first line must be one number; "42x" or an empty line is refused.
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return false;
    return pid > 0 && pid != ownPid && processRuns(pid);
}

InstanceLock::InstanceLock(const std::string& folder)
    : folder_(folder), path_((std::filesystem::path(folder) / kLockFileName).string()) {
    outcome_ = Take();
}

InstanceLock::~InstanceLock() {
    if (fd_ < 0) return;
    // The file goes only while this copy still holds it; the system drops the lock itself.
    if (outcome_ == LockOutcome::kHeld) ::unlink(path_.c_str());
    ::close(fd_);
}

LockOutcome InstanceLock::Problem(LockOutcome outcome, int error) {
    return Problem(outcome, std::string(std::strerror(error)));
}

LockOutcome InstanceLock::Problem(LockOutcome outcome, const std::string& reason) {
    if (outcome == LockOutcome::kReadOnly)
        message_ = "Vestrino cannot write in its data folder " + folder_ + ": " + reason +
                   ".\n\nYour reminders are shown, but changes cannot be saved.";
    else
        message_ = "Vestrino cannot lock its data folder " + folder_ + ": " + reason +
                   ".\n\nChanges may not be saved, and a second copy of Vestrino could change "
                   "the same reminders.";
    return outcome;
}

LockOutcome InstanceLock::Take() {
    // A denial (EROFS, EACCES, EPERM) still lets the run go on read-only; any other reason, such
    // as a missing folder, gives kFailed.
    const bool writable = ::access(folder_.c_str(), W_OK | X_OK) == 0;
    const int folderError = writable ? 0 : errno;
    if (!writable && !CannotWrite(folderError)) return Problem(LockOutcome::kFailed, folderError);

    // O_NOFOLLOW makes the open fail on a symbolic link, O_NONBLOCK keeps it from waiting on a
    // FIFO, and O_CLOEXEC keeps the descriptor out of programs started by exec.
    fd_ = ::open(path_.c_str(),
                 (writable ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                 0644);
    if (fd_ < 0) {
        // A read-only folder without a lock file of its own has nothing to lock.
        if (!writable) return Problem(LockOutcome::kReadOnly, folderError);
        const int error = errno;
        return Problem(CannotWrite(error) ? LockOutcome::kReadOnly : LockOutcome::kFailed, error);
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return Problem(LockOutcome::kFailed, errno);
    if (!S_ISREG(st.st_mode))
        return Problem(LockOutcome::kFailed, std::string(kLockFileName) + " is not a plain file");

    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another process holds the lock, so no text is read.
        if (errno == EWOULDBLOCK) return LockOutcome::kLiveCopy;
        // No advisory locks on this file system: the holder the file names decides.
        std::string text;
        ReadWholeFile(path_, text);
        if (LockTextShowsLiveCopy(text, HostName(), ::getpid(), ProcessRuns))
            return LockOutcome::kLiveCopy;
    }
    // A read-only folder stops here, after the live-copy check, without writing the file.
    if (!writable) return Problem(LockOutcome::kReadOnly, folderError);

    const std::string text =
        std::to_string(::getpid()) + "\n" + std::string(kProgram) + "\n" + HostName() + "\n";
    // A short write sets no error of its own, so it is reported as no space left.
    errno = ENOSPC;  // what a short write means
    if (::ftruncate(fd_, 0) != 0 ||
        ::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        const int error = errno;
        // The lock is held, but a folder that cannot take a few bytes cannot take a save.
        (void)::ftruncate(fd_, 0);
        return Problem(LockOutcome::kFailed, error);
    }
    return LockOutcome::kHeld;
}

}  // namespace vestrino

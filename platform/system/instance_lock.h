#pragma once
// The lock that keeps a second copy of the program off the same data folder.
//
// The lock is an advisory lock on `.vestrino.lock` in the data folder, held for the whole run;
// the system lets go of it when the process ends, however it ends, so a lock left by a crash
// never blocks the next start. The file names the holder (process id, program, host) for
// people and for the fallback used where the file system has no such locks.

#include <functional>
#include <string>
#include <string_view>

namespace vestrino {

inline constexpr char kLockFileName[] = ".vestrino.lock";

enum class LockOutcome {
    kHeld,      // this copy holds the lock
    kLiveCopy,  // a live copy of the program on this host holds it: end quietly
    kReadOnly,  // the folder cannot be written; nothing can be saved in this run
    kFailed,    // the lock could not be made for another reason (a full disk, a folder of
                // that name); the run goes on and each write reports for itself
};

// What a lock file's text says: true only for a live process of this program on this host,
// other than this one. Empty, garbled, foreign-host and dead-process locks say false.
bool LockTextShowsLiveCopy(std::string_view text, std::string_view host, long long ownPid,
                           const std::function<bool(long long pid)>& processRuns);

class InstanceLock {
  public:
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    LockOutcome outcome() const { return outcome_; }
    // For kReadOnly and kFailed: what the user is told, naming the folder and the reason.
    const std::string& message() const { return message_; }

  private:
    LockOutcome Take();
    LockOutcome Problem(LockOutcome outcome, int error);
    LockOutcome Problem(LockOutcome outcome, const std::string& reason);

    std::string folder_;
    std::string path_;
    int fd_ = -1;
    LockOutcome outcome_ = LockOutcome::kFailed;
    std::string message_;
};

}  // namespace vestrino

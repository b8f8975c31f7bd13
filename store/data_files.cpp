#include "store/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vestrino {
namespace {

namespace fs = std::filesystem;

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
    return out;
}

WriterCalls& ActiveCalls() {
    static WriterCalls calls = SystemWriterCalls();
    return calls;
}

std::string Reason(int error) {
    return std::strerror(error);
}

WriteResult Failed(std::string_view name, const std::string& reason) {
    return {false, "Could not save " + std::string(name) + ": " + reason};
}

std::string FileNameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

// The file a write to `path` must replace: a symbolic link is followed to its target (which
// need not exist yet), so that the link stays and the target gets the new bytes.
fs::path WriteTarget(const std::string& path) {
    fs::path at(path);
    std::error_code ec;
    // The system gives up on chains longer than this too.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(at, ec)); ++hops) {
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at;
}

}  // namespace

std::string ResolveFilePath(const std::string& folder, std::string_view name) {
    const std::string wanted = LowerAscii(name);
    std::string best;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (LowerAscii(entry) != wanted) continue;
        // Where several spellings exist side by side, the lower-case one wins, then the
        // first in name order, so the choice does not depend on the directory's order.
        if (entry == wanted || best.empty() || (best != wanted && entry < best)) best = entry;
    }
    return (fs::path(folder) / (best.empty() ? wanted : best)).string();
}

long long FileLength(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

void CreateIfMissing(const std::string& path) {
    // O_EXCL: whatever exists is left alone, and a FIFO is never opened (it would wait).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
}

ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string* error) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::kMissing;
        if (error) *error = Reason(errno);
        return ReadStatus::kFailed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        if (error) *error = folder ? "it is a folder, not a file" : "it is not a plain file";
        ::close(fd);
        return ReadStatus::kFailed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Reason(errno);
            ::close(fd);
            bytes.clear();
            return ReadStatus::kFailed;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::kRead;
}

std::string CannotReadMessage(const std::string& path, const std::string& reason) {
    return "Vestrino cannot read " + path + ": " + reason + ".";
}

WriteResult WriteFileAtomically(const std::string& folder, std::string_view name,
                                std::string_view bytes) {
    return WriteFileAtPath(ResolveFilePath(folder, name), bytes);
}

WriteResult WriteFileAtPath(const std::string& path, std::string_view bytes) {
    const WriterCalls& calls = ActiveCalls();
    const std::string shownName = FileNameOf(path);
    // The new bytes are renamed over the file in its own folder: a rename cannot cross
    // file systems, and a link to a file elsewhere must keep pointing at it.
    const fs::path targetPath = WriteTarget(path);
    const std::string target = targetPath.string();
    const std::string temp =
        (targetPath.parent_path() / ("." + targetPath.filename().string() + ".saving")).string();

    const int fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return Failed(shownName, Reason(errno));

    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Failed(shownName, Reason(error));
    };

    // Keep the permissions of the file being replaced.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    size_t done = 0;
    while (done < bytes.size()) {
        const long n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandon(errno);
        if (n == 0) return abandon(ENOSPC);
        done += static_cast<size_t>(n);
    }
    if (calls.fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failed(shownName, Reason(error));
    }
    if (calls.rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failed(shownName, Reason(error));
    }
    // The rename is done and the bytes are on disk; a failed flush of the folder only means
    // the old name might come back after a power cut, so it is not reported as "not saved".
    const std::string targetFolder =
        targetPath.has_parent_path() ? targetPath.parent_path().string() : std::string(".");
    calls.syncFolder(targetFolder.c_str());
    return {};
}

WriterCalls SystemWriterCalls() {
    return {
        [](const char* path, int flags, unsigned mode) {
            return ::open(path, flags, static_cast<mode_t>(mode));
        },
        [](int fd, const void* data, std::size_t size) {
            return static_cast<long>(::write(fd, data, size));
        },
        [](int fd) { return ::fsync(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* folder) {
            const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) return -1;
            const int result = ::fsync(fd);
            const int error = errno;
            ::close(fd);
            errno = error;
            return result;
        },
    };
}

void SetWriterCallsForTesting(WriterCalls calls) {
    ActiveCalls() = std::move(calls);
}

void ResetWriterCalls() {
    ActiveCalls() = SystemWriterCalls();
}

}  // namespace vestrino

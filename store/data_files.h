#pragma once
// The program's files in its folder: name lookup, plain reads and the all-or-nothing write.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vestrino {

// Path of the file `name` in `folder`. A file whose name differs only in letter case is the
// same file (an existing "VESTRINO.DAT" answers for "vestrino.dat"); when none exists the
// path carries the name in lower case.
std::string ResolveFilePath(const std::string& folder, std::string_view name);

// The file's length in bytes; -1 when it does not exist or cannot be examined.
long long FileLength(const std::string& path);
// Creates the file empty when it does not exist; failure is ignored.
void CreateIfMissing(const std::string& path);

enum class ReadStatus { kRead, kMissing, kFailed };
// Reads the whole file into `bytes`; `error` names the reason on kFailed. Anything but a
// plain file (a folder, a FIFO, a device) fails at once, without waiting on it.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr);

struct ReadResult {
    bool ok = true;
    std::string message;  // which file cannot be read and why; empty when ok
};

// "Vestrino cannot read <path>: <reason>."
std::string CannotReadMessage(const std::string& path, const std::string& reason);

struct WriteResult {
    bool ok = true;
    std::string message;  // what could not be saved and why; empty when ok
};

// Replaces folder/name (resolved as above) with `bytes`: they go to a temporary file in the
// same folder that is checked, flushed to disk and renamed over the old file, and then the
// folder is flushed so that the rename itself survives a power cut. On any failure up to the
// rename the temporary file is removed, the old file stays whole and the result says
// "Could not save <name>: <reason>". A folder that cannot be flushed (some file systems refuse
// it) does not make the write fail: the new bytes are already in place and flushed.
WriteResult WriteFileAtomically(const std::string& folder, std::string_view name,
                                std::string_view bytes);
// The same for a file named exactly by its path, whatever other spellings exist beside it.
WriteResult WriteFileAtPath(const std::string& path, std::string_view bytes);

// The system calls the writer goes through. Tests replace them to act out a full disk or a
// read-only folder, which cannot be arranged for real when running as root.
struct WriterCalls {
    std::function<int(const char* path, int flags, unsigned mode)> open;
    std::function<long(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;
    // Flushes the folder's entries to disk: 0, or -1 with errno set.
    std::function<int(const char* folder)> syncFolder;
};
WriterCalls SystemWriterCalls();
void SetWriterCallsForTesting(WriterCalls calls);
void ResetWriterCalls();

}  // namespace vestrino

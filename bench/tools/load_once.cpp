// A fresh process for the cold-load benchmark: "load FOLDER" loads the reminder file once as
// the program does at start; "plain FOLDER" reads it and writes it back with a flush, the
// floor to compare with; "none" only starts and ends.

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "store/data_files.h"
#include "store/reminder_store.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string mode = argv[1];
    if (mode == "none") return 0;
    if (argc < 3) return 2;
    const std::string folder = argv[2];
    if (mode == "load") {
        vestrino::ReminderStore store(folder);
        if (!store.ReadDataFile().ok) return 1;
        return store.recordCount() > 0 ? 0 : 1;
    }
    if (mode == "plain") {
        std::string bytes;
        const std::string path = folder + "/vestrino.dat";
        if (vestrino::ReadWholeFile(path, bytes) != vestrino::ReadStatus::kRead) return 1;
        const std::string copy = folder + "/plain.copy";
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return 1;
        const bool ok =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        return ::close(fd) == 0 && ok ? 0 : 1;
    }
    return 2;
}

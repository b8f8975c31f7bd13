/*
 * Checks WriteFileAtomically and the file helpers beside it. A write goes through the replaceable
 * WriterCalls hooks (open, write, fsync, rename and a folder flush). The tests swap one hook to
 * force a failure at one step, then expect a "Could not save <name>: <reason>" message, with the
 * old file left alone and nothing else in the folder. The hooks are process-wide, so tests install
 * them with SetWriterCallsForTesting and restore them with ResetWriterCalls, and TearDown resets
 * them again in case an assertion ends a test early. ResolveFilePath matches names whatever their
 * case.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "store/data_files.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::TempFolder;

class AtomicWrite : public ::testing::Test {
  protected:
    void TearDown() override { ResetWriterCalls(); }

    // Only the old file may remain: no temporary file is left behind.
    void ExpectOnlyOldFile(const std::string& name, const std::string& bytes) {
        // The bytes given are whatever the file should hold afterwards, new or old. Counting
        // exactly one entry shows that no temporary file was left behind.
        EXPECT_EQ(folder.Read(name), bytes);
        int entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            (void)entry;
            ++entries;
        }
        EXPECT_EQ(entries, 1);
    }

    TempFolder folder;
};

TEST_F(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions) {
    folder.Write("vestrino.dat", "old\r\n");
    ::chmod(folder.File("vestrino.dat").c_str(), 0640);
    const WriteResult result = WriteFileAtomically(folder.path(), "vestrino.dat", "new\r\n");
    EXPECT_TRUE(result.ok) << result.message;
    ExpectOnlyOldFile("vestrino.dat", "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(folder.File("vestrino.dat").c_str(), &st), 0);
    // The new bytes reach the name through a rename, so the old mode 0640 has to be carried over
    // to the file that replaces it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AtomicWrite, FullDiskLeavesTheOldFileWhole) {
    folder.Write("vestrino.dat", "precious\r\n");
    WriterCalls calls = SystemWriterCalls();
    int writes = 0;
    calls.write = [&writes](int fd, const void* data, std::size_t size) -> long {
        // The first call writes only 500 of the 1000 bytes, so the writer must loop for the rest.
        // The second call fails with ENOSPC, and that reason must reach the message.
        if (++writes == 1) return ::write(fd, data, size / 2);  // a short write, then full
        errno = ENOSPC;
        return -1;
    };
    SetWriterCallsForTesting(calls);
    const WriteResult result =
        WriteFileAtomically(folder.path(), "vestrino.dat", std::string(1000, 'x'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Could not save vestrino.dat: No space left on device");
    ExpectOnlyOldFile("vestrino.dat", "precious\r\n");
}

TEST_F(AtomicWrite, EachFailingStepIsReportedAndNothingChanges) {
    struct Case {
        const char* step;
        int error;
        const char* reason;
    };
    const Case cases[] = {{"open", EROFS, "Read-only file system"},
                          {"open", EACCES, "Permission denied"},
                          {"fsync", EIO, "Input/output error"},
                          {"fsync", ENOSPC, "No space left on device"},
                          {"rename", EROFS, "Read-only file system"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.reason);
        folder.Write("vestrino.ini", "kept\r\n");
        WriterCalls calls = SystemWriterCalls();
        const int error = c.error;
        // Each hook uses the comma operator to set errno and then return -1, the way a failing
        // system call reports its reason.
        if (std::string(c.step) == "open")
            calls.open = [error](const char*, int, unsigned) { return errno = error, -1; };
        if (std::string(c.step) == "fsync")
            calls.fsync = [error](int) { return errno = error, -1; };
        if (std::string(c.step) == "rename")
            calls.rename = [error](const char*, const char*) { return errno = error, -1; };
        SetWriterCallsForTesting(calls);
        const WriteResult result = WriteFileAtomically(folder.path(), "vestrino.ini", "new\r\n");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, std::string("Could not save vestrino.ini: ") + c.reason);
        ExpectOnlyOldFile("vestrino.ini", "kept\r\n");
        ResetWriterCalls();
    }
}

// The folder is flushed after the rename, so the new name survives a power cut; a folder
// that cannot be flushed leaves the write standing, since the new bytes are already in place.
TEST_F(AtomicWrite, FlushesTheFolderAfterTheRename) {
    // 0 is a clean flush. EIO and EINVAL are flush failures, yet the write must still count as a
    // success with an empty message.
    for (const int folderError : {0, EIO, EINVAL}) {
        SCOPED_TRACE(folderError);
        folder.Write("vestrino.dat", "old\r\n");
        std::vector<std::string> steps;
        WriterCalls calls = SystemWriterCalls();
        // Wraps the real rename so that the file is still replaced while the order of the steps is
        // recorded.
        calls.rename = [&steps, rename = calls.rename](const char* from, const char* to) {
            steps.push_back("rename");
            return rename(from, to);
        };
        calls.syncFolder = [&](const char* synced) {
            steps.push_back(std::string("folder ") + synced);
            if (folderError == 0) return 0;
            return errno = folderError, -1;
        };
        SetWriterCallsForTesting(calls);
        const WriteResult result = WriteFileAtomically(folder.path(), "vestrino.dat", "new\r\n");
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.message, "");
        // The flush is given the data folder itself, and it comes only after the rename.
        EXPECT_EQ(steps, (std::vector<std::string>{"rename", "folder " + folder.path()}));
        ExpectOnlyOldFile("vestrino.dat", "new\r\n");
        ResetWriterCalls();
    }
}

// A failed write never reaches the folder flush.
TEST_F(AtomicWrite, NoFolderFlushWhenTheRenameFails) {
    folder.Write("vestrino.dat", "kept\r\n");
    bool flushed = false;
    WriterCalls calls = SystemWriterCalls();
    calls.rename = [](const char*, const char*) { return errno = EROFS, -1; };
    calls.syncFolder = [&flushed](const char*) { return flushed = true, 0; };
    SetWriterCallsForTesting(calls);
    EXPECT_FALSE(WriteFileAtomically(folder.path(), "vestrino.dat", "new\r\n").ok);
    EXPECT_FALSE(flushed);
    ExpectOnlyOldFile("vestrino.dat", "kept\r\n");
}

// The real folder flush works on this machine's file system.
TEST_F(AtomicWrite, TheSystemFlushesARealFolder) {
    EXPECT_EQ(SystemWriterCalls().syncFolder(folder.path().c_str()), 0);
    EXPECT_NE(SystemWriterCalls().syncFolder(folder.File("missing").c_str()), 0);
}

TEST_F(AtomicWrite, NamesDifferingOnlyInCaseAreOneFile) {
    // With no file present, the upper-case request resolves to the lower-case spelling. Once an
    // upper-case file exists, a lower-case request finds it, and the write replaces that file
    // instead of making a second one.
    EXPECT_EQ(ResolveFilePath(folder.path(), "VESTRINO.DAT"), folder.File("vestrino.dat"));
    folder.Write("VESTRINO.DAT", "upper\r\n");
    EXPECT_EQ(ResolveFilePath(folder.path(), "vestrino.dat"), folder.File("VESTRINO.DAT"));
    ASSERT_TRUE(WriteFileAtomically(folder.path(), "vestrino.dat", "replaced\r\n").ok);
    ExpectOnlyOldFile("VESTRINO.DAT", "replaced\r\n");
    // Where both spellings exist side by side, the lower-case one is the file.
    folder.Write("vestrino.dat", "lower\r\n");
    EXPECT_EQ(ResolveFilePath(folder.path(), "Vestrino.Dat"), folder.File("vestrino.dat"));
}

// A real small file system, when this machine lets the test mount one.
TEST_F(AtomicWrite, RealFullAndReadOnlyFileSystem) {
    // Mounting needs privileges that a test run often lacks, so a failed mount skips the test
    // instead of failing it.
    if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        std::string path;
        // The destructor runs on every way out of the test, including a failed ASSERT. MNT_DETACH
        // unmounts even while the folder is still in use.
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{folder.path()};

    ASSERT_TRUE(WriteFileAtomically(folder.path(), "vestrino.dat", "small\r\n").ok);
    // 200 KiB cannot fit in a 64 KiB file system, so the write runs out of space, and the small
    // old file must survive it.
    const WriteResult full =
        WriteFileAtomically(folder.path(), "vestrino.dat", std::string(200 * 1024, 'x'));
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.message, "Could not save vestrino.dat: No space left on device");
    ExpectOnlyOldFile("vestrino.dat", "small\r\n");

    // Remounting read-only makes the write fail with a real EROFS, not one supplied by a hook.
    ASSERT_EQ(::mount("tmpfs", folder.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"),
              0);
    const WriteResult readOnly = WriteFileAtomically(folder.path(), "vestrino.dat", "new\r\n");
    EXPECT_FALSE(readOnly.ok);
    EXPECT_EQ(readOnly.message, "Could not save vestrino.dat: Read-only file system");
    ExpectOnlyOldFile("vestrino.dat", "small\r\n");
}

TEST(FileReads, MissingEmptyAndPresent) {
    TempFolder folder;
    std::string bytes = "junk";
    // bytes starts as "junk" on purpose. For a missing file, ReadWholeFile reports kMissing and
    // FileLength gives -1, which keeps it apart from the 0 of an empty file.
    EXPECT_EQ(ReadWholeFile(folder.File("none"), bytes), ReadStatus::kMissing);
    EXPECT_EQ(FileLength(folder.File("none")), -1);
    CreateIfMissing(folder.File("made"));
    EXPECT_EQ(FileLength(folder.File("made")), 0);
    folder.Write("made", "abc");
    CreateIfMissing(folder.File("made"));  // an existing file is left as it is
    EXPECT_EQ(ReadWholeFile(folder.File("made"), bytes), ReadStatus::kRead);
    EXPECT_EQ(bytes, "abc");
}

}  // namespace
}  // namespace vestrino

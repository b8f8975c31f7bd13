/*
 * Locates the launcher and the window program relative to each other and hands control from one to
 * the other with execv. Each lookup tries the sibling file first, then a path under a relative
 * folder fixed at build time, and takes the first file this user may execute.
 */
#include "platform/system/program_files.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "store/data_folder.h"

namespace vestrino {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A bare name gives "."; a path in the root folder gives an empty folder, so the joined
    // candidate still starts with a slash.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool IsProgram(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string OwnProgramPath(const char* argv0) {
#if defined(__linux__)
    char buffer[PATH_MAX + 1];
    // readlink does not terminate the text, so its returned length bounds the string.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length > 0) return std::string(buffer, static_cast<size_t>(length));
#endif
    return AbsoluteCleanPath(argv0 ? argv0 : kLauncherName);
}

std::string FindWindowProgram(const std::string& launcherPath) {
    const std::string folder = FolderOf(launcherPath);
    for (const std::string& candidate :
         {folder + "/" + kWindowProgramName,
          AbsoluteCleanPath(folder + "/" VESTRINO_WINDOWS_FROM_LAUNCHER "/" + kWindowProgramName)})
        if (IsProgram(candidate)) return candidate;
    return {};
}

std::string FindLauncher(const std::string& windowProgramPath) {
    const std::string folder = FolderOf(windowProgramPath);
    for (const std::string& candidate :
         {folder + "/" + kLauncherName,
          AbsoluteCleanPath(folder + "/" VESTRINO_LAUNCHER_FROM_WINDOWS "/" + kLauncherName)})
        if (IsProgram(candidate)) return candidate;
    return windowProgramPath;
}

std::string ExecProgram(const std::string& program, int argc, char** argv) {
    std::vector<char*> arguments;
    // The program's path replaces argv[0]; execv needs the null entry that ends the list.
    arguments.push_back(const_cast<char*>(program.c_str()));
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    ::execv(program.c_str(), arguments.data());
    return std::strerror(errno);
}

}  // namespace vestrino

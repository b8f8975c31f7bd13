/*
 * Picks the data folder from the option, then $VESTRINO_DATA, then the home folder, and resolves
 * paths by text alone, without looking at the disk. ChooseDataFolderPath always ends in
 * AbsoluteCleanPath, which joins a relative path to the current folder before CleanPath removes
 * ".", empty names and "..".
 */
#include "store/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vestrino {
namespace {

// An unset variable and an empty one both come back empty, so callers treat them alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Drops ".", empty names and, against the name before them, ".."; an absolute path never
// climbs above "/".
std::string CleanPath(const std::string& path) {
    const bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> names;
    size_t start = 0;
    // "<=" lets the name after the last slash, or a path with no slash at all, be read too.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty() || name == ".") continue;
        if (name == ".." && !names.empty() && names.back() != "..") {
            names.pop_back();
            continue;
        }
        // A relative path keeps the ".." it cannot undo ("../x" stays), while "/../a" becomes
        // "/a".
        if (name == ".." && absolute) continue;
        names.push_back(std::move(name));
    }
    std::string cleaned = absolute ? "/" : "";
    for (size_t i = 0; i < names.size(); ++i) cleaned += (i ? "/" : "") + names[i];
    return cleaned.empty() ? "." : cleaned;
}

}  // namespace

std::string AbsoluteCleanPath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return CleanPath(path);
    std::error_code error;
    // If the current folder cannot be read, the path is empty and the result is taken from "/".
    const std::string current = std::filesystem::current_path(error).string();
    return CleanPath(current + "/" + path);
}

std::string ChooseDataFolderPath(const std::optional<std::string>& option) {
    std::string folder;
    if (option) {
        folder = *option;
    } else if (std::string fromEnvironment = Environment("VESTRINO_DATA");
               !fromEnvironment.empty()) {
        folder = std::move(fromEnvironment);
    } else {
        std::string home = Environment("HOME");
        if (home.empty()) home = "/";
        // With home "/" this gives "//Vestrino", which the final clean turns into "/Vestrino".
        folder = CleanPath(home) + "/Vestrino";
    }
    return AbsoluteCleanPath(folder);
}

}  // namespace vestrino

/*
 * Turns the arguments after the program name into a CommandLine in one pass. Arguments starting
 * with a dash are matched against a fixed table or taken as the data folder; other arguments, and
 * every argument after "--", become words. Every argument except the data-folder option and its
 * value is also copied into withoutFolder. A missing folder value stops at once, while an unknown
 * option is noted and reading goes on until the end.
 */
#include "app/command_line.h"

namespace vestrino {

namespace {

struct Flag {
    const char* name;
    CommandAction action;
};

// Matching is exact, so "--HELP" or "--help=x" counts as an unknown option.
const Flag kFlags[] = {
    {"--help", CommandAction::Help},
    {"-h", CommandAction::Help},
    {"--version", CommandAction::Version},
    {"--install-login-start", CommandAction::InstallLoginStart},
    {"--remove-login-start", CommandAction::RemoveLoginStart},
};

const std::string kDataFolder = "--data-folder";

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Returns a copy of the line marked Invalid for an early return, with whatever was parsed so
    // far still in it.
    auto invalid = [&line](std::string error) {
        line.action = CommandAction::Invalid;
        line.error = std::move(error);
        return line;
    };
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool folderOption =
            !optionsEnded && (argument == kDataFolder || argument.starts_with(kDataFolder + "="));
        if (!folderOption) line.withoutFolder.push_back(argument);
        // An empty argument and a lone "-" are words, not options.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            line.words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == kDataFolder || argument.starts_with(kDataFolder + "=")) {
            std::string folder;
            if (argument == kDataFolder) {
                // A trailing "--data-folder" has no value and fails. Otherwise the next argument
                // is the folder even when it starts with a dash, and ++i keeps it out of both
                // lists.
                if (i + 1 == arguments.size()) return invalid(kDataFolder + " needs a folder");
                folder = arguments[++i];
            } else {
                folder = argument.substr(kDataFolder.size() + 1);
            }
            // "--data-folder=" fails the same way; a later folder option replaces an earlier one.
            if (folder.empty()) return invalid(kDataFolder + " needs a folder");
            line.dataFolder = folder;
            continue;
        }
        bool known = false;
        for (const Flag& flag : kFlags) {
            // For example, "--version --remove-login-start" gives Version, and "--version --help"
            // gives Help.
            if (argument != flag.name) continue;
            known = true;
            // The first action asked for wins; --help always does.
            if (line.action == CommandAction::Start || flag.action == CommandAction::Help)
                line.action = flag.action;
        }
        // Read on, so that the commands run in the terminal still get every argument.
        if (!known && line.error.empty()) line.error = "unknown option " + argument;
    }
    // Only the first unknown option is named in error; the action turns Invalid here, after every
    // argument was read.
    if (!line.error.empty()) line.action = CommandAction::Invalid;
    return line;
}

std::string UsageText() {
    return "Usage: vestrino [--data-folder DIR] [reminder]\n"
           "       vestrino --install-login-start | --remove-login-start\n"
           "       vestrino --help | --version\n"
           "\n"
           "Vestrino is a desk calendar and reminder program.\n"
           "\n"
           "  reminder               show only the pop-up of missed and today's reminders\n"
           "  --data-folder DIR      keep the reminders and settings in DIR (default:\n"
           "                         $VESTRINO_DATA, else ~/Vestrino); made when missing\n"
           "  --install-login-start  show the reminder pop-up each time you log in\n"
           "  --remove-login-start   stop showing it at login\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

std::string VersionText() {
    return std::string("vestrino ") + VESTRINO_VERSION + "\n";
}

}  // namespace vestrino

#pragma once
// The program's command line: options first taken out, the words left over passed on to the
// start (where "reminder" asks for the pop-up and any other words are ignored).

#include <optional>
#include <string>
#include <vector>

namespace vestrino {

enum class CommandAction {
    Start,              // the main window or, with "reminder", the pop-up
    Help,               // print the usage and end
    Version,            // print the version and end
    InstallLoginStart,  // write the login entry that runs the pop-up, and end
    RemoveLoginStart,   // remove that entry, and end
    Invalid,            // an unknown option or one without its value: `error` says which
};

struct CommandLine {
    CommandAction action = CommandAction::Start;
    std::optional<std::string> dataFolder;   // --data-folder DIR
    std::vector<std::string> words;          // what is left once the options are taken out
    std::vector<std::string> withoutFolder;  // every argument but --data-folder and its folder
    std::string error;
};

// `arguments` are those after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

// "vestrino 1.0", the text of --version.
std::string VersionText();

}  // namespace vestrino

#pragma once
// The commands that need no window: agenda, --export and --import. They print to the
// terminal and end with an exit status; nothing of the windowing toolkit is started.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vestrino {

// Runs the command the arguments (after the program's name) ask for in the data folder
// `folder`, on the day `today`; empty when they ask for no such command, so the program
// starts its windows. 0 when the command did its work, 1 when it failed, 2 for a misused
// command.
std::optional<int> RunTerminalCommand(const std::vector<std::string>& arguments,
                                      const std::string& folder, int today, std::ostream& out,
                                      std::ostream& err);

}  // namespace vestrino

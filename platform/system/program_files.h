#pragma once
// Where the two programs are: `vestrino`, the small launcher on the user's path, and
// `vestrino-windows`, the program with the windows. In a build folder they stand side by
// side; installed, the window program lives in the private program folder (libexec).

#include <string>

namespace vestrino {

inline constexpr char kLauncherName[] = "vestrino";
inline constexpr char kWindowProgramName[] = "vestrino-windows";

// The running program's own file; `argv0` is the fallback where the system does not say.
std::string OwnProgramPath(const char* argv0);

// The window program for the launcher at `launcherPath`: beside it, else in the install's
// program folder. Empty when neither exists.
std::string FindWindowProgram(const std::string& launcherPath);

// The launcher for the window program at `windowProgramPath`, the reverse of the above; the
// window program itself when no launcher is found (a program started on its own).
std::string FindLauncher(const std::string& windowProgramPath);

// Replaces this process with `program`, given the command line `argv` of `argc` words (its
// first, the program's name, becomes the program's path). Returns only when that fails, with
// the reason.
std::string ExecProgram(const std::string& program, int argc, char** argv);

}  // namespace vestrino

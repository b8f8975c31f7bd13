#pragma once
// The check that runs at every login ("vestrino reminder"), made without any window code: the
// launcher runs it first and starts the window program only when the pop-up has something to
// show or the user must be told something.

#include <string>
#include <vector>

namespace vestrino {

// True for the words of a command line that ask for the pop-up: "reminder" in any letter case,
// alone.
bool IsReminderWords(const std::vector<std::string>& words);

enum class LoginCheckOutcome {
    kEnded,        // nothing to show: the files stand as the pop-up run would leave them
    kNeedsWindow,  // nothing was written: the window program must run the pop-up itself
};

struct LoginCheck {
    LoginCheckOutcome outcome = LoginCheckOutcome::kNeedsWindow;
    const char* reason = "";  // why, in a few words (for tests and tracing)
};

// The pop-up run's start for the data folder `folder` (whose lock this process holds) on
// `today`, as far as it can go without a window. It ends the run, writing what the pop-up run
// would write, when the data file is empty or missing, when the day's showings are used up,
// or when no line is due; it writes nothing and asks for the window program on a first run,
// a file it cannot read or write, a data file not in order, or lines to show.
LoginCheck RunLoginCheck(const std::string& folder, int today);

}  // namespace vestrino

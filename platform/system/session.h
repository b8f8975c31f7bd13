#pragma once
// What the launcher asks of the user's session before any window code is loaded.

namespace vestrino {

// Today's day number from the system clock in local time, as the windows' clock gives it.
int TodayFromSystemClock();

// False when no display is named (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM): the window
// program then says so and ends.
bool DisplayNamed();

}  // namespace vestrino

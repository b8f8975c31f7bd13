#pragma once

#include <QIcon>

namespace vestrino {

// The icon every window of the program carries: a calendar leaf.
QIcon ProgramIcon();

}  // namespace vestrino

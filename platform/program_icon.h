#pragma once

#include <QIcon>
#include <QPixmap>

namespace vestrino {

// The icon every window of the program carries: a calendar leaf.
QIcon ProgramIcon();

// The same leaf drawn square at `side` pixels, for the desktop's icon theme.
QPixmap ProgramIconPicture(int side);

}  // namespace vestrino

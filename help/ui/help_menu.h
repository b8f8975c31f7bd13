#pragma once
// What the main window's Help menu opens besides the help pages.

class QWidget;

namespace vestrino {

class About;
class Services;
struct ProgramState;

// The four usage hints in a message box titled "Tips".
void ShowTips(Services& services, QWidget* parent);
// Opens the About window, or brings the open one forward.
About* ShowAbout(ProgramState& state, QWidget* from);

}  // namespace vestrino

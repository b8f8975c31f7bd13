#pragma once
// What the main window's Help menu opens besides the help pages.

class QWidget;

namespace vestrino {

class About;
class Services;
struct Settings;
struct AppearanceState;

// The four usage hints in a message box titled "Tips".
void ShowTips(Services& services, QWidget* parent);
// Opens the About window, or brings the open one forward.
About* ShowAbout(const Settings& settings, const AppearanceState& appearance, Services& services,
                 QWidget* from);

}  // namespace vestrino

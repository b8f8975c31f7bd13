#pragma once
// Start-up services of the system: the display check, the single-instance lock and fonts.

#include <QLockFile>
#include <QString>
#include <memory>

namespace vestrino {

// True when a window can be shown; otherwise writes one line saying why.
bool DisplayAvailable();

// Holds the lock that keeps a second copy from running on the same data folder. A lock left
// by a crashed run is taken over.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& folder);
    bool isFirst() const { return locked_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

// Maps the fonts the settings name but this system lacks to installed ones.
void InstallFontSubstitutes();

// The program's name, icon, fonts and a style that draws the skins' colours on every desktop.
void SetUpApplication();

}  // namespace vestrino

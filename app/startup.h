#pragma once
// The program's start: one copy per data folder, the settings, today, then either the
// start-up reminder pop-up or the main window.

#include <QStringList>
#include <memory>
#include <string>

#include "app/program_state.h"

namespace vestrino {

class AfterFirstPaint;
class MainWindow;
class PopupWindow;
class InstanceLock;
class RunningCopy;
class Services;

// True when the command line (the arguments after the program's name) asks for the pop-up.
bool IsReminderRun(const QStringList& arguments);

class Startup {
  public:
    Startup(const QString& folder, Services& services);
    ~Startup();
    // Runs the start-up steps. Returns false when the program should end at once (a second
    // copy, reminders or settings that cannot be read, or a pop-up run with nothing to show);
    // otherwise the main window or the pop-up is shown and the event loop runs. A pop-up run
    // ends the loop on the pop-up's ended().
    bool Run(const QStringList& arguments);
    MainWindow* mainWindow() const { return cal_.get(); }
    // Writes now what a normal start leaves until its window's first paint (the backups),
    // unless that has happened.
    void FinishStartup();
    // The pop-up of a pop-up run; null in a normal run.
    PopupWindow* popup() const { return popup_.get(); }
    ProgramState& state() { return *state_; }

  private:
    bool RunPopup();
    // Tells the user why the program cannot go on; false, for Run to return.
    bool EndWith(const std::string& message);

    QString folder_;
    Services& services_;
    std::unique_ptr<InstanceLock> instance_;
    std::unique_ptr<RunningCopy> runningCopy_;
    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<MainWindow> cal_;
    std::unique_ptr<PopupWindow> popup_;
    std::unique_ptr<AfterFirstPaint> backups_;  // declared last: its work uses the window
};

}  // namespace vestrino

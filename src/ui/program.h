#pragma once
// The program's run from start to exit, as main runs it: the pieces built,
// handed to the start routine, the main window composed from the shop's data
// folder, the exit writing everything back. Tests run it in their own
// process with a hook that acts as the operator once the window shows.

#include <functional>

class QApplication;

namespace yk::ui {

class MainWindow;

struct ProgramHooks {
    // Called once the main window is shown, before the main loop runs.
    std::function<void(MainWindow &)> windowShown;
};

// 1 when a start-up check ended the program, 0 after a normal exit.
int runProgram(QApplication &app, const ProgramHooks &hooks = {});

} // namespace yk::ui

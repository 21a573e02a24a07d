#pragma once

#include <memory>

class MainWindow;

// The program's windows: the main window, created at once, and the settings dialog and the
// About window, which the main window makes when they are first needed. They live until this
// object goes.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();

    std::unique_ptr<MainWindow> mainWindow;
};

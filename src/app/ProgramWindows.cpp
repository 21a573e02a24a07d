#include "app/ProgramWindows.h"

#include "ui/MainWindow.h"

ProgramWindows::ProgramWindows() : mainWindow(std::make_unique<MainWindow>()) {}

// The dialogs are children of the main window and go with it.
ProgramWindows::~ProgramWindows() = default;

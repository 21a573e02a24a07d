#include "app/ProgramWindows.h"

#include "ui/MainWindow.h"

ProgramWindows::ProgramWindows() : mainWindow(std::make_unique<MainWindow>()) {}

// The dialogs are children of the main window and go with it.
ProgramWindows::~ProgramWindows() = default;

SettingsDialog *ProgramWindows::settingsDialog() const
{
    return mainWindow->settingsDialog();
}

AboutWindow *ProgramWindows::aboutWindow() const
{
    return mainWindow->aboutWindow();
}

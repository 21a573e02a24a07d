#include "app/ProgramWindows.h"

#include "ui/MainWindow.h"

ProgramWindows::ProgramWindows() : Form1(std::make_unique<TForm1>()) {}

// The dialogs are children of the main window and go with it.
ProgramWindows::~ProgramWindows() = default;

TForm2 *ProgramWindows::settingsDialog() const
{
    return Form1->settingsDialog();
}

TForm3 *ProgramWindows::aboutWindow() const
{
    return Form1->aboutWindow();
}

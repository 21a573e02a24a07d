#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;

// The program's windows: the main window, created at once, and the settings dialog and the
// About window, which the main window makes when they are first needed. They live until this
// object goes.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();

    std::unique_ptr<TForm1> Form1;

    // The dialogs, made now if they have not been yet.
    TForm2 *settingsDialog() const;
    TForm3 *aboutWindow() const;
};

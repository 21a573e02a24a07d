#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;

// The program's three windows, created in this order: the main window, the settings dialog, the
// About window. All three exist before the main window is first shown, because its first
// refresh already writes captions into the settings dialog. They live until this object goes.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();

    std::unique_ptr<TForm1> Form1;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
};

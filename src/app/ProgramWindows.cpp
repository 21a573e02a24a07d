#include "app/ProgramWindows.h"

#include "ui/AboutWindow.h"
#include "ui/MainWindow.h"
#include "ui/SettingsDialog.h"

ProgramWindows::ProgramWindows()
    : Form1(std::make_unique<TForm1>()), Form2(new TForm2(Form1.get(), *Form1)),
      Form3(new TForm3(Form1.get()))
{
    Form1->setWindows(Form2, Form3);
}

// The dialogs are children of the main window and go with it.
ProgramWindows::~ProgramWindows() = default;

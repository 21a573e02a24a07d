#include "app/ProgramWindows.h"

#include "about/Unit3.h"
#include "app/Unit1.h"
#include "settings/Unit2.h"

ProgramWindows::ProgramWindows()
    : Form1(std::make_unique<TForm1>()), Form2(new TForm2(Form1.get())),
      Form3(new TForm3(Form1.get()))
{
    Form1->setWindows(Form2, Form3);
}

// The dialogs are children of the main window and go with it.
ProgramWindows::~ProgramWindows() = default;

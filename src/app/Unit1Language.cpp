// The main window's language commands.
#include "app/Unit1.h"

void TForm1::English1Click()
{
    // Filled in with the language switch.
}

void TForm1::Deutsch1Click()
{
    // Filled in with the language switch.
}

#include "about/Unit3.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "settings/Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();

    // All three windows exist before the main window is first shown: its first refresh already
    // writes captions into the settings dialog.
    TForm1 Form1;
    auto *Form2 = new TForm2(&Form1);
    auto *Form3 = new TForm3(&Form1);
    Form1.setWindows(Form2, Form3);

    Form1.show();
    return QApplication::exec();
}

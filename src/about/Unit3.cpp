/*
 * Builds the dialog from its form, then sets its name, font and fixed size.
 */
#include "about/Unit3.h"

#include "app/Fonts.h"

TForm3::TForm3(QWidget *mainWindow) : QDialog(mainWindow)
{
    setupUi(this);
    setObjectName(QStringLiteral("Form3"));
    setFont(tahoma(11));
    setFixedSize(314, 264);
}

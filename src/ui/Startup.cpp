#include "ui/Startup.h"

#include "platform/WindowDecoration.h"
#include "ui/DesignStyle.h"
#include "ui/Fonts.h"

#include <QApplication>

void prepareApplication()
{
    // The pictures are compiled into this library; a static library's resources reach the
    // program only when named.
    Q_INIT_RESOURCE(scriptlotse);
    QApplication::setApplicationName(QStringLiteral("Scriptlotse"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Scriptlotse"));
    registerDesignFonts();
    // The windows are designed in Tahoma 8 point; starting every control in it spares Qt
    // loading and laying out the desktop's default font first.
    QApplication::setFont(tahoma(11));
    if (!dynamic_cast<DesignStyle *>(QApplication::style()))
        QApplication::setStyle(new DesignStyle);
    chooseWindowDecoration();
}

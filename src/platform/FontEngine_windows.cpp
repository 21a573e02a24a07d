/*
 * Knows Wine by an export of its ntdll and passes the choice of FreeType on through the
 * environment.
 */
#include "platform/FontEngine.h"

#include <QByteArray>
#include <QString>

#include <windows.h>

bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

void chooseFontEngine()
{
    if (runsUnderWine() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

bool scaledTextNeedsNoHinting()
{
    // Also true where the user's own setting names FreeType.
    return qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("fontengine=freetype"));
}

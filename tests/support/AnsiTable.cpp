// Prints every character of the 16-bit range that the script may hold in each ANSI code page
// Wine has, with the bytes it is written as: one line "<page> <code point> <bytes>", in hex.
// The Windows build's tests read the table under Wine and check that Wine reads each character's
// bytes back as that very character.
#include "core/CodePage.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"

#include <QString>

#include <cstdio>

int main()
{
    for (const int page :
         {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        for (char32_t codePoint = 1; codePoint <= 0xFFFF; ++codePoint) {
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
                continue;
            const AnsiText text = ansiTextInCodePage(QString(QChar(char16_t(codePoint))), page);
            if (!text.unfitCharacter.isEmpty())
                continue;
            std::printf("%d %04X %s\n", page, unsigned(codePoint), text.bytes.toHex().constData());
        }
    }
    return 0;
}

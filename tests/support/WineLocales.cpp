// Prints, for each installed locale whose character set is not UTF-8 (the legacy locales users
// still run in), the locale this program starts Wine in instead: one line "<locale> <for Wine>".
// The Windows stage of scripts/test starts the Windows stand-in under Wine in both and checks
// that Wine gives it the same ANSI code page.
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"
#include "platform/WineLocale_posix.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

int main()
{
    for (const char *locale :
         {"de_DE", "de_DE@euro", "en_US", "en_US.iso885915", "pl_PL", "ru_RU", "ru_RU.koi8r",
          "ru_RU.cp1251", "ja_JP.eucjp", "zh_CN", "zh_CN.gbk", "zh_TW.big5", "ko_KR.euckr", "el_GR",
          "tr_TR", "he_IL", "th_TH", "lt_LT", "ar_SA"}) {
        qputenv("LC_ALL", locale);
        const QByteArray wine = wineLocale().name;
        // Only the locales that get another one: those installed here in a legacy set.
        if (!wine.isEmpty() && wine != locale)
            std::printf("%s %s\n", locale, wine.constData());
    }
    return EXIT_SUCCESS;
}

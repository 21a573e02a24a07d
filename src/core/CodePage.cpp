#include "core/CodePage.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

constexpr int Western = 1252;

// The ANSI code page of each language whose page is not the Western one, and of the territories
// and scripts that differ from their language's page: what Wine gives each locale that the C
// library knows (Wine 8). Locales without an 8-bit page of their own read UTF-8.
const QHash<QString, int> &pagesOfLanguages()
{
    // Each page with the names that read it, separated by spaces.
    static const std::array<std::pair<int, const char *>, 15> groups = {{
        {874, "th"},
        {932, "ja"},
        {936, "zh"},
        {949, "ko"},
        {950, "zh_HK zh_TW"},
        {1250, "cs hr hu pl ro sk sl sq sr@latin tk"},
        {1251, "be bg ky mk mn ru sah tg tt uk uz@cyrillic"},
        {Western, "ar_IN ar_SD ar_SS be@latin bo_IN el_CY om_KE pa_PK ru_UA sq_MK tr_CY"},
        {1253, "el"},
        {1254, "tr"},
        {1255, "he"},
        {1256, "ar ckb fa ug ur"},
        {1257, "et lt lv"},
        {1258, "vi"},
        {Utf8CodePage, "am as bn bo chr dv dz gu hi hy ka kk km kn kok ks@devanagari lo mi ml mni "
                       "mr mt my ne om or pa ps sa sd@devanagari si so_SO st syr ta te ti ts ve"},
    }};
    static const QHash<QString, int> pages = [] {
        QHash<QString, int> byName;
        for (const auto &[page, names] : groups) {
            const QStringList each = QString::fromLatin1(names).split(u' ');
            for (const QString &name : each)
                byName.insert(name, page);
        }
        return byName;
    }();
    return pages;
}

} // namespace

int ansiCodePageForLocale(const QString &localeName)
{
    static const QRegularExpression parts(
        QStringLiteral(R"(^([A-Za-z]+)(?:_([A-Za-z0-9]+))?(?:\.[^@]*)?(?:@(.+))?$)"));
    const QRegularExpressionMatch match = parts.match(localeName);
    if (!match.hasMatch())
        return Western;
    const QString language = match.captured(1).toLower();
    const QString territory = match.captured(2).toUpper();
    const QString modifier = match.captured(3).toLower();

    // The territory first, then the script, then the language alone.
    const QHash<QString, int> &pages = pagesOfLanguages();
    for (const QString &name : {language + u'_' + territory, language + u'@' + modifier, language})
        if (const auto page = pages.constFind(name); page != pages.cend())
            return *page;
    return Western;
}

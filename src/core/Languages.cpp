/*
 * Keeps the list of languages and picks texts by it: a language's row number here is also its
 * column in a LanguageTexts, so reordering the rows means reordering the columns of the text
 * tables too.
 */
#include "core/Languages.h"

#include "core/SettingsList.h"

#include <algorithm>

const QList<LanguageRow> &languages()
{
    // The Windows build reads the catalogues' names ("qtbase_...") from here, to ship them.
    static const QList<LanguageRow> rows = {
        {SettingsToken::German, QStringLiteral("Deutsch"), QStringLiteral("qtbase_de")},
        {SettingsToken::English, QStringLiteral("English"), {}},
    };
    return rows;
}

std::optional<qsizetype> languageColumn(const QString &code)
{
    const QList<LanguageRow> &rows = languages();
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const LanguageRow &language) {
        return language.code == code;
    });
    if (row == rows.cend())
        return std::nullopt;
    // The distance from the first row is the column: "deu" gives 0, "eng" 1.
    return row - rows.cbegin();
}

LanguageTexts LanguageTexts::sameInEveryLanguage(const QString &text)
{
    LanguageTexts texts{text};
    texts.m_sameInEveryLanguage = true;
    return texts;
}

const QString &LanguageTexts::in(qsizetype column) const
{
    // A row without the column reads as empty; the tables' test finds it.
    static const QString missing;
    // Tested before the range, since such a text has one column: column 1 still finds it.
    if (m_sameInEveryLanguage)
        return m_columns.constFirst();
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : missing;
}

const QString &LanguageTexts::in(const QString &code) const
{
    // Looked up once, at the first call; an unlisted code such as "fra" then reads column 1.
    static const qsizetype english = languageColumn(SettingsToken::English).value_or(0);
    return in(languageColumn(code).value_or(english));
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// A language the interface speaks: the token the settings file stores for it, its entry in the
// Language menu, and the catalogue of Qt's own texts in it (empty where Qt's texts are already in
// that language).
struct LanguageRow
{
    QString code;
    QString menuEntry;
    QString qtCatalogue;
};

// The languages, in the order of the Language menu. Every text table has a column for each, in
// this order.
const QList<LanguageRow> &languages();

// The column of the language whose settings token is `code`; nothing for any other code.
std::optional<qsizetype> languageColumn(const QString &code);

// One text in every language, a column per language in the order of languages(); or one text that
// the design keeps the same in every language (sameInEveryLanguage()).
class LanguageTexts
{
public:
    LanguageTexts(std::initializer_list<QString> columns) : m_columns(columns) {}

    static LanguageTexts sameInEveryLanguage(const QString &text);

    // The text in the language of `column`.
    const QString &in(qsizetype column) const;
    // The text in the language with the settings token `code`; in English for any other code.
    const QString &in(const QString &code) const;

    bool isSameInEveryLanguage() const { return m_sameInEveryLanguage; }

private:
    QStringList m_columns;
    bool m_sameInEveryLanguage = false;
};

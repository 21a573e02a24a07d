// The tables of texts: every row has a text in each language the interface speaks, unless the
// design keeps it the same in every language.
#include "core/CaptionTable.h"
#include "core/ErrorTexts.h"
#include "core/HandoffMessages.h"
#include "core/Languages.h"

#include <QSet>
#include <QTest>

#include <utility>

namespace {

// Every row of every table, each named by its table and what it is for.
QList<std::pair<QString, LanguageTexts>> everyTextRow()
{
    QList<std::pair<QString, LanguageTexts>> rows;
    const auto addCaptions = [&](const char *table, const QList<CaptionRow> &captions) {
        for (const CaptionRow &row : captions)
            rows.append({QStringLiteral("%1 %2 %3 %4")
                             .arg(QLatin1String(table))
                             .arg(int(row.window))
                             .arg(QLatin1String(row.control))
                             .arg(int(row.kind)),
                         row.texts});
    };
    addCaptions("refresh", refreshCaptions());
    addCaptions("language command", languageCommandCaptions());
    for (const HandoffMessageRow &row : handoffMessageTable()) {
        rows.append({QStringLiteral("message %1 caption").arg(int(row.message)), row.caption});
        rows.append({QStringLiteral("message %1 text").arg(int(row.message)), row.text});
    }
    for (const ErrorTextRow &row : errorTextTable())
        rows.append({QStringLiteral("error %1").arg(int(row.key)), row.texts});
    for (const FileDialogFilter dialog : {FileDialogFilter::Video, FileDialogFilter::VirtualDub})
        rows.append({QStringLiteral("file dialog %1").arg(int(dialog)), fileDialogFilter(dialog)});
    return rows;
}

} // namespace

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void languagesAreNamedAndDistinct();
    void everyRowHasEveryLanguage_data();
    void everyRowHasEveryLanguage();
    void errorBoxesAreTheSameInEveryLanguage();
};

void TextsTest::languagesAreNamedAndDistinct()
{
    QSet<QString> codes;
    for (const LanguageRow &language : languages()) {
        QVERIFY(!language.code.isEmpty() && !language.menuEntry.isEmpty());
        codes.insert(language.code);
        QCOMPARE(languageColumn(language.code), codes.size() - 1);
    }
    QCOMPARE(codes.size(), languages().size());
    QCOMPARE(languageColumn(QStringLiteral("fra")), std::nullopt);
}

void TextsTest::everyRowHasEveryLanguage_data()
{
    QTest::addColumn<int>("index");
    const QList<std::pair<QString, LanguageTexts>> rows = everyTextRow();
    for (qsizetype index = 0; index < rows.size(); ++index)
        QTest::newRow(qPrintable(rows.at(index).first)) << int(index);
}

void TextsTest::everyRowHasEveryLanguage()
{
    QFETCH(int, index);
    const LanguageTexts texts = everyTextRow().at(index).second;
    for (qsizetype column = 0; column < languages().size(); ++column)
        QVERIFY2(!texts.in(column).isEmpty(), qPrintable(languages().at(column).code));
    // No column beyond the languages either: each text stands under its own language.
    if (!texts.isSameInEveryLanguage())
        QVERIFY(texts.in(languages().size()).isEmpty());
}

void TextsTest::errorBoxesAreTheSameInEveryLanguage()
{
    // The error boxes speak English and the unreadable settings file's box German, whatever the
    // interface's language.
    for (const ErrorTextRow &row : errorTextTable())
        QVERIFY2(row.texts.isSameInEveryLanguage(), qPrintable(errorText(row.key)));
}

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"

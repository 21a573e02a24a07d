#include "platform/QtTexts.h"

#include "core/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The catalogue in use, owned by the application and gone with it; its name, and whether it is
// installed.
QPointer<QTranslator> qtTexts;
QString qtTextsCatalogue;
bool qtTextsInstalled = false;

void removeQtTexts()
{
    if (qtTexts && qtTextsInstalled)
        QCoreApplication::removeTranslator(qtTexts);
    qtTextsInstalled = false;
}

// The catalogue `catalogue`, loaded once for as long as it is the one asked for; nothing when it
// was not found.
QTranslator *loadedQtTexts(const QString &catalogue)
{
    if (qtTexts && qtTextsCatalogue == catalogue)
        return qtTexts->isEmpty() ? nullptr : qtTexts.data();
    removeQtTexts();
    delete qtTexts;
    qtTextsCatalogue = catalogue;
    qtTexts = new QTranslator(QCoreApplication::instance());
    const QStringList places = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString &place : places) {
        if (qtTexts->load(catalogue, place))
            return qtTexts.data();
    }
    return nullptr;
}

} // namespace

bool showQtTextsIn(const QString &languageCode)
{
    const std::optional<qsizetype> column = languageColumn(languageCode);
    const QString catalogue = column ? languages().at(*column).qtCatalogue : QString();
    if (catalogue.isEmpty()) {
        removeQtTexts();
        return true;
    }
    QTranslator *texts = loadedQtTexts(catalogue);
    if (!texts)
        return false;
    if (!qtTextsInstalled)
        qtTextsInstalled = QCoreApplication::installTranslator(texts);
    return qtTextsInstalled;
}

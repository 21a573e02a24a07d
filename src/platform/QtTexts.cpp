#include "platform/QtTexts.h"

#include "core/SettingsList.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application; gone with it.
QPointer<QTranslator> germanQtTexts;
bool germanQtTextsInstalled = false;

QTranslator *loadedGermanQtTexts()
{
    if (germanQtTexts)
        return germanQtTexts->isEmpty() ? nullptr : germanQtTexts.data();
    germanQtTextsInstalled = false;
    germanQtTexts = new QTranslator(QCoreApplication::instance());
    const QStringList places = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString &place : places) {
        if (germanQtTexts->load(QStringLiteral("qtbase_de"), place))
            return germanQtTexts.data();
    }
    return nullptr;
}

} // namespace

bool showQtTextsIn(const QString &languageCode)
{
    if (languageCode != SettingsToken::German) {
        if (germanQtTexts && germanQtTextsInstalled)
            QCoreApplication::removeTranslator(germanQtTexts);
        germanQtTextsInstalled = false;
        return true;
    }
    QTranslator *german = loadedGermanQtTexts();
    if (!german)
        return false;
    if (!germanQtTextsInstalled)
        germanQtTextsInstalled = QCoreApplication::installTranslator(german);
    return germanQtTextsInstalled;
}

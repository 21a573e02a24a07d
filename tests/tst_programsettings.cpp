// The program's settings without a window: the default file, the load, the save and what a
// language command stores, with what each asks the window to show.
#include "SettingsFiles.h"
#include "core/SettingsFile.h"
#include "settings/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList Defaults = {"", "true", "false", "25", "true", "true", "eng", "same as video"};

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class ProgramSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void refresh_data();
    void refresh();
    void languageCommandStoresWhatTheDialogShows_data();
    void languageCommandStoresWhatTheDialogShows();
    void failedSaveTellsNoOne();
};

void ProgramSettingsTest::refresh_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no file: the default one is written and read")
        << u"missing"_s << SettingsFile::defaultLines() << QString() << QString();
    QTest::newRow("a file of the user's")
        << u"file"_s << fileLinesWithValues({"C:\\VD.exe", "false"}) << QString() << QString();
    QTest::newRow("a file larger than any settings file: the load refuses it")
        << u"oversized"_s << QStringList() << QString() << u"Fehler!"_s;
    QTest::newRow("a directory in the file's place: no default file can be written")
        << u"directory"_s << QStringList() << u"Skriptlotse.ini"_s << QString();
    QTest::newRow("a start directory that is a file: nothing can be created")
        << u"below a file"_s << QStringList() << u"Skriptlotse.ini"_s << QString();
}

void ProgramSettingsTest::refresh()
{
    QFETCH(QString, place);
    QFETCH(QStringList, lines);
    QFETCH(QString, error);
    QFETCH(QString, caption);

    QTemporaryDir dir;
    QString start = dir.path();
    if (place == u"file"_s)
        QVERIFY(writeBytes(SettingsFile::pathIn(start), settingsBytes(lines)));
    if (place == u"directory"_s)
        QVERIFY(QDir(start).mkdir(SettingsFile::FileName));
    if (place == u"oversized"_s)
        QVERIFY(writeBytes(SettingsFile::pathIn(start),
                           QByteArray(SettingsFile::MaximumSize + 1, 'x')));
    if (place == u"below a file"_s) {
        start = dir.filePath(u"plain"_s);
        QVERIFY(writeBytes(start, "x"));
    }

    ProgramSettings settings(QDir::toNativeSeparators(start));
    const std::optional<SettingsNotice> notice = settings.refresh();

    QCOMPARE(settings.list().lines(), lines);
    QCOMPARE(notice.has_value(), !error.isEmpty() || !caption.isEmpty());
    if (notice) {
        QVERIFY2(notice->error.contains(error), qPrintable(notice->error));
        QCOMPARE(notice->message.caption, caption);
        if (!caption.isEmpty())
            QVERIFY(notice->message.text.endsWith(settings.filePath()));
    }
    if (place == u"missing"_s)
        QCOMPARE(readBytes(settings.filePath()), defaultSettingsBytes());
}

// Table rows stay one case per line.
// clang-format off
void ProgramSettingsTest::languageCommandStoresWhatTheDialogShows_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QStringList>("written");

    const QStringList others = {"C:\\VD\\VirtualDub.exe", "false", "true", "0", "false", "false", "eng", "C:\\"};
    const QStringList odd = {"x", "yes", "TRUE", "29.97", "", "False", "eng", "c:\\"};
    QTest::newRow("every token kept") << others << others << QStringList{"C:\\VD\\VirtualDub.exe", "false", "true", "0", "false", "false", "deu", "C:\\"};
    QTest::newRow("no token: the defaults, texts as they are") << odd << odd << QStringList{"x", "true", "false", "29.97", "true", "true", "deu", "same as video"};
    QTest::newRow("no token after tokens: the choices shown before") << others << odd << QStringList{"x", "false", "true", "29.97", "false", "false", "deu", "C:\\"};
}
// clang-format on

void ProgramSettingsTest::languageCommandStoresWhatTheDialogShows()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, then);
    QFETCH(QStringList, written);

    QTemporaryDir dir;
    ProgramSettings settings(QDir::toNativeSeparators(dir.path()));
    QVERIFY(writeBytes(settings.filePath(), settingsBytes(fileLinesWithValues(first))));
    QVERIFY(!settings.refresh());
    settings.shownValues();
    QVERIFY(writeBytes(settings.filePath(), settingsBytes(fileLinesWithValues(then))));
    QVERIFY(!settings.refresh());
    QSignalSpy changed(&settings, &ProgramSettings::settingsChanged);

    settings.useLanguage(u"deu"_s);
    QVERIFY(!settings.saveShownValues());

    QCOMPARE(readBytes(settings.filePath()), settingsBytes(fileLinesWithValues(written)));
    QCOMPARE(changed.size(), 1);
}

void ProgramSettingsTest::failedSaveTellsNoOne()
{
    QTemporaryDir dir;
    ProgramSettings settings(QDir::toNativeSeparators(dir.path()));
    QVERIFY(!settings.refresh());
    // The load refuses a directory in the file's place, and no save replaces it.
    QVERIFY(QFile::remove(settings.filePath()));
    QVERIFY(QDir(dir.path()).mkdir(SettingsFile::FileName));
    QSignalSpy changed(&settings, &ProgramSettings::settingsChanged);

    const std::optional<SettingsNotice> notice = settings.save(valuesInFileOrder(Defaults));

    QVERIFY(notice);
    QVERIFY2(notice->error.contains(settings.filePath()), qPrintable(notice->error));
    QVERIFY(changed.isEmpty());
    QVERIFY(QFileInfo(settings.filePath()).isDir());
}

QTEST_MAIN(ProgramSettingsTest)
#include "tst_programsettings.moc"

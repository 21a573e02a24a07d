// The program's settings without a window: the default file, the load, the save and what a
// language command stores, with what each asks the window to show.
#include "SettingsFiles.h"
#include "core/SettingsFile.h"
#include "settings/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A missing or unopenable file gives empty bytes, the same as an empty file, so a comparison with
// non-empty expected bytes fails in either case. The file is opened without text mode, so line
// ends reach the comparison as they are on disk.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly alone truncates. A failed open or a short write
// gives false. The local QFile closes on return, which flushes its buffer before the settings
// under test read the path.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each test builds its own temporary directory and a ProgramSettings on it, so no row sees
// another's file. An empty optional from refresh or save means success; a notice carries what a
// window would have to show.
class ProgramSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void refresh_data();
    void refresh();
    void languageCommandStoresWhatTheDialogShows_data();
    void languageCommandStoresWhatTheDialogShows();
    void saveLoadsTheFileAgainAndNamesEverySetting();
    void failedSaveTellsNoOne();
};

void ProgramSettingsTest::refresh_data()
{
    // The place column picks what the test puts at the settings path. For a user's file, the lines
    // are both what is written and what the list must hold afterwards. Error and caption both
    // empty means that no notice may come back.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no file: the default one is written and read")
        << u"missing"_s << SettingsFile::defaultLines() << QString() << QString();
    QTest::newRow("a file of the user's")
        << u"file"_s
        << fileLinesWithValues(
               {{Setting::VirtualDubPath, u"C:\\VD.exe"_s}, {Setting::AviSynthCheck, u"false"_s}})
        << QString() << QString();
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
    // One byte over the limit is the smallest file that exceeds it, so this row also pins where
    // the limit lies.
    if (place == u"oversized"_s)
        QVERIFY(writeBytes(SettingsFile::pathIn(start),
                           QByteArray(SettingsFile::MaximumSize + 1, 'x')));
    // The start directory becomes the path of a plain file. The settings path then lies below a
    // file, where no file can be created.
    if (place == u"below a file"_s) {
        start = dir.filePath(u"plain"_s);
        QVERIFY(writeBytes(start, "x"));
    }

    // The path expected in the notice is built from the same native form of the directory as the
    // one given to the settings. Otherwise the text comparisons would differ by their separators
    // on Windows.
    ProgramSettings settings(QDir::toNativeSeparators(start));
    const QString path = SettingsFile::pathIn(QDir::toNativeSeparators(start));
    const std::optional<SettingsNotice> notice = settings.refresh();

    QCOMPARE(SettingsListProbe::lines(settings.list()), lines);
    QCOMPARE(notice.has_value(), !error.isEmpty() || !caption.isEmpty());
    if (notice) {
        // Every string contains the empty one, so this check passes by itself in the row that
        // expects only a caption. The caption comparison after it does the work there, and in the
        // error rows it demands an empty caption.
        QVERIFY2(notice->error.contains(error), qPrintable(notice->error));
        QCOMPARE(notice->message.caption, caption);
        if (!caption.isEmpty())
            QVERIFY(notice->message.text.endsWith(path));
    }
    if (place == u"missing"_s)
        QCOMPARE(readBytes(path), defaultSettingsBytes());
}

// Table rows stay one case per line.
// clang-format off
void ProgramSettingsTest::languageCommandStoresWhatTheDialogShows_data()
{
    // The first values are loaded and shown, then the second are loaded over them, and the last
    // column is the whole file expected after the language command.
    QTest::addColumn<SettingsValues>("first");
    QTest::addColumn<SettingsValues>("then");
    QTest::addColumn<SettingsValues>("written");

    const SettingsValues others = {{Setting::VirtualDubPath, u"C:\\VD\\VirtualDub.exe"_s}, {Setting::AviSynthCheck, u"false"_s}, {Setting::AutoStart, u"true"_s}, {Setting::FrameRate, u"0"_s},
                                   {Setting::ScriptForward, u"false"_s}, {Setting::ScriptDelete, u"false"_s}, {Setting::Language, u"eng"_s}, {Setting::ScriptTarget, u"C:\\"_s}};
    // The choices here differ from the known tokens, some only by letter case: "TRUE", "False" and
    // "c:\\" must not count as "true", "false" and "C:\\".
    const SettingsValues odd = {{Setting::VirtualDubPath, u"x"_s}, {Setting::AviSynthCheck, u"yes"_s}, {Setting::AutoStart, u"TRUE"_s}, {Setting::FrameRate, u"29.97"_s},
                                {Setting::ScriptForward, u""_s}, {Setting::ScriptDelete, u"False"_s}, {Setting::Language, u"eng"_s}, {Setting::ScriptTarget, u"c:\\"_s}};
    QTest::newRow("every token kept") << others << others << with(others, {{Setting::Language, u"deu"_s}});
    QTest::newRow("no token: the defaults, texts as they are") << odd << odd << defaultsWith({{Setting::VirtualDubPath, u"x"_s}, {Setting::FrameRate, u"29.97"_s}, {Setting::Language, u"deu"_s}});
    // The check "yes" is no token, so the "false" shown from the first file is written again. The
    // path "x" and the rate "29.97" are free texts and come from the second file.
    QTest::newRow("no token after tokens: the choices shown before") << others << odd << with(others, {{Setting::VirtualDubPath, u"x"_s}, {Setting::FrameRate, u"29.97"_s}, {Setting::Language, u"deu"_s}});
}
// clang-format on

void ProgramSettingsTest::languageCommandStoresWhatTheDialogShows()
{
    QFETCH(SettingsValues, first);
    QFETCH(SettingsValues, then);
    QFETCH(SettingsValues, written);

    QTemporaryDir dir;
    const QString start = QDir::toNativeSeparators(dir.path());
    const QString path = SettingsFile::pathIn(start);
    ProgramSettings settings(start);
    QVERIFY(writeBytes(path, settingsBytes(fileLinesWithValues(first))));
    QVERIFY(!settings.refresh());
    // Called for its effect, between the two loads: the first file's choices must have been shown
    // before the second file replaces them. The row with no token after tokens depends on this
    // order.
    settings.shownValues();
    QVERIFY(writeBytes(path, settingsBytes(fileLinesWithValues(then))));
    QVERIFY(!settings.refresh());

    settings.useLanguage(u"deu"_s);
    QVERIFY(!settings.saveShownValues());

    QCOMPARE(readBytes(path), settingsBytes(fileLinesWithValues(written)));
}

void ProgramSettingsTest::saveLoadsTheFileAgainAndNamesEverySetting()
{
    QTemporaryDir dir;
    const QString start = QDir::toNativeSeparators(dir.path());
    ProgramSettings settings(start);
    QVERIFY(!settings.refresh());
    QList<QList<Setting>> changed;
    // Connected after the first refresh, so only what the save sends is recorded. Each signal adds
    // one list, which makes the outer size the number of signals.
    connect(&settings, &ProgramSettings::changed, this,
            [&changed](const QList<Setting> &settings) { changed << settings; });
    bool reloadFailed = false;
    connect(&settings, &ProgramSettings::reloadFailed, this, [&] { reloadFailed = true; });

    QVERIFY(!settings.save(defaultsWith({{Setting::FrameRate, u"30"_s}})));

    // A save writes every setting, so the listeners apply every one again, also those whose
    // value stayed the same (here, all but the rate), each once.
    QCOMPARE(changed.size(), 1);
    const QList<Setting> &named = changed.constFirst();
    // The set drops duplicates, so this finds that every setting is named, and the list's own size
    // then rules out a repeated one. A list with one setting twice and one left out would pass the
    // second check but not this one.
    QCOMPARE(QSet<Setting>(named.cbegin(), named.cend()).size(), qsizetype(SettingsCount));
    QCOMPARE(named.size(), qsizetype(SettingsCount));
    QVERIFY(!reloadFailed);
    // Loaded again: the list holds what was written, the language line the language in use,
    // which no language was applied to yet.
    QCOMPARE(SettingsListProbe::lines(settings.list()),
             fileLinesWithValues(
                 defaultsWith({{Setting::FrameRate, u"30"_s}, {Setting::Language, QString()}})));
}

void ProgramSettingsTest::failedSaveTellsNoOne()
{
    QTemporaryDir dir;
    ProgramSettings settings(QDir::toNativeSeparators(dir.path()));
    QVERIFY(!settings.refresh());
    // The load refuses a directory in the file's place, and no save replaces it.
    const QString path = SettingsFile::pathIn(QDir::toNativeSeparators(dir.path()));
    // The refresh above has written the default file, so the removal must succeed before a
    // directory can take its name.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(dir.path()).mkdir(SettingsFile::FileName));
    bool told = false;
    // Both signals set the same flag, as a save that failed may send neither: nothing was stored
    // that a listener could apply.
    connect(&settings, &ProgramSettings::changed, this, [&told] { told = true; });
    connect(&settings, &ProgramSettings::reloadFailed, this, [&told] { told = true; });

    const std::optional<SettingsNotice> notice = settings.save(defaultValues());

    QVERIFY(notice);
    QVERIFY2(notice->error.contains(path), qPrintable(notice->error));
    QVERIFY(!told);
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_MAIN(ProgramSettingsTest)
#include "tst_programsettings.moc"

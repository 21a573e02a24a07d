// The script's name and place without any window: the name from the chosen file, the name as the
// hand-off uses it, and the path it writes to.
#include "core/Script.h"

#include <QTest>

class ScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptNameFromChosenFile_data();
    void scriptNameFromChosenFile();
    void scriptPathAtTarget_data();
    void scriptPathAtTarget();
};

// Table rows stay one case per line.
// clang-format off
void ScriptTest::scriptNameFromChosenFile_data()
{
    QTest::addColumn<QString>("separators");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("directory");

    const QString windows = QStringLiteral("\\:");
    const QString linux = QStringLiteral("/");
    QTest::newRow("win: three-letter extension") << windows << R"(D:\clips\holiday.avi)" << "holiday" << R"(D:\clips\)";
    QTest::newRow("win: four-letter extension keeps the stop") << windows << R"(D:\clips\holiday.mpeg)" << "holiday." << R"(D:\clips\)";
    QTest::newRow("win: two-letter extension cuts the name") << windows << R"(D:\clips\holiday.ts)" << "holida" << R"(D:\clips\)";
    QTest::newRow("win: space stays here") << windows << R"(D:\clips\my film.avi)" << "my film" << R"(D:\clips\)";
    QTest::newRow("win: four characters give nothing") << windows << R"(D:\clips\a.ts)" << "" << R"(D:\clips\)";
    QTest::newRow("win: exactly four characters") << windows << R"(D:\clips\abcd)" << "" << R"(D:\clips\)";
    QTest::newRow("win: drive root keeps its backslash") << windows << R"(D:\movie.avi)" << "movie" << R"(D:\\)";
    QTest::newRow("win: drive-relative name") << windows << R"(D:movie.avi)" << "movie" << R"(D:\)";
    QTest::newRow("win: network share") << windows << R"(\\server\share\clip.avi)" << "clip" << R"(\\server\share\)";
    QTest::newRow("linux: three-letter extension") << linux << "/home/jo/clips/holiday.avi" << "holiday" << "/home/jo/clips/";
    QTest::newRow("linux: four-letter extension") << linux << "/home/jo/clips/holiday.mpeg" << "holiday." << "/home/jo/clips/";
    QTest::newRow("linux: spaces in name and directory") << linux << "/home/jo/my clips/my film.avi" << "my film" << "/home/jo/my clips/";
    QTest::newRow("linux: four characters give nothing") << linux << "/home/jo/a.ts" << "" << "/home/jo/";
    QTest::newRow("linux: root keeps its slash") << linux << "/movie.avi" << "movie" << "//";
    QTest::newRow("linux: colon and backslash are name characters") << linux << R"(/home/jo/C:x/a\b.avi)" << R"(a\b)" << "/home/jo/C:x/";
    QTest::newRow("linux: non-ASCII") << linux << QStringLiteral("/home/jö/Ünïcödé €.avi") << QStringLiteral("Ünïcödé €") << QStringLiteral("/home/jö/");
}
// clang-format on

void ScriptTest::scriptNameFromChosenFile()
{
    QFETCH(QString, separators);
    QFETCH(QString, chosen);
    QFETCH(QString, baseName);
    QFETCH(QString, directory);

    const ScriptName name = scriptNameForVideo(chosen, separators);
    QCOMPARE(name.baseName, baseName);
    QCOMPARE(name.directory, directory);
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::scriptPathAtTarget_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("scriptPath");

    const QString same = QStringLiteral("same as video");
    QTest::newRow("video's directory") << "holiday" << "/home/jo/clips/" << same << "/home/jo/clips/holiday.avs";
    QTest::newRow("every space becomes an underscore") << " my  film " << "/home/jo/my clips/" << same << "/home/jo/my clips/_my__film_.avs";
    QTest::newRow("empty name") << "" << R"(D:\clips\)" << same << R"(D:\clips\.avs)";
    QTest::newRow("drive C") << "holiday" << "/home/jo/clips/" << R"(C:\)" << R"(C:\holiday.avs)";
    QTest::newRow("target without separator runs into the name") << "holiday" << "/home/jo/clips/" << R"(C:\out)" << R"(C:\outholiday.avs)";
    QTest::newRow("empty target") << "holiday" << "/home/jo/clips/" << "" << "holiday.avs";
    QTest::newRow("token in another case is a directory") << "holiday" << "/home/jo/clips/" << "Same as video" << "Same as videoholiday.avs";
}
// clang-format on

void ScriptTest::scriptPathAtTarget()
{
    QFETCH(QString, baseName);
    QFETCH(QString, directory);
    QFETCH(QString, target);
    QFETCH(QString, scriptPath);

    const ScriptName name = scriptNameAtTarget({baseName, directory}, target);
    QCOMPARE(scriptPathFor(name), scriptPath);
    QCOMPARE(name.baseName, QString(baseName).replace(u' ', u'_'));
}

QTEST_GUILESS_MAIN(ScriptTest)
#include "tst_script.moc"

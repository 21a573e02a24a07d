// The settings file format and the settings list, without any window.
#include "SettingsFiles.h"
#include "core/SettingsFile.h"
#include "core/SettingsList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultFileIsExactly198Bytes();
    void parse_data();
    void parse();
    void roundTripKeepsTheText_data();
    void roundTripKeepsTheText();
    void listReadsAndReplacesOnlyExistingLines();
    void completeLinesRewritesHeadersAndCutsToSixteen();
    void failedSaveNamesTheFile_data();
    void failedSaveNamesTheFile();
    void loadFailsOnADirectoryOrMissingFile();
    void fiftyMegabytesLoadInLinearTime();
};

void SettingsFileTest::defaultFileIsExactly198Bytes()
{
    const QByteArray bytes = SettingsFile::serialize(SettingsFile::defaultLines());
    QCOMPARE(bytes, defaultSettingsBytes());
    QCOMPARE(bytes.size(), 198);
}

// Table rows stay one case per line.
// clang-format off
void SettingsFileTest::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("LF CR ends two lines") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("blank lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("spaces and case kept") << QByteArray(" Eng \r\nTRUE\r\n") << QStringList{" Eng ", "TRUE"};
    QTest::newRow("NUL inside a value") << QByteArray("a\0b\r\nc", 6) << QStringList{QString::fromLatin1("a\0b", 3), "c"};
    QTest::newRow("0xFF byte read as Latin-1") << QByteArray("\xff\r\n") << QStringList{QStringLiteral("\u00ff")};
    QTest::newRow("UTF-8 read as UTF-8") << QByteArray("C:\\J\xc3\xb6rg\r\n") << QStringList{QStringLiteral("C:\\J\u00f6rg")};
}
// clang-format on

void SettingsFileTest::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(SettingsFile::parse(bytes), lines);
}

// Table rows stay one case per line.
// clang-format off
void SettingsFileTest::roundTripKeepsTheText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("default") << defaultSettingsBytes() << defaultSettingsBytes();
    QTest::newRow("UTF-8 path") << QByteArray("/home/\xe2\x82\xac/vd.exe\r\n") << QByteArray("/home/\xe2\x82\xac/vd.exe\r\n");
    // Files that are not valid in the system's encoding keep their text, not their bytes.
    QTest::newRow("Latin-1 path") << QByteArray("C:\\J\xf6rg\\VirtualDub.exe\r\n") << QByteArray("C:\\J\xc3\xb6rg\\VirtualDub.exe\r\n");
    QTest::newRow("NUL and 0xFF") << QByteArray("\0\xff\r\n", 4) << QByteArray("\0\xc3\xbf\r\n", 5);
    // Only the value lines written back: Latin-1 text that looks like UTF-8 must stay itself.
    QTest::newRow("byte-order marks stay characters") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n");
    QTest::newRow("Latin-1 that looks like UTF-8") << QByteArray("\xff\r\n\xc3\xb6\r\n") << QByteArray("\xc3\xbf\r\n\xc3\x83\xc2\xb6\r\n");
}
// clang-format on

void SettingsFileTest::roundTripKeepsTheText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, written);
    const QStringList lines = SettingsFile::parse(bytes);
    QCOMPARE(SettingsFile::serialize(lines), written);
    QCOMPARE(SettingsFile::parse(written), lines);
    // What matters after a rewrite: the value line alone still reads as the same text.
    QCOMPARE(SettingsFile::parse(SettingsFile::serialize(lines.mid(1))), lines.mid(1));
}

void SettingsFileTest::listReadsAndReplacesOnlyExistingLines()
{
    SettingsList list(QStringList{"Memo1"});
    QCOMPARE(list.line(0), QStringLiteral("Memo1"));
    QCOMPARE(list.line(13), QString());
    QCOMPARE(list.line(-1), QString());
    list.replaceLine(13, "eng");
    list.replaceLine(-1, "eng");
    QCOMPARE(list.lines(), QStringList{"Memo1"});
    list.replaceLine(0, "x");
    QCOMPARE(list.lines(), QStringList{"x"});
}

void SettingsFileTest::completeLinesRewritesHeadersAndCutsToSixteen()
{
    const QStringList lines =
        SettingsFile::completeLines({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(0), QStringLiteral("[VirtualDub Pfad]"));
    QCOMPARE(lines.at(14), QStringLiteral("[Verzeichnis AVS-Script]"));
    QCOMPARE(lines.at(15), QStringLiteral("h"));
    const QStringList shortValues = SettingsFile::completeLines({"a"});
    QCOMPARE(shortValues.size(), 16);
    QCOMPARE(shortValues.at(3), QString());
}

void SettingsFileTest::failedSaveNamesTheFile_data()
{
    QTest::addColumn<QString>("blocker");
    // A save whose temporary file cannot be made (the directory is missing because its place
    // is taken by a file) or whose target is a directory.
    QTest::newRow("path below a regular file") << QStringLiteral("file");
    QTest::newRow("directory in place of the file") << QStringLiteral("dir");
}

void SettingsFileTest::failedSaveNamesTheFile()
{
    QFETCH(QString, blocker);
    QTemporaryDir dir;
    QString target;
    if (blocker == "file") {
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        target = dir.filePath("plain/Skriptlotse.ini");
    } else {
        QVERIFY(QDir(dir.path()).mkdir("Skriptlotse.ini"));
        target = dir.filePath("Skriptlotse.ini");
    }
    const QString error = SettingsFile::save(target, SettingsFile::defaultLines());
    QVERIFY(error.contains(target));
    QVERIFY(error.startsWith("Cannot create file"));
}

void SettingsFileTest::loadFailsOnADirectoryOrMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(!SettingsFile::load(dir.filePath("missing.ini")));
    QVERIFY(!SettingsFile::load(dir.path()));
    QVERIFY(!SettingsFile::exists(dir.path()));
    QVERIFY(!SettingsFile::exists(dir.filePath("missing.ini")));
}

void SettingsFileTest::fiftyMegabytesLoadInLinearTime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ini");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block = QByteArray("0123456789abcdef\n\r").repeated(1024 * 64);
        while (file.size() < 50 * 1024 * 1024)
            file.write(block);
    }
    QElapsedTimer timer;
    timer.start();
    const std::optional<QStringList> lines = SettingsFile::load(path);
    QVERIFY(lines.has_value());
    QCOMPARE(lines->at(0), QStringLiteral("0123456789abcdef"));
    QCOMPARE(lines->at(1), QString());
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"

// The settings file format and the settings list, without any window.
#include "SettingsFiles.h"
#include "SpecialFiles.h"
#include "ThisSystem.h"
#include "core/SettingsFile.h"
#include "core/SettingsList.h"
#include "settings/SettingsFilePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Pins the settings file's byte format, the edits the settings list allows, and what loading and
// saving do with ordinary files, links, pipes and devices. Qt Test runs the private slots, and one
// ending in _data first fills the table whose rows the slot of the same name then fetches. Parsing
// and round trips work on bytes in memory, while the tests of load and save build real entries in
// a temporary directory of their own. No state passes between tests, so each can run alone. A row
// name starting with "POSIX only" or "Windows only" marks an expectation that holds on one system.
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
    void completeLinesWriteEveryHeaderAndValue();
    void failedSaveNamesTheFile_data();
    void failedSaveNamesTheFile();
    void loadFailsOnADirectoryOrMissingFile();
    void loadTakesOnlyARegularFileUpToTheLimit_data();
    void loadTakesOnlyARegularFileUpToTheLimit();
    void saveWritesInPlaceWhereTheDirectoryTakesNoNewFile();
    void saveNeverReplacesWhatTheLoadRefused_data();
    void saveNeverReplacesWhatTheLoadRefused();
    void settingsFileStaysInTheStartDirectory();
};

void SettingsFileTest::defaultFileIsExactly198Bytes()
{
    const QByteArray bytes = SettingsFile::serialize(SettingsFile::defaultLines());
    QCOMPARE(bytes, defaultSettingsBytes());
    // The number is checked besides the bytes, so a change made to both the serializer and the
    // expected bytes still fails here when it alters the length.
    QCOMPARE(bytes.size(), 198);
}

// Table rows stay one case per line.
// clang-format off
void SettingsFileTest::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // A line end closes a line instead of separating two: "a", CR LF, "b", CR LF gives two lines,
    // with no empty third one after the last end.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    // Only CR followed by LF counts as one end. In the order LF CR the LF closes "a" and the CR
    // closes an empty line, so "b" becomes the third line.
    QTest::newRow("LF CR ends two lines") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // No bytes give no lines at all, while a single CR LF in the next row gives one empty line.
    // The two must stay distinct.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("blank lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("spaces and case kept") << QByteArray(" Eng \r\nTRUE\r\n") << QStringList{" Eng ", "TRUE"};
    // The length 6 is given because a QByteArray built from a plain C string would stop at the
    // NUL. It counts a, NUL, b, CR, LF and c.
    QTest::newRow("NUL inside a value") << QByteArray("a\0b\r\nc", 6) << QStringList{QString::fromLatin1("a\0b", 3), "c"};
    QTest::newRow("0xFF byte read as Latin-1") << QByteArray("\xff\r\n") << QStringList{QStringLiteral("\u00ff")};
    QTest::newRow("POSIX only, the system encoding is UTF-8: UTF-8 read as UTF-8") << QByteArray("C:\\J\xc3\xb6rg\r\n") << QStringList{QStringLiteral("C:\\J\u00f6rg")};
    // The encoding is chosen line by line. E4 followed by "t" is not valid UTF-8, so the header
    // falls back to Latin-1, while C3 B6 in the second line still reads as one ö.
    QTest::newRow("POSIX only, the system encoding is UTF-8: an odd byte changes only its own line") << QByteArray("[P\xe4th]\r\n/home/j\xc3\xb6rg/vd.exe\r\n") << QStringList{QStringLiteral("[P\u00e4th]"), QStringLiteral("/home/j\u00f6rg/vd.exe")};
    // C3 B6 would be one character if the bytes stood together. The line end between them is found
    // first, so each byte is decoded alone and becomes a character of its own.
    QTest::newRow("a line cut inside a character") << QByteArray("\xc3\r\n\xb6\r\n") << QStringList{QStringLiteral("\u00c3"), QStringLiteral("\u00b6")};
    QTest::newRow("Windows only, the ANSI code page, Western 1252: UTF-8 read as its bytes") << QByteArray("C:\\J\xc3\xb6rg\r\n") << QStringList{QStringLiteral("C:\\J\u00c3\u00b6rg")};
    // Byte 80 tells the two single-byte encodings apart: it is the euro sign in code page 1252 but
    // a control character in Latin-1.
    QTest::newRow("Windows only, the ANSI code page, Western 1252: euro sign") << QByteArray("\x80\r\n") << QStringList{QStringLiteral("\u20ac")};
    QTest::newRow("8-bit letter read as Latin-1 or code page 1252") << QByteArray("C:\\J\xf6rg\r\n") << QStringList{QStringLiteral("C:\\J\u00f6rg")};
    // Only the 16 lines of the format are read: what follows them neither shows nor changes how
    // the 16 are read.
    QTest::newRow("17 lines: the 17th is not read") << QByteArray("x\r\n").repeated(16) + "y\r\n" << QStringList(16, "x");
    QTest::newRow("16 lines, their last without end") << QByteArray("x\r\n").repeated(15) + "y" << QStringList(15, "x") + QStringList{"y"};
    QTest::newRow("16th line ended by CR LF, then LF") << QByteArray("x\n").repeated(15) + "y\r\n\n" << QStringList(15, "x") + QStringList{"y"};
    QTest::newRow("POSIX only, the system encoding is UTF-8: an odd 17th line leaves UTF-8 as UTF-8") << QByteArray("J\xc3\xb6rg\r\n").repeated(16) + "\xff\r\n" << QStringList(16, QStringLiteral("J\u00f6rg"));
    QTest::newRow("odd bytes after line 16 go unread") << QByteArray("\xff\r\n").repeated(16) + QByteArray(1000, '\xff') << QStringList(16, QStringLiteral("\u00ff"));
    // ED A0 80 follows the UTF-8 bit pattern for U+D800, but surrogates are not allowed in UTF-8.
    // The line is therefore invalid and gives three Latin-1 characters.
    QTest::newRow("POSIX only, the system encoding is UTF-8: a surrogate's bytes read as Latin-1") << QByteArray("\xed\xa0\x80\r\n") << QStringList{QStringLiteral("\u00ed\u00a0\u0080")};
    // C0 AF is a two-byte spelling of "/", which UTF-8 permits only as the single byte 2F. Reading
    // it as a slash would let two different byte sequences mean the same path.
    QTest::newRow("POSIX only, the system encoding is UTF-8: an overlong slash read as Latin-1") << QByteArray("\xc0\xaf\r\n") << QStringList{QStringLiteral("\u00c0\u00af")};
    // F4 8F BF BF is U+10FFFF, the upper end of Unicode, so a range check that is one too strict
    // fails here. In a QString the character takes two UTF-16 units.
    QTest::newRow("POSIX only, the system encoding is UTF-8: the last code point is UTF-8") << QByteArray("\xf4\x8f\xbf\xbf\r\n") << QStringList{QString::fromUcs4(U"\U0010ffff")};
    // EF BB BF decodes to U+FEFF and has to stay in the text. A decoder that strips byte-order
    // marks would lose it, since each line is decoded separately and the mark stands at the start
    // of one.
    QTest::newRow("POSIX only, the system encoding is UTF-8: a byte-order mark in front of a later line") << QByteArray("\xff\r\n\xef\xbb\xbfx\r\n") << QStringList{QStringLiteral("\u00ff"), QStringLiteral("\ufeffx")};
}
// clang-format on

void SettingsFileTest::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    QCOMPARE(SettingsFile::parse(bytes), lines);
}

// Table rows stay one case per line.
// clang-format off
void SettingsFileTest::roundTripKeepsTheText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The bytes expected after parsing and serializing once. They differ from the input where the
    // input was not valid in the system's encoding.
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("default") << defaultSettingsBytes() << defaultSettingsBytes();
    QTest::newRow("UTF-8 path") << QByteArray("/home/\xe2\x82\xac/vd.exe\r\n") << QByteArray("/home/\xe2\x82\xac/vd.exe\r\n");
    // Files that are not valid in the system's encoding keep their text, not their bytes.
    QTest::newRow("POSIX only, the system encoding is UTF-8: Latin-1 path") << QByteArray("C:\\J\xf6rg\\VirtualDub.exe\r\n") << QByteArray("C:\\J\xc3\xb6rg\\VirtualDub.exe\r\n");
    // FF alone is invalid UTF-8, so it is read as ÿ and written as C3 BF, which makes four bytes
    // into five. Both lengths are explicit because the data starts with a NUL.
    QTest::newRow("POSIX only, the system encoding is UTF-8: NUL and 0xFF") << QByteArray("\0\xff\r\n", 4) << QByteArray("\0\xc3\xbf\r\n", 5);
    QTest::newRow("Windows only, code page 1252 holds every byte: Latin-1 path") << QByteArray("C:\\J\xf6rg\\VirtualDub.exe\r\n") << QByteArray("C:\\J\xf6rg\\VirtualDub.exe\r\n");
    QTest::newRow("Windows only, code page 1252 holds every byte: NUL and 0xFF") << QByteArray("\0\xff\r\n", 4) << QByteArray("\0\xff\r\n", 4);
    // This row runs on every system, for different reasons: UTF-8 reads two U+FEFF characters and
    // code page 1252 reads six single-byte ones. Both must write the same bytes back.
    QTest::newRow("byte-order marks stay characters") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n");
    // A valid UTF-8 value beside an odd byte keeps its bytes and is not encoded twice.
    QTest::newRow("POSIX only, the system encoding is UTF-8: UTF-8 beside an odd byte") << QByteArray("\xff\r\n\xc3\xb6\r\n") << QByteArray("\xc3\xbf\r\n\xc3\xb6\r\n");
    // Code page 1252 assigns no printable character to 81, 8D and 9D. They still have to come back
    // as the same bytes and not as a replacement such as "?".
    QTest::newRow("Windows only, code page 1252 holds every byte: euro sign and C1 bytes") << QByteArray("\x80\x81\x8d\x9d\r\n") << QByteArray("\x80\x81\x8d\x9d\r\n");
}
// clang-format on

void SettingsFileTest::roundTripKeepsTheText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, written);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    const QStringList lines = SettingsFile::parse(bytes);
    QCOMPARE(SettingsFile::serialize(lines), written);
    // The first save may change bytes, for example F6 into C3 B6, but reading the result must give
    // the same text. Otherwise a value would drift with each further save.
    QCOMPARE(SettingsFile::parse(written), lines);
    // What matters after a rewrite: the value line alone still reads as the same text.
    QCOMPARE(SettingsFile::parse(SettingsFile::serialize(lines.mid(1))), lines.mid(1));
}

void SettingsFileTest::listReadsAndReplacesOnlyExistingLines()
{
    // A file cut short after its first value: the settings past its end read as empty, and
    // writing one there changes nothing.
    SettingsList list(QStringList{"[VirtualDub Pfad]", "vd"});
    QCOMPARE(list.value(Setting::VirtualDubPath), QStringLiteral("vd"));
    QCOMPARE(list.value(Setting::AviSynthCheck), QString());
    QCOMPARE(list.value(Setting::Language), QString());
    list.setValue(Setting::Language, "eng");
    // The expected list is in parentheses because the preprocessor does not treat braces as
    // grouping, and the comma inside them would split the macro's arguments.
    QCOMPARE(SettingsListProbe::lines(list), (QStringList{"[VirtualDub Pfad]", "vd"}));
    list.setValue(Setting::VirtualDubPath, "x");
    QCOMPARE(SettingsListProbe::lines(list), (QStringList{"[VirtualDub Pfad]", "x"}));
    QVERIFY(list.holds(Setting::VirtualDubPath, "x"));
    // The comparison is exact, so a change of case alone counts as a different value.
    QVERIFY(!list.holds(Setting::VirtualDubPath, "X"));
    // Each setting's value stands on the line below its header.
    const QStringList defaults = SettingsFile::defaultLines();
    for (const SettingRow &row : SettingsTable) {
        // valueLine() is a zero-based index into the lines. For the VirtualDub path it is 1, which
        // puts the header at index 0. A value index of 0 would make this look up index -1.
        QCOMPARE(defaults.at(valueLine(row.setting) - 1), QLatin1String(row.header));
        QCOMPARE(SettingsList(defaults).value(row.setting), QLatin1String(row.defaultValue));
    }
}

void SettingsFileTest::completeLinesWriteEveryHeaderAndValue()
{
    // The first, a middle and the last setting are given, so a pair that is missing or shifted
    // shows up. Headers stand at even indexes and values at odd ones: the frame rate's header is
    // at 6 and its value at 7.
    const QStringList lines = SettingsFile::completeLines(
        {{Setting::VirtualDubPath, "a"}, {Setting::FrameRate, "d"}, {Setting::ScriptTarget, "h"}});
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(0), QStringLiteral("[VirtualDub Pfad]"));
    QCOMPARE(lines.at(1), QStringLiteral("a"));
    QCOMPARE(lines.at(6), QStringLiteral("[fps Parameter]"));
    QCOMPARE(lines.at(7), QStringLiteral("d"));
    QCOMPARE(lines.at(14), QStringLiteral("[Verzeichnis AVS-Script]"));
    QCOMPARE(lines.at(15), QStringLiteral("h"));
    // A setting without a value gets an empty line, not none.
    QCOMPARE(lines.at(3), QString());
    // Without a single value the result is still eight header and value pairs, so the positions
    // that valueLine() counts on exist.
    QCOMPARE(SettingsFile::completeLines({}).size(), 16);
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
        // "plain" is a regular file, so no directory can be made or entered under that name, and
        // neither the target nor a temporary file beside it can be created.
        target = dir.filePath("plain/Skriptlotse.ini");
    } else {
        QVERIFY(QDir(dir.path()).mkdir("Skriptlotse.ini"));
        target = dir.filePath("Skriptlotse.ini");
    }
    const QString error = SettingsFile::save(target, SettingsFile::defaultLines());
    // save() reports failure through the returned text, which is empty on success. The full path
    // must be in it so that the user can tell which file was meant.
    QVERIFY(error.contains(target));
    QVERIFY(error.startsWith("Cannot create file"));
}

void SettingsFileTest::loadFailsOnADirectoryOrMissingFile()
{
    QTemporaryDir dir;
    // The ! asks whether the optional holds a value, not whether the list is empty. A loaded file
    // without lines would count as loaded.
    QVERIFY(!SettingsFile::load(dir.filePath("missing.ini")));
    QVERIFY(!SettingsFile::load(dir.path()));
    // A directory does have an entry at this path, yet exists() answers no, in agreement with
    // load().
    QVERIFY(!SettingsFile::exists(dir.path()));
    QVERIFY(!SettingsFile::exists(dir.filePath("missing.ini")));
}

namespace {

// The file is opened without text mode, so CR LF reaches the disk unchanged on Windows too, and it
// is closed on return, before the caller reads it. A failed check leaves only this helper: the
// test is marked as failed but its caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Table rows stay one case per line.
// clang-format off
void SettingsFileTest::loadTakesOnlyARegularFileUpToTheLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");

    // Nothing here may hang or read endlessly: a FIFO has no writer, /dev/zero no end.
    QTest::newRow("POSIX only, Windows has no FIFOs in its file system: FIFO") << "fifo" << false;
    QTest::newRow("POSIX only, Windows has no device files: link to an endless device") << "device" << false;
    QTest::newRow("POSIX only, Windows has no device files: link to an empty device") << "null device" << false;
    QTest::newRow("POSIX only, Qt links are shortcut files on Windows: link to a directory") << "directory link" << false;
    QTest::newRow("POSIX only, Qt links are shortcut files on Windows: dangling link") << "dangling" << false;
    QTest::newRow("one byte over the limit") << "over" << false;
    QTest::newRow("POSIX only, Qt links are shortcut files on Windows: link to a regular file") << "file link" << true;
    QTest::newRow("exactly at the limit") << "limit" << true;
    QTest::newRow("POSIX only, Windows has no /proc: file that reports no size") << "no size" << true;
}
// clang-format on

void SettingsFileTest::loadTakesOnlyARegularFileUpToTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(bool, loads);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    const QString path = dir.filePath("Skriptlotse.ini");
    QByteArray content = "a\r\nb\r\n";
    if (kind == "fifo") {
        // execute() returns a negative number when the program cannot be started, so a missing
        // mkfifo skips the row just as a failing one does.
        if (QProcess::execute("mkfifo", {path}) != 0)
            QSKIP("no mkfifo here");
    } else if (kind == "device") {
        if (!QFileInfo::exists("/dev/zero"))
            QSKIP("no /dev/zero here");
        // QFile::link() takes the existing target first and the name of the new link second.
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "null device") {
        if (!QFileInfo::exists("/dev/null"))
            QSKIP("no /dev/null here");
        QVERIFY(QFile::link("/dev/null", path));
    } else if (kind == "directory link") {
        QVERIFY(QFile::link(dir.path(), path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(dir.filePath("gone"), path));
    } else if (kind == "no size") {
        // Files under /proc say they are empty and still have content.
        if (QFileInfo("/proc/self/status").size() != 0)
            QSKIP("no /proc here");
        QVERIFY(QFile::link("/proc/self/status", path));
        // The status text can differ between two reads, so there is nothing fixed to compare with.
        // The empty content tells the end of the test to check only that some lines arrived.
        content.clear();
    } else if (kind == "file link") {
        writeFile(dir.filePath("real.ini"), content);
        QVERIFY(QFile::link(dir.filePath("real.ini"), path));
    } else {
        // The limit itself still loads and one byte more does not. The content is one long line
        // without an end.
        content = QByteArray(SettingsFile::MaximumSize + (kind == "over" ? 1 : 0), 'x');
        writeFile(path, content);
    }

    const std::optional<QStringList> lines = SettingsFile::load(path);
    // This must come before the list is read: a failed comparison leaves the test, so the lines
    // below never dereference an empty optional.
    QCOMPARE(lines.has_value(), loads);
    if (loads && content.isEmpty())
        QVERIFY(!lines->isEmpty());
    else if (loads)
        QCOMPARE(*lines, SettingsFile::parse(content));
}

void SettingsFileTest::saveWritesInPlaceWhereTheDirectoryTakesNoNewFile()
{
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        QSKIP("a directory's permissions do not keep new files out on Windows");
    QTemporaryDir dir;
    // Root writes into any directory; as root the save runs as another user, who may write the
    // file but not create one in its directory.
    const bool root = QFileInfo(dir.path()).ownerId() == 0;
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (root && setpriv.isEmpty())
        QSKIP("needs setpriv to save as another user");

    // The program is copied into the temporary directory, whose permissions are set below, so the
    // other user does not need access to the place where the original stands in order to start it.
    const QString program = dir.filePath("save_settings");
    QVERIFY(QFile::copy(SAVE_SETTINGS_PROGRAM, program));
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    const QString target = locked + "/Skriptlotse.ini";
    writeFile(target, "old\r\n");

    using P = QFileDevice;
    const auto readable =
        P::ReadOwner | P::ReadGroup | P::ReadOther | P::ExeOwner | P::ExeGroup | P::ExeOther;
    // QTemporaryDir makes its directory accessible to the owner alone. Without read and execute
    // permission for others, the other user could reach neither the program nor the target.
    QVERIFY(QFile::setPermissions(dir.path(), readable | P::WriteOwner));
    QVERIFY(QFile::setPermissions(program, readable | P::WriteOwner));
    QVERIFY(QFile::setPermissions(target, P::ReadOwner | P::WriteOwner | P::ReadGroup
                                              | P::WriteGroup | P::ReadOther | P::WriteOther));
    // The directory is locked last, after the target exists, because from here on an ordinary user
    // can create nothing in it. The target itself stays writable for everyone, which leaves
    // writing in place as the way to save.
    QVERIFY(QFile::setPermissions(locked, readable));
    // Gives the owner write permission back, without which the temporary directory could not
    // delete the file inside. The guard also runs when a check leaves the test early, and since it
    // is declared after the directory object, it runs before that object's cleanup.
    const auto unlock =
        qScopeGuard([&] { QFile::setPermissions(locked, readable | P::WriteOwner); });

    QProcess save;
    // Both user and group are changed and the extra groups dropped, so that only the permissions
    // for others apply. A group kept from root could change what the test measures.
    if (root)
        save.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", program, target});
    else
        save.start(program, {target});
    QVERIFY(save.waitForFinished());
    // The exit code means something only after a normal exit, so a crash is checked for
    // separately.
    QVERIFY2(save.exitStatus() == QProcess::NormalExit && save.exitCode() == 0,
             save.readAllStandardError().constData());

    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), defaultSettingsBytes());
    // Hidden files are listed as well, so a temporary file left beside the target would be
    // noticed.
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"Skriptlotse.ini"});
}

// Table rows stay one case per line.
// clang-format off
void SettingsFileTest::saveNeverReplacesWhatTheLoadRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");

    // None of these may hang: a FIFO has no reader.
    QTest::newRow("POSIX only, Windows has no FIFOs in its file system: FIFO") << "fifo" << false;
    QTest::newRow("POSIX only, Windows has no FIFOs in its file system: link to a FIFO") << "fifo link" << false;
    QTest::newRow("POSIX only, Windows has no device files: link to a device") << "device" << false;
    QTest::newRow("POSIX only, Qt links are shortcut files on Windows: dangling link") << "dangling" << false;
    QTest::newRow("one byte over the limit") << "over" << false;
    QTest::newRow("a directory") << "directory" << false;
    QTest::newRow("exactly at the limit") << "limit" << true;
    QTest::newRow("POSIX only, Qt links are shortcut files on Windows: link to a regular file: the link stays") << "file link" << true;
}
// clang-format on

void SettingsFileTest::saveNeverReplacesWhatTheLoadRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    const QString path = dir.filePath("Skriptlotse.ini");
    const QString real = dir.filePath("real.ini");
    const QString pipe = dir.filePath("pipe");
    // Written for every row: it is the target in the "file link" row and a bystander in the
    // refused ones, where its content must survive.
    writeFile(real, "a\r\nb\r\n");
    if (!onWindows())
        QVERIFY(makePipe(pipe));
    if (kind == "fifo")
        QVERIFY(makePipe(path));
    else if (kind == "fifo link")
        QVERIFY(QFile::link(pipe, path));
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/null", path));
    else if (kind == "dangling")
        QVERIFY(QFile::link(dir.filePath("gone"), path));
    else if (kind == "directory")
        QVERIFY(QDir(dir.path()).mkdir("Skriptlotse.ini"));
    else if (kind == "file link")
        QVERIFY(QFile::link(real, path));
    else
        writeFile(path, QByteArray(SettingsFile::MaximumSize + (kind == "over" ? 1 : 0), 'x'));
    const QFileInfo before(path);
    // The size is taken now, before the save can change it. Pipes, devices, directories and
    // dangling links get -1, so they compare equal later without a meaningful size.
    const qint64 sizeBefore = before.isFile() ? before.size() : -1;
    // QDir::System is needed for pipes, devices and broken links to be listed on Unix. Without it
    // the entries this test is about would be missing from both lists.
    const QStringList entriesBefore =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QString error = SettingsFile::save(path, SettingsFile::defaultLines());

    if (saved) {
        QCOMPARE(error, QString());
        // For a link, the file it points to is read, which shows that the save went through the
        // link instead of putting a new file in its place.
        QFile file(kind == "file link" ? real : path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), defaultSettingsBytes());
        QCOMPARE(QFileInfo(path).isSymLink(), kind == "file link");
        return;
    }
    // The whole message is compared, including the reason, so a save that failed for some other
    // cause does not pass as a refusal.
    QCOMPARE(error, "Cannot create file \"" + path + "\". " + SettingsFile::RefusedFileReason);
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
    QCOMPARE(after.isFile() ? after.size() : -1, sizeBefore);
    // The same names as before means that the refused save removed nothing and left no temporary
    // file behind.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             entriesBefore);
    QFile untouched(real);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), QByteArray("a\r\nb\r\n"));
}

void SettingsFileTest::settingsFileStaysInTheStartDirectory()
{
    // Native separators make the expected path right on each system. On Linux it is
    // /home/jo/videos/Skriptlotse.ini, and on Windows the same with backslashes.
    const QString start = QDir::toNativeSeparators(QStringLiteral("/home/jo/videos"));
    QCOMPARE(SettingsFile::pathIn(start), start + QDir::separator() + "Skriptlotse.ini");
    // A start directory that has been deleted reads as none; the file must not go to the root.
    QCOMPARE(SettingsFile::pathIn(QString()), QString());
}

// This main function creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"

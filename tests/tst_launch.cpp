// The real desktop's part of the hand-off: path forms, the system directory, and starting a
// program for real. A stand-in records how it was started: directly (on Windows through the
// shell), and on POSIX as a ".exe" through a stand-in wine placed first on PATH.
#include "HandoffFixture.h"
#include "platform/QtPlatform.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString RecordVariable = QStringLiteral("SCRIPTLOTSE_RECORD");

// The stand-in, built beside this test.
QString standIn()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/'
                                    + QStringLiteral(RECORDING_PROGRAM_NAME));
}

// What the stand-in recorded: its working directory, then its argument vector; on Windows also
// its command line as the shell built it.
struct Record
{
    QString workingDirectory;
    QStringList arguments;
    QString commandLine;
};

// The record is a run of pieces that each end in a NUL. "/start", "wine" and "/x.exe" split into
// those three and an empty piece after the last NUL. That one is dropped, the first becomes the
// working directory and the rest are the arguments. Only one empty piece is dropped, so an empty
// last argument would still be seen.
Record readRecord(const QString &path)
{
    QStringList parts = QString::fromLocal8Bit(fileBytes(path)).split(QChar(0));
    if (!parts.isEmpty() && parts.constLast().isEmpty())
        parts.removeLast();
    Record record;
    // An empty record splits into a single empty piece, which was just removed. takeFirst() must
    // not be called on the empty list that is left.
    if (!parts.isEmpty())
        record.workingDirectory = parts.takeFirst();
    record.arguments = parts;
    // The command line has a file of its own beside the record and is read as UTF-8, whereas the
    // record is in the local 8-bit encoding.
    record.commandLine = QString::fromUtf8(fileBytes(path + QStringLiteral(".commandline")));
    return record;
}

// Starts programs for real and records the boxes like the recording platform.
class RealStartPlatform : public RecordingPlatform
{
public:
    QString startProgram(const QString &program, const QString &argument,
                         const QString &workingDirectory) override
    {
        // The calls name their class, so they run that class's version instead of coming back to
        // this override. The recorder's answer is dropped; the caller gets the result of the real
        // start.
        RecordingPlatform::startProgram(program, argument, workingDirectory);
        return System::startProgram(program, argument, workingDirectory);
    }
};

} // namespace

class LaunchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowsForm_data();
    void windowsForm();
    void windowsFormInAPrefixWineHasNotMade();
    void nativeForm_data();
    void nativeForm();
    void windowsReadsTheSameFile_data();
    void windowsReadsTheSameFile();
    void noDriveReachesAPath();
    void textInACodePageAsWindowsReadsIt_data();
    void textInACodePageAsWindowsReadsIt();
    void wineGetsALocaleThatKeepsTheScriptPathWhole_data();
    void wineGetsALocaleThatKeepsTheScriptPathWhole();
    void systemDirectoryIsThePrefixSystem32();
    void systemDirectoryIsWindowsOwn();
    void systemDirectoryInAnyLetterCase();
    void startsForReal_data();
    void startsForReal();
    void failedStartsAreReported_data();
    void failedStartsAreReported();
    void handOffStartsTheStandInForReal_data();
    void handOffStartsTheStandInForReal();

private:
    // Holds everything the tests share: the prefix, the media folder, the bin folder and the
    // further prefixes that single tests add beside them. It is deleted together with the test
    // object.
    QTemporaryDir m_dir;
    // The folder's name has a space in it, so every path below the prefix also checks that spaces
    // survive.
    QString m_prefix;
    QString m_bin; // holds the stand-in wine
    // PATH as it was at the start. init() builds on this copy and not on the current value, so the
    // variable doesn't grow from test to test.
    QByteArray m_path;
};

void LaunchTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.filePath(QStringLiteral("wine prefix"));
    // Every {prefix} in the tables stands for this folder and expects it to be the prefix in use.
    useWinePrefix(m_prefix);
    // These names serve the letter-case rows of windowsReadsTheSameFile_data(). "Both" and "both"
    // are two folders on a case-sensitive file system, and the Greek, Turkish and digraph names
    // have letters whose upper and lower case don't pair up simply. Renaming one changes the
    // outcome of its rows.
    for (const char *folder :
         {"drive_c/users/Public", "drive_c/Both", "drive_c/both", "drive_c/ΛΟΓΟΣ", "drive_c/DIŞ",
          "drive_c/İzmir", "drive_c/Café", "drive_c/kelvin", "drive_c/Sun", "drive_c/ǅ",
          "drive_c/Ǉ", "drive_c/progra~1"})
        QVERIFY(QDir().mkpath(m_prefix + QStringLiteral("/") + QString::fromUtf8(folder)));
    // This name ends in a final sigma, for the row that asks for the file in capitals.
    createFile(m_prefix + QStringLiteral("/drive_c/Both/οδος.avs"), "script");
    // Going up from this link by name leads to drive_c, going up from its target leads to users.
    // The nativeForm() row with C:\link\.. tells the two apart.
    QVERIFY(
        QFile::link(QStringLiteral("users/Public"), m_prefix + QStringLiteral("/drive_c/link")));
    // A plain file, for the windowsForm() row whose path goes on below it as if it were a folder.
    createFile(m_prefix + QStringLiteral("/drive_c/notes.txt"), "notes");
    // A drive of its own for a folder outside the prefix, as for a second disk.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("media/clips"))));
    // QFile::link() makes no folders, so dosdevices has to be there by now. With this link the
    // media folder can be reached both as drive D and, through the root, as drive Z.
    if (!onWindows())
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("media")),
                            m_prefix + QStringLiteral("/dosdevices/d:")));
    m_bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_bin));
    m_path = qgetenv("PATH");
    if (!onWindows())
        QVERIFY(QFile::link(standIn(), m_bin + QStringLiteral("/wine")));
}

void LaunchTest::init()
{
    if (!onWindows())
        qputenv("PATH", QFile::encodeName(m_bin) + ':' + m_path);
    qunsetenv(RecordVariable.toLatin1());
}

// Qt Test calls this after every row, failed ones too. That also undoes the PATH without wine
// which failedStartsAreReported() sets.
void LaunchTest::cleanup()
{
    qputenv("PATH", m_path);
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::windowsForm_data()
{
    QTest::addColumn<QString>("path"); // {prefix} the prefix in use
    QTest::addColumn<QString>("windows");

    QTest::newRow("POSIX only, Wine puts native paths on drives: native absolute, drive Z") << "/home/jo/my clips/a.avs" << R"(Z:\home\jo\my clips\a.avs)";
    QTest::newRow("POSIX only, Wine puts native paths on drives: root") << "/" << R"(Z:\)";
    QTest::newRow("POSIX only, Wine puts native paths on drives: under drive_c, drive C") << "{prefix}/drive_c/scripts/a.avs" << R"(C:\scripts\a.avs)";
    QTest::newRow("POSIX only, Wine puts native paths on drives: drive_c itself") << "{prefix}/drive_c" << R"(C:\)";
    // "drive_cx" begins with the same letters as "drive_c" but is another folder, so a match has
    // to end at a separator. The expected text is turned into its backslash form in windowsForm().
    QTest::newRow("POSIX only, Wine puts native paths on drives: beside drive_c is not on C") << "{prefix}/drive_cx/a.avs" << "Z:{prefix}/drive_cx/a.avs";
    // Drive Z reaches this file as well, through the root. Drive D wins because its target covers
    // more of the path.
    QTest::newRow("POSIX only, Wine puts native paths on drives: on the drive that reaches it, the longest match") << "{media}/clips/a.avs" << R"(D:\clips\a.avs)";
    // The path runs through the link in dosdevices. It has to be resolved to the media folder
    // before the drives are compared with it.
    QTest::newRow("POSIX only, Wine puts native paths on drives: a folder reached through a link") << "{prefix}/dosdevices/d:/clips/a.avs" << R"(D:\clips\a.avs)";
    // notes.txt is a file, so nothing can exist below it. The path still gets its drive from the
    // nearest folder above, not the Z: of the root.
    QTest::newRow("POSIX only, Wine puts native paths on drives: below a file, on the drive above it") << "{prefix}/drive_c/notes.txt/a.avs" << R"(C:\notes.txt\a.avs)";
    QTest::newRow("drive path stays") << R"(C:\scripts\a.avs)" << R"(C:\scripts\a.avs)";
    QTest::newRow("POSIX only, drive paths go to Wine as they are: drive path with slashes stays") << "d:/a.avs" << "d:/a.avs";
    QTest::newRow("Windows only, Windows paths take backslashes: drive path with slashes") << "d:/clips/a.avs" << R"(d:\clips\a.avs)";
    QTest::newRow("Windows only, Windows paths take backslashes: drive root") << "D:/" << R"(D:\)";
    QTest::newRow("Windows only, Windows paths take backslashes: network share") << "//server/share/a.avs" << R"(\\server\share\a.avs)";
    QTest::newRow("network share stays") << R"(\\server\share\a.avs)" << R"(\\server\share\a.avs)";
    // A relative path gets no drive; only its separators change.
    QTest::newRow("relative") << "sub/a.avs" << R"(sub\a.avs)";
}
// clang-format on

void LaunchTest::windowsForm()
{
    QFETCH(QString, path);
    QFETCH(QString, windows);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    path.replace("{prefix}", m_prefix).replace("{media}", m_dir.filePath(QStringLiteral("media")));
    // For the drive_cx row, mid(2) takes off "Z:", the prefix is filled in, and zDrivePath() makes
    // the full drive Z form of the native path that results.
    if (windows.contains("{prefix}"))
        windows = zDrivePath(windows.mid(2).replace("{prefix}", m_prefix));
    QCOMPARE(windowsFormPath(path), windows);
}

// Until Wine first runs in a prefix, it has no dosdevices: Wine will make C: for drive_c and Z: for
// the root, and the script's path takes those.
void LaunchTest::windowsFormInAPrefixWineHasNotMade()
{
    if (onWindows())
        QSKIP("Wine prefixes are a POSIX matter");
    QTemporaryDir fresh;
    QVERIFY(QDir().mkpath(fresh.filePath(QStringLiteral("drive_c/scripts"))));
    qputenv("WINEPREFIX", QFile::encodeName(fresh.path()));
    // A failing QCOMPARE returns from the function at once, so only a guard brings the shared
    // prefix back in every case. It is declared after the temporary folder and so runs before that
    // folder is deleted.
    const auto back = qScopeGuard([this] { qputenv("WINEPREFIX", QFile::encodeName(m_prefix)); });

    QCOMPARE(windowsFormPath(fresh.filePath(QStringLiteral("drive_c/scripts/a.avs"))),
             QStringLiteral(R"(C:\scripts\a.avs)"));
    QCOMPARE(windowsFormPath(QStringLiteral("/home/jo/a.avs")),
             QStringLiteral(R"(Z:\home\jo\a.avs)"));
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::nativeForm_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("native"); // {prefix} the prefix in use

    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: drive path") << R"(C:\scripts\a.avs)" << "{prefix}/dosdevices/c:/scripts/a.avs";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: lower-case drive, slashes") << "d:/a.avs" << "{prefix}/dosdevices/d:/a.avs";
    // The drive alone is mapped without a separator being added.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: drive alone") << "C:" << "{prefix}/dosdevices/c:";
    QTest::newRow("Windows only, drive paths are native: drive path stays") << R"(C:\scripts\a.avs)" << R"(C:\scripts\a.avs)";
    QTest::newRow("Windows only, drive paths are native: drive root stays") << R"(D:\)" << R"(D:\)";
    QTest::newRow("network share stays") << R"(\\server\share\a.avs)" << R"(\\server\share\a.avs)";
    QTest::newRow("native stays") << "/home/jo/a.avs" << "/home/jo/a.avs";
    QTest::newRow("relative stays") << "a.avs" << "a.avs";
    // Without a separator the name is not taken from the drive's root, so it isn't mapped into
    // dosdevices and stays as it is.
    QTest::newRow("no drive without separator") << "C:a.avs" << "C:a.avs";
    // The folders are found on disk in lower case and take that spelling. AviSynth.dll isn't
    // there, so its name stays as given.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: Windows' letter case") << R"(C:\Windows\System32\AviSynth.dll)" << "{prefix}/dosdevices/c:/windows/system32/AviSynth.dll";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: capitals, forward slashes") << "c:/USERS/PUBLIC/a.avs" << "{prefix}/dosdevices/c:/users/Public/a.avs";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: both letter cases there: the exact one") << R"(C:\Both\a.avs)" << "{prefix}/dosdevices/c:/Both/a.avs";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: both letter cases there: the other exact one") << R"(C:\both\a.avs)" << "{prefix}/dosdevices/c:/both/a.avs";
    // "Users" is found as "users". "Gone" is not there, and from then on nothing is looked up:
    // "Public" is kept as written.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: a missing folder and what follows as given") << R"(C:\Users\Gone\Public)" << "{prefix}/dosdevices/c:/users/Gone/Public";
    // The path is worked out by name: "jo" is dropped together with the dot-dot after it, though
    // no such folder exists, and "users" and "Public" remain.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: dot-dot takes back a name") << R"(C:\users\jo\..\Public\a.avs)" << "{prefix}/dosdevices/c:/users/Public/a.avs";
    // Both dot-dots are used up at the root of the drive. They must not climb out of it into
    // dosdevices.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: dot-dot stops at the root") << R"(C:\..\..\tmp\x\a.avs)" << "{prefix}/dosdevices/c:/tmp/x/a.avs";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: dot and doubled separators drop out") << R"(C:\.\users\\Public\.\a.avs)" << "{prefix}/dosdevices/c:/users/Public/a.avs";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: through a link by name, not up from its target") << R"(C:\link\..\a.avs)" << "{prefix}/dosdevices/c:/a.avs";
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: trailing separator kept") << R"(C:\USERS\)" << "{prefix}/dosdevices/c:/users/";
    QTest::newRow("native path with dot-dot stays") << "/home/jo/../a.avs" << "/home/jo/../a.avs";
    // The line ends in the middle and at the end both have to survive. A pattern that stops at a
    // line end, or ignores the last one, would fail here.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: a line end is part of a name") << "C:\\users\\a\nb.avs\n" << "{prefix}/dosdevices/c:/users/a\nb.avs\n";
}
// clang-format on

// Table rows stay one case per line.
// clang-format off
void LaunchTest::windowsReadsTheSameFile_data()
{
    QTest::addColumn<QString>("path");
    // True when the Windows form of the path leads to the very file that the path names on this
    // system.
    QTest::addColumn<bool>("same");

    QTest::newRow("native absolute") << "/home/jo/clips/a.avs" << true;
    QTest::newRow("native with spaces and dots in names") << "/home/jo/my clips/a..avs" << true;
    QTest::newRow("native with a dot") << "/home/jo/./a.avs" << true;
    QTest::newRow("relative") << "a.avs" << true;
    QTest::newRow("relative below") << "scripts/a.avs" << true;
    QTest::newRow("drive path") << R"(C:\scripts\a.avs)" << true;
    // A drive path goes by Windows' rules on both sides, so its dot-dot is harmless. In a native
    // path, POSIX follows links before it goes up while Windows goes up by name, so the two may
    // end at different files.
    QTest::newRow("drive path with dot-dot: read the same way") << R"(C:\..\a.avs)" << true;
    QTest::newRow("drive path, forward slashes") << "d:/a.avs" << true;
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: native with dot-dot") << "/home/jo/clips/../a.avs" << false;
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: relative with dot-dot") << "../a.avs" << false;
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: relative with a backslash") << R"(scripts\a.avs)" << false;
    // On POSIX a backslash is an ordinary character in a name, but Windows would take "a" for a
    // folder.
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: native with a backslash in a name") << R"(/home/jo/a\b.avs)" << false;
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: a drive without separator") << "C:a.avs" << false;
    // Windows drops dots and spaces at the end of a name and reads names such as nul or COM1 as
    // devices, even with an extension. On POSIX all of these are ordinary names, so the answer has
    // to be false.
    QTest::newRow("native, a folder ending in a dot") << "/home/jo/clips./a.avs" << false;
    QTest::newRow("native, a folder ending in a space") << "/home/jo/clips /a.avs" << false;
    QTest::newRow("native, a device name") << "/home/jo/nul.avs" << false;
    // Put together from pieces, because text taken from a plain literal would end at the NUL.
    QTest::newRow("native, a NUL, which ends the path where the drive is looked for") << QStringLiteral("/") + QChar(u'\0') + QStringLiteral("a.avs") << false;
    QTest::newRow("drive path, a device name") << R"(C:\scripts\COM1.avs)" << false;
    QTest::newRow("drive path, a folder ending in a dot") << R"(C:\scripts.\a.avs)" << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: one of two exactly as given") << R"(C:\Both\a.avs)" << true;
    // Neither "Both" nor "both" is spelled this way and both would match, so it isn't certain
    // which one is opened. An exact spelling settles it in the row above, and a single match does
    // in the row below.
    QTest::newRow("POSIX only, Wine looks names up in any letter case: two in other letter cases") << R"(C:\BOTH\a.avs)" << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: one in another letter case") << R"(C:\USERS\a.avs)" << true;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: sigma for capital sigma") << QStringLiteral("C:\\λογοσ\\a.avs") << true;
    // Unicode case folding treats the final sigma and the ordinary one as equal, but only the
    // ordinary one pairs with the capital here. Using Qt's caseless comparison in place of Wine's
    // pairs would wrongly accept this row.
    QTest::newRow("POSIX only, Wine looks names up in any letter case: final sigma for capital sigma") << QStringLiteral("C:\\λογος\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: dotless i for I") << QStringLiteral("C:\\dış\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: i for I, s cedilla for capital") << QStringLiteral("C:\\diş\\a.avs") << true;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: i for dotted capital I") << QStringLiteral("C:\\izmir\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: dotted capital I as it is") << QStringLiteral("C:\\İZMIR\\a.avs") << true;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: e acute in capitals") << QStringLiteral("C:\\CAFÉ\\a.avs") << true;
    // Folding would turn the Kelvin sign into k, and the long s of the next row into s. Neither
    // counts as the same letter here.
    QTest::newRow("POSIX only, Wine looks names up in any letter case: Kelvin sign for k") << QStringLiteral("C:\\\u212Aelvin\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: long s for S") << QStringLiteral("C:\\\u017Fun\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: dz for title-case Dz, which Wine leaves alone") << QStringLiteral("C:\\ǆ\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: lj for capital LJ") << QStringLiteral("C:\\ǉ\\a.avs") << true;
    // In another letter case the name might be the short name of a different folder, so the match
    // is not trusted. In its exact spelling, as in the next row, it is.
    QTest::newRow("POSIX only, Wine looks names up in any letter case: a tilde name, maybe another folder's short name") << QStringLiteral("C:\\PROGRA~1\\a.avs") << false;
    QTest::newRow("POSIX only, Wine looks names up in any letter case: a tilde name as given") << QStringLiteral("C:\\progra~1\\a.avs") << true;
    // The file on disk ends in a final sigma, which doesn't pair with the capital one. The last
    // name of a path is checked like the folders before it.
    QTest::newRow("POSIX only, Wine looks names up in any letter case: a file's final sigma") << QStringLiteral("C:\\Both\\ΟΔΟΣ.avs") << false;
    // No entry comes close to this name, so there is nothing to confuse it with and the path
    // counts as read the same way.
    QTest::newRow("POSIX only, Wine looks names up in any letter case: nothing in any case: as given") << QStringLiteral("C:\\ñame\\a.avs") << true;
}
// clang-format on

void LaunchTest::windowsReadsTheSameFile()
{
    QFETCH(QString, path);
    QFETCH(bool, same);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    QCOMPARE(windowsReadsSameFile(path), same);
}

void LaunchTest::noDriveReachesAPath()
{
    if (onWindows())
        QSKIP("Windows paths are on their drives already");
    // A prefix without drive Z, as sandboxed prefixes have it: a path outside drive C goes over
    // under no drive at all, so Windows programs would not find it.
    const QString prefix = m_dir.filePath(QStringLiteral("prefix without Z"));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/drive_c/scripts")));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/dosdevices")));
    // The target is relative and is resolved from the dosdevices folder, hence the step up to
    // drive_c.
    QVERIFY(QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:")));
    const QByteArray previous = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
    const QString outside = m_dir.filePath(QStringLiteral("clips/a.avs"));
    const QString inside = prefix + QStringLiteral("/drive_c/scripts/a.avs");
    // All results are gathered while the other prefix is set, and the comparisons wait until the
    // variable is back. A failing comparison would otherwise return with the wrong prefix still in
    // place.
    const QStringList forms{windowsFormPath(outside), windowsFormPath(inside)};
    const QList<bool> same{windowsReadsSameFile(outside), windowsReadsSameFile(inside)};
    qputenv("WINEPREFIX", previous);

    // A path that no drive reaches gives an empty string. A path on drive C gets its form as
    // usual, although Z is missing.
    QCOMPARE(forms, (QStringList{QString(), QStringLiteral(R"(C:\scripts\a.avs)")}));
    QCOMPARE(same, (QList<bool>{false, true}));
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::textInACodePageAsWindowsReadsIt_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unfit"); // empty: all of it fits

    // The literal is split because the "a" after \xf1 is a hexadecimal digit and would be read as
    // part of the escape.
    QTest::newRow("1252: n tilde") << 1252 << QStringLiteral("España.avi") << QByteArray("Espa\xf1" "a.avi") << "";
    QTest::newRow("1252: euro sign") << 1252 << QStringLiteral("5 €.avi") << QByteArray("5 \x80.avi") << "";
    // If one character doesn't fit, no bytes are given at all and the first such character is
    // named. Here that is the L stroke, although the z acute isn't in this code page either.
    QTest::newRow("1252: L stroke") << 1252 << QStringLiteral("Łódź.avi") << QByteArray() << QStringLiteral("Ł");
    // This character takes two UTF-16 units. It has to be reported whole, not as half of a pair.
    QTest::newRow("1252: beyond 16 bits") << 1252 << QStringLiteral("a🎬.avi") << QByteArray() << QStringLiteral("🎬");
    QTest::newRow("1250: Polish letters") << 1250 << QStringLiteral("Łódź €.avi") << QByteArray("\xa3\xf3" "d\x9f \x80.avi") << "";
    QTest::newRow("1250: n tilde") << 1250 << QStringLiteral("España.avi") << QByteArray() << QStringLiteral("ñ");
    QTest::newRow("1251: Cyrillic") << 1251 << QStringLiteral("Дача.avi") << QByteArray("\xc4\xe0\xf7\xe0.avi") << "";
    QTest::newRow("932: kanji in two bytes") << 932 << QStringLiteral("日本.avi") << QByteArray("\x93\xfa\x96\x7b.avi") << "";
    // A lenient conversion would write the byte that is read back as a backslash, and the name
    // would turn into a path. The character therefore counts as one that doesn't fit.
    QTest::newRow("932: yen sign, read as a backslash") << 932 << QStringLiteral("a¥b.avi") << QByteArray() << QStringLiteral("¥");
    QTest::newRow("932: overline, read as a tilde") << 932 << QStringLiteral("a‾b.avi") << QByteArray() << QStringLiteral("‾");
    QTest::newRow("1258: e circumflex") << 1258 << QStringLiteral("Tiêng.avi") << QByteArray("Ti\xea" "ng.avi") << "";
    // The code page could hold this only as two characters, a letter and a mark. Read back, that
    // would be a different file name from the one on disk.
    QTest::newRow("1258: e circumflex and acute, only as base and mark") << 1258 << QStringLiteral("Tiếng.avi") << QByteArray() << QStringLiteral("ế");
    QTest::newRow("1255: alef with qamats, only as letter and point") << 1255 << QStringLiteral("a\uFB2F.avi") << QByteArray() << QStringLiteral("\uFB2F");
    QTest::newRow("1255: alef") << 1255 << QStringLiteral("\u05D0.avi") << QByteArray("\xe0.avi") << "";
    QTest::newRow("UTF-8") << 65001 << QStringLiteral("ფილმი.avi") << QByteArray("\xe1\x83\xa4\xe1\x83\x98\xe1\x83\x9a\xe1\x83\x9b\xe1\x83\x98.avi") << "";
}
// clang-format on

void LaunchTest::textInACodePageAsWindowsReadsIt()
{
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unfit);
    const AnsiText ansi = ansiTextInCodePage(text, codePage);
    QCOMPARE(ansi.codePage, codePage);
    QCOMPARE(ansi.unfitCharacter, unfit);
    QCOMPARE(ansi.bytes, bytes);
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::wineGetsALocaleThatKeepsTheScriptPathWhole_data()
{
    QTest::addColumn<QStringList>("environment"); // LC_ALL, LC_CTYPE, LANG; empty: unset
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QStringList>("seenByWine");  // LC_ALL, LC_CTYPE, LANG as wine gets them

    QTest::newRow("POSIX only, Wine takes the locale from the environment: Polish") << QStringList{"", "", "pl_PL.UTF-8"} << 1250 << QStringList{"", "", "pl_PL.UTF-8"};
    // The row differs from the one above only in LC_TIME, which the test sets to a locale that
    // doesn't exist. Setting all categories at once fails then, and that must not cost the Polish
    // setting its effect.
    QTest::newRow("POSIX only, Wine takes the locale from the environment: Polish, a time locale that is not installed") << QStringList{"", "", "pl_PL.UTF-8"} << 1250 << QStringList{"", "", "pl_PL.UTF-8"};
    QTest::newRow("POSIX only, Wine takes the locale from the environment: LC_CTYPE before LANG") << QStringList{"", "ru_RU.UTF-8", "pl_PL.UTF-8"} << 1251 << QStringList{"", "ru_RU.UTF-8", "pl_PL.UTF-8"};
    QTest::newRow("POSIX only, Wine takes the locale from the environment: LC_ALL before all") << QStringList{"el_GR.UTF-8", "ru_RU.UTF-8", "pl_PL.UTF-8"} << 1253 << QStringList{"el_GR.UTF-8", "ru_RU.UTF-8", "pl_PL.UTF-8"};
    QTest::newRow("POSIX only, Wine takes the locale from the environment: none set: C.UTF-8 instead") << QStringList{"", "", ""} << 1252 << QStringList{"", "C.UTF-8", ""};
    // LANG stays as it is, and the replacement goes into LC_CTYPE, which takes precedence over it
    // for characters.
    QTest::newRow("POSIX only, Wine takes the locale from the environment: C: C.UTF-8 instead") << QStringList{"", "", "C"} << 1252 << QStringList{"", "C.UTF-8", "C"};
    // LC_ALL outranks the other two, so a replacement in LC_CTYPE would have no effect. It has to
    // go into LC_ALL itself.
    QTest::newRow("POSIX only, Wine takes the locale from the environment: LC_ALL POSIX: C.UTF-8 in its place") << QStringList{"POSIX", "", "pl_PL.UTF-8"} << 1252 << QStringList{"C.UTF-8", "", "pl_PL.UTF-8"};
    QTest::newRow("POSIX only, Wine takes the locale from the environment: a locale that is not installed: C.UTF-8 instead") << QStringList{"", "", "pl_XX.UTF-8"} << 1252 << QStringList{"", "C.UTF-8", "pl_XX.UTF-8"};
    QTest::newRow("POSIX only, Wine names files in UTF-8: German in ISO-8859-1: its UTF-8 locale") << QStringList{"", "", "de_DE"} << 1252 << QStringList{"", "de_DE.UTF-8", "de_DE"};
    QTest::newRow("POSIX only, Wine names files in UTF-8: German with the euro: the UTF-8 locale without it") << QStringList{"", "", "de_DE@euro"} << 1252 << QStringList{"", "de_DE.UTF-8", "de_DE@euro"};
    // Only the encoding changes, not the language: the code page stays the 1251 of Russian, while
    // file names reach Wine in UTF-8.
    QTest::newRow("POSIX only, Wine names files in UTF-8: Russian in KOI8-R in LC_ALL") << QStringList{"ru_RU.koi8r", "", "en_US.UTF-8"} << 1251 << QStringList{"ru_RU.UTF-8", "", "en_US.UTF-8"};
    QTest::newRow("POSIX only, Wine names files in UTF-8: Russian in CP1251") << QStringList{"", "ru_RU.cp1251", ""} << 1251 << QStringList{"", "ru_RU.UTF-8", ""};
    QTest::newRow("POSIX only, Wine names files in UTF-8: Japanese in EUC-JP") << QStringList{"", "ja_JP.eucjp", ""} << 932 << QStringList{"", "ja_JP.UTF-8", ""};
    QTest::newRow("POSIX only, Wine names files in UTF-8: Korean in EUC-KR") << QStringList{"", "", "ko_KR.euckr"} << 949 << QStringList{"", "ko_KR.UTF-8", "ko_KR.euckr"};
    QTest::newRow("POSIX only, Wine names files in UTF-8: Turkish in ISO-8859-9") << QStringList{"tr_TR", "", ""} << 1254 << QStringList{"tr_TR.UTF-8", "", ""};
}
// clang-format on

void LaunchTest::wineGetsALocaleThatKeepsTheScriptPathWhole()
{
    QFETCH(QStringList, environment);
    QFETCH(int, codePage);
    QFETCH(QStringList, seenByWine);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    // The locales named here, but pl_XX, are installed by the set-up (Debian's locales-all).
    const QString tag = QString::fromUtf8(QTest::currentDataTag());

    const char *variables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    QList<QByteArray> previous;
    for (int i = 0; i < 3; ++i) {
        // qgetenv() gives a null array for a variable that isn't set and an empty one for a
        // variable set to nothing. The guard below relies on the difference when it puts the
        // values back.
        previous << qgetenv(variables[i]);
        if (environment.at(i).isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], environment.at(i).toLatin1());
    }
    // This hangs on the words in the row's name. If the row is renamed without them, it silently
    // becomes a copy of the plain Polish row.
    if (tag.contains(QLatin1String("time locale")))
        qputenv("LC_TIME", "xx_YY.UTF-8");
    const auto restore = qScopeGuard([&] {
        for (int i = 0; i < 3; ++i)
            previous.at(i).isNull() ? qunsetenv(variables[i])
                                    : qputenv(variables[i], previous.at(i));
        qunsetenv("LC_TIME");
    });

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("VirtualDub.exe"));
    createFile(program, "MZ");
    const QString record = dir.filePath(QStringLiteral("record"));
    qputenv(RecordVariable.toLatin1(), QFile::encodeName(record));
    // The empty text stands for no character at all; only the code page chosen from the locale is
    // of interest.
    QCOMPARE(ansiText(QString()).codePage, codePage);
    QCOMPARE(System().startProgram(program, dir.filePath(QStringLiteral("Größe.avs")), dir.path()),
             QString());
    // The start doesn't wait for the program, so the test waits for its record. The reads below
    // count on the locale file and the record being complete once the record exists.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QStringList seen =
        QString::fromUtf8(fileBytes(record + QStringLiteral(".locale"))).split(QChar(0));
    // Each value ends in a NUL, so splitting leaves an empty piece at the end. With only LC_CTYPE
    // set the pieces are "", "C.UTF-8", "" and "", and the first three remain.
    seen.removeLast();
    QCOMPARE(seen, seenByWine);
    // The arguments are wine, the program and the script, so the script path is at index 2. Its
    // umlaut and sharp s are what a wrong locale would damage. value() gives an empty text if
    // fewer arguments arrived, so the comparison fails instead of the test crashing.
    QCOMPARE(readRecord(record).arguments.value(2),
             zDrivePath(dir.filePath(QStringLiteral("Größe.avs"))));
}

void LaunchTest::nativeForm()
{
    QFETCH(QString, path);
    QFETCH(QString, native);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    QCOMPARE(System().nativePath(path), native.replace("{prefix}", m_prefix));
}

void LaunchTest::systemDirectoryIsThePrefixSystem32()
{
    if (onWindows())
        QSKIP("Windows has a system directory of its own");
    const QString system = System().systemDirectory();
    QCOMPARE(system, m_prefix + QStringLiteral("/drive_c/windows/system32"));
    QVERIFY(!hasAviSynthLibrary(system));
    // The capitals are on purpose: the library has to be found whatever the letter case of its
    // name.
    createFile(system + QStringLiteral("/AVISYNTH.dll"), "MZ");
    QVERIFY(hasAviSynthLibrary(system));
    // The prefix is shared, and nativeForm() has a row that counts on no AviSynth library being
    // there in any spelling.
    QVERIFY(QFile::remove(system + QStringLiteral("/AVISYNTH.dll")));
}

void LaunchTest::systemDirectoryIsWindowsOwn()
{
    if (!onWindows())
        QSKIP("Only Windows has a system directory of its own; elsewhere it is the Wine prefix's");
    const QString system = System().systemDirectory();
    QCOMPARE(system.toLower(),
             (qEnvironmentVariable("SystemRoot") + QStringLiteral("\\system32")).toLower());
    QVERIFY(QFileInfo(system).isDir());
    // The tests are a 64-bit program: Windows has a directory for 32-bit ones beside.
    const QString wow64 = System().wow64SystemDirectory();
    QCOMPARE(wow64.toLower(),
             (qEnvironmentVariable("SystemRoot") + QStringLiteral("\\syswow64")).toLower());
    QVERIFY(QFileInfo(wow64).isDir());
    const QString library = system + QStringLiteral("\\AviSynth.dll");
    // Whether this machine has the library is unknown, so the answer is only held against Qt's own
    // look at the file.
    QCOMPARE(hasAviSynthLibrary(system), QFileInfo::exists(library));
    // Placing a library there is for a Windows of the test's own: the Wine prefix in the build
    // tree, which its runner names.
    if (qEnvironmentVariable("SCRIPTLOTSE_SCRATCH_WINDOWS") != QLatin1String("1"))
        QSKIP("The system directory belongs to this machine; only a scratch Wine prefix gets a "
              "library put in");
    // The result isn't checked, because the library may well not be there.
    QFile::remove(library);
    QVERIFY(!hasAviSynthLibrary(system));
    createFile(library, "MZ");
    // The answer is kept until the file is gone again, so that a failed check doesn't leave the
    // library behind in the system directory.
    const bool found = hasAviSynthLibrary(system);
    QVERIFY(QFile::remove(library));
    QVERIFY(found);
    QVERIFY(!hasAviSynthLibrary(system));
}

void LaunchTest::systemDirectoryInAnyLetterCase()
{
    if (onWindows())
        QSKIP("Windows' own file functions find names in any letter case");
    // A prefix whose folders are named as on Windows itself, as older Wine versions and copied
    // prefixes have them; AviSynth's 32-bit library of a 64-bit prefix in SysWOW64.
    const QString prefix = m_dir.filePath(QStringLiteral("prefix in Windows' case"));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/drive_c/Windows/System32")));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/drive_c/Windows/SysWOW64")));
    const QByteArray previous = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
    const QString system = System().systemDirectory();
    const QString wow64 = System().wow64SystemDirectory();
    // Asked before and after the library is created, with WINEPREFIX put back before anything is
    // compared.
    const bool foundBefore = hasAviSynthLibrary(wow64);
    createFile(prefix + QStringLiteral("/drive_c/Windows/SysWOW64/AviSynth.dll"), "MZ");
    const bool foundAfter = hasAviSynthLibrary(wow64);
    qputenv("WINEPREFIX", previous);

    // The path comes back in the spelling found on disk, not in the lower case that Wine uses for
    // new prefixes.
    QCOMPARE(system, prefix + QStringLiteral("/drive_c/Windows/System32"));
    QCOMPARE(wow64, prefix + QStringLiteral("/drive_c/Windows/SysWOW64"));
    QVERIFY(!foundBefore);
    QVERIFY(foundAfter);
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::startsForReal_data()
{
    QTest::addColumn<QString>("program");     // {standin} the stand-in, {dir} a fresh directory
    QTest::addColumn<QString>("scriptPath");
    QTest::addColumn<QStringList>("arguments"); // as recorded, program name first

    QTest::newRow("directly, path with spaces: one argument") << "{standin}" << "{dir}/my clips/a b.avs" << QStringList{"{standin}", "{dir}/my clips/a b.avs"};
    // A program started directly is a native one, so it gets the drive path translated. Two rows
    // on, a program run through wine gets the same path unchanged.
    QTest::newRow("POSIX only, drives are the Wine prefix's dosdevices: directly, drive path resolved") << "{standin}" << R"(C:\my scripts\a.avs)" << QStringList{"{standin}", "{prefix}/dosdevices/c:/my scripts/a.avs"};
    QTest::newRow("directly, path that looks like a switch") << "{standin}" << "/-x a.avs" << QStringList{"{standin}", "/-x a.avs"};
    QTest::newRow("POSIX only, Wine starts Windows programs: exe through wine, Windows form") << "{dir}/Virtual Dub/VirtualDub.exe" << "{dir}/my clips/a b.avs" << QStringList{"wine", "{dir}/Virtual Dub/VirtualDub.exe", "Z:{dir}/my clips/a b.avs"};
    QTest::newRow("POSIX only, Wine starts Windows programs: EXE in capitals through wine, drive path stays") << "{dir}/VD.EXE" << R"(C:\my scripts\a.avs)" << QStringList{"wine", "{dir}/VD.EXE", R"(C:\my scripts\a.avs)"};
    // PATH offers a wine of the same name in the shared bin folder. The recorded name has to be
    // the one in the current directory.
    QTest::newRow("POSIX only, the stand-in wine is a POSIX program: relative program from the current directory, not from PATH") << "wine" << "{dir}/a.avs" << QStringList{"{cwd}/wine", "{dir}/a.avs"};
}
// clang-format on

void LaunchTest::startsForReal()
{
    QFETCH(QString, program);
    QFETCH(QString, scriptPath);
    QFETCH(QStringList, arguments);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Not the current directory, so the record shows which of the two the program was started in.
    const QString startDir = QDir::toNativeSeparators(dir.filePath(QStringLiteral("start dir")));
    const QString currentDir = QDir::toNativeSeparators(dir.filePath(QStringLiteral("current")));
    QVERIFY(QDir().mkpath(startDir));
    QVERIFY(QDir().mkpath(currentDir));
    // The working directory given, not the current one, is the program's. The current one holds
    // a program of the PATH's name, for the relative start.
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process. It is put back right after the start,
    // before the results are compared.
    QDir::setCurrent(currentDir);
    if (!onWindows())
        QVERIFY(QFile::link(standIn(), currentDir + QStringLiteral("/wine")));
    const QString record = dir.filePath(QStringLiteral("record"));
    qputenv(RecordVariable.toLatin1(), QFile::encodeName(record));

    // "Z:{dir}/my clips/a b.avs" first becomes "Z:/tmp/x/my clips/a b.avs" for a directory /tmp/x.
    // As it then starts with "Z:/", its drive is taken off and zDrivePath() builds the backslash
    // form. Everything else only takes the system's own separators, which on POSIX changes
    // nothing.
    const auto expand = [&](QString text) {
        text.replace("{standin}", standIn())
            .replace("{prefix}", m_prefix)
            .replace("{cwd}", currentDir)
            .replace("{dir}", dir.path());
        return text.startsWith("Z:/") ? zDrivePath(text.mid(2)) : QDir::toNativeSeparators(text);
    };
    program = expand(program);
    // A VirtualDub.exe for wine to start; the Windows stand-in is a ".exe" itself.
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && program != standIn())
        createFile(program, "MZ");
    for (QString &argument : arguments)
        argument = expand(argument);

    scriptPath = expand(scriptPath);
    const QString failure = System().startProgram(program, scriptPath, startDir);
    QDir::setCurrent(previous);
    QCOMPARE(failure, QString());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    const Record seen = readRecord(record);
    QCOMPARE(seen.workingDirectory, startDir);
    if (arguments.constFirst() == QLatin1String("wine"))
        QCOMPARE(QFileInfo(seen.arguments.value(0)).fileName(), QStringLiteral("wine"));
    else
        QCOMPARE(seen.arguments.value(0), arguments.constFirst());
    QCOMPARE(seen.arguments.mid(1), arguments.mid(1));
    // Windows hands a program one command line: the shell got the script path quoted.
    if (onWindows())
        QVERIFY2(seen.commandLine.endsWith(u'"' + scriptPath + u'"'), qPrintable(seen.commandLine));
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::failedStartsAreReported_data()
{
    QTest::addColumn<QString>("program"); // {dir} a fresh directory
    QTest::addColumn<bool>("wineOnPath");
    QTest::addColumn<QString>("workingDirectory");
    QTest::addColumn<QString>("reason"); // {wd} the working directory; empty: the system's own words

    QTest::newRow("POSIX only, Wine starts Windows programs: no wine for an exe") << "{dir}/VirtualDub.exe" << false << "{dir}" << "It is a Windows program, and wine, which starts those, was not found.";
    // Two things are wrong here, and the missing directory is the one to be reported.
    QTest::newRow("POSIX only, Wine starts Windows programs: start directory gone, no wine") << "{dir}/VirtualDub.exe" << false << "{dir}/gone" << "Its working directory \"{wd}\" does not exist.";
    QTest::newRow("POSIX only, the Windows shell opens a document with its program: a file that is no program") << "{dir}/notes.txt" << true << "{dir}" << "";
    QTest::newRow("a missing program") << "{dir}/gone" << true << "{dir}" << "The program does not exist.";
    QTest::newRow("start directory gone") << "{standin}" << true << "{dir}/gone" << "Its working directory \"{wd}\" does not exist.";
}
// clang-format on

void LaunchTest::failedStartsAreReported()
{
    QFETCH(QString, program);
    QFETCH(bool, wineOnPath);
    QFETCH(QString, workingDirectory);
    QFETCH(QString, reason);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    program = QDir::toNativeSeparators(
        program.replace("{dir}", dir.path()).replace("{standin}", standIn()));
    workingDirectory = QDir::toNativeSeparators(workingDirectory.replace("{dir}", dir.path()));
    // Filled in after the separators were converted, since the message quotes the path in its
    // native form.
    reason.replace("{wd}", workingDirectory);
    createFile(dir.filePath(QStringLiteral("VirtualDub.exe")), "MZ");
    createFile(dir.filePath(QStringLiteral("notes.txt")), "not a program\n");
    // With the permission to run set, the file passes for a program until the system really tries
    // to start it, and that attempt has to fail.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("notes.txt")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // This directory becomes the whole PATH and holds no wine, so one installed on the machine
    // isn't found either. cleanup() restores the variable.
    if (!wineOnPath)
        qputenv("PATH", QFile::encodeName(dir.path()));
    const QString record = dir.filePath(QStringLiteral("record"));
    qputenv(RecordVariable.toLatin1(), QFile::encodeName(record));

    const QString failure =
        System().startProgram(program, dir.filePath(QStringLiteral("a.avs")), workingDirectory);
    QVERIFY(!QFile::exists(record));
    // The system's own message varies with platform and language, so it only has to be there.
    if (reason.isEmpty())
        QVERIFY2(!failure.isEmpty(), "no reason given");
    else
        QCOMPARE(failure, reason);
}

// Table rows stay one case per line.
// clang-format off
void LaunchTest::handOffStartsTheStandInForReal_data()
{
    QTest::addColumn<bool>("throughWine");
    QTest::newRow("stand-in started directly") << false;
    QTest::newRow("POSIX only, Wine starts Windows programs: stand-in as a .exe through wine") << true;
}
// clang-format on

void LaunchTest::handOffStartsTheStandInForReal()
{
    QFETCH(bool, throughWine);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    // The whole way: chosen in the dialog, handed off at once, started by the real desktop.
    AppUnderTest app;
    RealStartPlatform recorder;
    const QString virtualDub =
        throughWine ? app.path(QStringLiteral("Virtual Dub/VirtualDub.exe")) : standIn();
    if (throughWine)
        createFile(virtualDub, "MZ");
    HandoffSettings settings;
    settings.virtualDub = virtualDub;
    // With automatic start on, choosing the video is enough; no further click hands the script
    // over.
    settings.autoStart = QStringLiteral("true");
    app.writeSettings(settings.bytes());
    const QString video = app.path(QStringLiteral("my clips/My Clip.avi"));
    createFile(video);
    const QString record = app.path(QStringLiteral("record"));
    qputenv(RecordVariable.toLatin1(), QFile::encodeName(record));

    app.mainWindow->refreshSettings();
    // The answer has to be queued before the click, because the click opens the file dialog that
    // takes it.
    recorder.openFileAnswers.enqueue(video);
    app.mainWindow->openButton->click();

    // The space in the file's name becomes an underscore, while the one in the folder's name
    // stays.
    const QString script = app.path(QStringLiteral("my clips/My_Clip.avs"));
    // The script names the video as Windows programs read its path, takes the frame rate from the
    // settings and ends its line the Windows way.
    QCOMPARE(fileBytes(script),
             "DirectShowSource(\"" + windowsReadsAs(video).toUtf8() + "\", fps=25)\r\n");
    QVERIFY(recorder.errors.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    const Record seen = readRecord(record);
    QCOMPARE(seen.workingDirectory, MainWindowProbe::startDirectory(*app.mainWindow));
    const QStringList expected =
        throughWine ? QStringList{virtualDub, zDrivePath(script)} : QStringList{script};
    QCOMPARE(seen.arguments.mid(1), expected);
}

QTEST_MAIN(LaunchTest)
#include "tst_launch.moc"

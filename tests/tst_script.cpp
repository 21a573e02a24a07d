// The script without any window: the name from the chosen file, the name as the hand-off uses
// it, and the path it writes to; which video paths its string can hold; which files are scripts
// of its own, what lies at the script's place, and the code page of a locale.
#include "OneStepFiles.h"
#include "PlaceState.h"
#include "SpecialFiles.h"
#include "ThisSystem.h"
#include "core/CodePage.h"
#include "core/Script.h"
#include "core/WindowsNames.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Drives the script code through Qt Test tables: each slot ending in _data fills rows, and the
// slot of the same name without the suffix runs once for each row. The naming, string, locale and
// recogniser tests pass text in and compare the answer. The tests that touch the disk build their
// own temporary directory, put something at holiday.avs with makePlace(), call the code, then
// check both the answer and what is left on disk. OurScript and NewScript are the fixed contents
// they share, one standing for the script already there and the other for the script being
// written.
class ScriptTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests by their being private slots, and pairs a table with its test by
    // name alone. Renaming one without the other leaves the test with no rows to fetch from.
    void scriptNameFromChosenFile_data();
    void scriptNameFromChosenFile();
    void scriptPathAtTarget_data();
    void scriptPathAtTarget();
    void scriptStringFaults_data();
    void scriptStringFaults();
    void recognisesOnlyItsOwnScripts_data();
    void recognisesOnlyItsOwnScripts();
    void whatLiesAtTheScriptsPlace_data();
    void whatLiesAtTheScriptsPlace();
    void writeCutShortKeepsTheOldScript();
    void removesOnlyWhatWasWritten_data();
    void removesOnlyWhatWasWritten();
    void ansiCodePageOfALocale_data();
    void ansiCodePageOfALocale();
    void writeReplacesALinkAndNeverItsTarget_data();
    void writeReplacesALinkAndNeverItsTarget();
    void inPlaceWriteOnlyOverWhatItChecked_data();
    void inPlaceWriteOnlyOverWhatItChecked();
    void namesWindowsReadsAsAnotherFile_data();
    void namesWindowsReadsAsAnotherFile();
};

namespace {

// Plain ASCII, so it passes unchanged through QString::fromLatin1() and the toUtf8() in
// makePlace(). The "25" occurs once, which the row that edits the rate at the same length relies
// on.
const QByteArray OurScript = "DirectShowSource(\"Z:\\clips\\holiday.avi\", fps=25)\r\n";

// Puts `kind` at `path` for real: "none", "file:<bytes>", "dir", "fifo", "link:<target>" (a
// target starting with "{dir}" lies in `dir`).
void makePlace(const QString &kind, const QString &path, const QString &dir)
{
    // A kind that matches no branch, such as "none", creates nothing. A QVERIFY that fails in here
    // marks the test as failed but returns only from this helper, so the caller still runs on.
    if (kind.startsWith(QLatin1String("file:"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Drops the five characters of "file:". With nothing after them the bytes are empty and an
        // empty file is made, which is a case of its own in several tables.
        const QByteArray bytes = kind.mid(5).toUtf8();
        QCOMPARE(file.write(bytes), bytes.size());
    } else if (kind == QLatin1String("dir")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(makePipe(path));
    } else if (kind.startsWith(QLatin1String("link:"))) {
        // QFile::link() takes the target first and the link's own path second. The target need not
        // exist, which is how the rows for dangling links are made.
        QVERIFY(QFile::link(kind.mid(5).replace(QLatin1String("{dir}"), dir), path));
    }
}

} // namespace

// Table rows stay one case per line.
// clang-format off
void ScriptTest::scriptNameFromChosenFile_data()
{
    // The values streamed into a row must follow the order and types of these columns, while
    // QFETCH later picks them by column name.
    QTest::addColumn<QString>("separators");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("directory");

    // The separators are passed in, so Windows and Linux paths are both tested on whichever system
    // runs this. The colon counts as one on Windows, for names such as D:movie.avi.
    const QString windows = QStringLiteral("\\:");
    const QString linux = QStringLiteral("/");
    // The base name is the last part of the path less its last four characters, whatever they are:
    // "holiday.avi" has 11, so 7 are left, "holiday".
    QTest::newRow("win: three-letter extension") << windows << R"(D:\clips\holiday.avi)" << "holiday" << R"(D:\clips\)";
    // Twelve characters less four leave "holiday.", with the stop still on it, because the cut
    // does not look for a dot.
    QTest::newRow("win: four-letter extension keeps the stop") << windows << R"(D:\clips\holiday.mpeg)" << "holiday." << R"(D:\clips\)";
    // Ten characters less four leave "holida": the extension takes only three, so a letter of the
    // name goes with it.
    QTest::newRow("win: two-letter extension cuts the name") << windows << R"(D:\clips\holiday.ts)" << "holida" << R"(D:\clips\)";
    // The space is still there at this stage. It turns into an underscore only in
    // scriptNameAtTarget().
    QTest::newRow("win: space stays here") << windows << R"(D:\clips\my film.avi)" << "my film" << R"(D:\clips\)";
    // "a.ts" is exactly four characters long, so the cut leaves an empty name, not an error.
    QTest::newRow("win: four characters give nothing") << windows << R"(D:\clips\a.ts)" << "" << R"(D:\clips\)";
    QTest::newRow("win: exactly four characters") << windows << R"(D:\clips\abcd)" << "" << R"(D:\clips\)";
    // The raw string holds two backslashes: the one that belongs to the root and the one that ends
    // every directory in this table. The Linux root gives "//" in the same way.
    QTest::newRow("win: drive root keeps its backslash") << windows << R"(D:\movie.avi)" << "movie" << R"(D:\\)";
    // The split falls at the colon, which stays with the directory, and a backslash follows it:
    // "D:" becomes "D:\".
    QTest::newRow("win: drive-relative name") << windows << R"(D:movie.avi)" << "movie" << R"(D:\)";
    QTest::newRow("win: network share") << windows << R"(\\server\share\clip.avi)" << "clip" << R"(\\server\share\)";
    QTest::newRow("linux: three-letter extension") << linux << "/home/jo/clips/holiday.avi" << "holiday" << "/home/jo/clips/";
    QTest::newRow("linux: four-letter extension") << linux << "/home/jo/clips/holiday.mpeg" << "holiday." << "/home/jo/clips/";
    QTest::newRow("linux: spaces in name and directory") << linux << "/home/jo/my clips/my film.avi" << "my film" << "/home/jo/my clips/";
    QTest::newRow("linux: four characters give nothing") << linux << "/home/jo/a.ts" << "" << "/home/jo/";
    QTest::newRow("linux: root keeps its slash") << linux << "/movie.avi" << "movie" << "//";
    // With "/" as the only separator, the colon and the backslash are ordinary characters and stay
    // in the directory and in the name.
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

    // This exact text as the target means the directory of the video. Any other text is taken as a
    // directory as it stands.
    const QString same = QStringLiteral("same as video");
    QTest::newRow("video's directory") << "holiday" << "/home/jo/clips/" << same << "/home/jo/clips/holiday.avs";
    // Spaces are replaced one for one, neither trimmed nor merged, so " my  film " gives
    // "_my__film_". Only the name changes: the space in "my clips" stays, as that directory
    // already exists under that name.
    QTest::newRow("every space becomes an underscore") << " my  film " << "/home/jo/my clips/" << same << "/home/jo/my clips/_my__film_.avs";
    // The empty name that a four-character file leaves still gives a path, made of the directory
    // and ".avs" alone.
    QTest::newRow("empty name") << "" << R"(D:\clips\)" << same << R"(D:\clips\.avs)";
    QTest::newRow("drive C") << "holiday" << "/home/jo/clips/" << R"(C:\)" << R"(C:\holiday.avs)";
    // Directory, name and ".avs" are joined with nothing between them, so a target has to bring
    // its own separator at the end.
    QTest::newRow("target without separator runs into the name") << "holiday" << "/home/jo/clips/" << R"(C:\out)" << R"(C:\outholiday.avs)";
    QTest::newRow("empty target") << "holiday" << "/home/jo/clips/" << "" << "holiday.avs";
    // The comparison with the token heeds letter case, so "Same as video" is used as directory
    // text and runs straight into the name.
    QTest::newRow("token in another case is a directory") << "holiday" << "/home/jo/clips/" << "Same as video" << "Same as videoholiday.avs";
}
// clang-format on

void ScriptTest::scriptPathAtTarget()
{
    QFETCH(QString, baseName);
    QFETCH(QString, directory);
    QFETCH(QString, target);
    QFETCH(QString, scriptPath);

    // The braces fill a ScriptName by position, the base name first and the directory second.
    // Swapping the two would still compile, as both are strings.
    const ScriptName name = scriptNameAtTarget({baseName, directory}, target);
    QCOMPARE(scriptPathFor(name), scriptPath);
    // Checks the name itself besides the path, so the underscores must be in the returned name and
    // not put in only while the path is joined. The copy is needed because replace() changes the
    // string it is called on.
    QCOMPARE(name.baseName, QString(baseName).replace(u' ', u'_'));
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::scriptStringFaults_data()
{
    QTest::addColumn<QString>("videoPath");
    QTest::addColumn<ScriptStringFault>("fault");

    QTest::newRow("plain") << "/home/jo/clips/holiday.avi" << ScriptStringFault::None;
    QTest::newRow("letters beyond ASCII and spaces") << QStringLiteral("/home/jö/Été – don’t.avi") << ScriptStringFault::None;
    QTest::newRow("apostrophe and brackets") << "/home/jo/it's (1).avi" << ScriptStringFault::None;
    // The path stands between double quotes in the script, so a quote within it would end the
    // string early.
    QTest::newRow("double quote") << "/home/jo/say \"hi\".avi" << ScriptStringFault::DoubleQuote;
    QTest::newRow("line feed") << "/home/jo/a\nb.avi" << ScriptStringFault::ControlCharacter;
    QTest::newRow("carriage return") << "/home/jo/a\rb.avi" << ScriptStringFault::ControlCharacter;
    QTest::newRow("tab") << "/home/jo/a\tb.avi" << ScriptStringFault::ControlCharacter;
    QTest::newRow("escape") << "/home/jo/a\x1b[1mb.avi" << ScriptStringFault::ControlCharacter;
    QTest::newRow("delete") << "/home/jo/a\x7f.avi" << ScriptStringFault::ControlCharacter;
    // U+0085 lies outside ASCII, in the second block of control characters, so a test for codes
    // below 0x20 alone would miss it.
    QTest::newRow("next line, C1") << QStringLiteral("/home/jo/a\u0085b.avi") << ScriptStringFault::ControlCharacter;
    // The quote comes first in the text, yet the control character is reported: the order of the
    // faults is fixed and does not depend on position.
    QTest::newRow("line feed and quote: the control character counts") << "/a\"\n.avi" << ScriptStringFault::ControlCharacter;
}
// clang-format on

void ScriptTest::scriptStringFaults()
{
    QFETCH(QString, videoPath);
    QFETCH(ScriptStringFault, fault);
    QCOMPARE(scriptStringFault(videoPath), fault);
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::recognisesOnlyItsOwnScripts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ours");

    // The rate may be missing altogether, but once ", fps=" is there a rate has to follow, as the
    // row with the empty rate shows.
    QTest::newRow("no rate") << QByteArray("DirectShowSource(\"C:\\holiday.avi\")\r\n") << true;
    QTest::newRow("PAL") << OurScript << true;
    QTest::newRow("NTSC") << QByteArray("DirectShowSource(\"C:\\a.avi\", fps=23.976)\r\n") << true;
    QTest::newRow("other rate as typed") << QByteArray("DirectShowSource(\"C:\\a.avi\", fps=29.97)\r\n") << true;
    QTest::newRow("empty other rate") << QByteArray("DirectShowSource(\"C:\\a.avi\", fps=)\r\n") << false;
    QTest::newRow("a rate the box cannot take") << QByteArray("DirectShowSource(\"C:\\a.avi\", fps=30 fps))\r\n") << false;
    // The next rows are scripts that somebody has worked on. Each starts just like a written one,
    // so matching only the beginning would take them for ours and let them be overwritten.
    QTest::newRow("a parameter after the rate") << QByteArray("DirectShowSource(\"C:\\holiday.avi\", fps=25, audio=false)\r\n") << false;
    QTest::newRow("a filter after the rate") << QByteArray("DirectShowSource(\"C:\\holiday.avi\", fps=25).Trim(1500, 48000)\r\n") << false;
    QTest::newRow("a comment after the line") << QByteArray("DirectShowSource(\"x.avi\", fps=25) # keep\r\n") << false;
    QTest::newRow("a tab inside the path") << QByteArray("DirectShowSource(\"C:\\a\tb.avi\")\r\n") << false;
    // The length is given because the constructor would otherwise stop at the NUL; the 41 bytes
    // include it and the line end. The literal is split so that the "30" is not read as part of
    // the \x00 escape.
    QTest::newRow("a NUL inside the rate") << QByteArray("DirectShowSource(\"C:\\a.avi\", fps=25\x00" "30)\r\n", 41) << false;
    QTest::newRow("empty path") << QByteArray("DirectShowSource(\"\")\r\n") << true;
    // Bytes above 0x7F are accepted as they are, without decoding. These are not valid UTF-8 and
    // the next row's are, and both count as ours.
    QTest::newRow("8-bit letters of a code page") << QByteArray("DirectShowSource(\"Z:\\\xe9t\xe9 \x80.avi\")\r\n") << true;
    QTest::newRow("UTF-8 letters") << QByteArray("DirectShowSource(\"Z:\\\xc3\xa9t\xc3\xa9.avi\")\r\n") << true;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("line end alone") << QByteArray("\r\n") << false;
    // The line has to end in CR LF. Neither a missing end nor a lone LF will do, so a file cut off
    // just before its end is not recognised.
    QTest::newRow("no line end") << QByteArray("DirectShowSource(\"C:\\a.avi\")") << false;
    QTest::newRow("LF alone") << QByteArray("DirectShowSource(\"C:\\a.avi\")\n") << false;
    QTest::newRow("a second line") << QByteArray("DirectShowSource(\"C:\\a.avi\")\r\nTrim(0, 100)\r\n") << false;
    QTest::newRow("an empty second line") << QByteArray("DirectShowSource(\"C:\\a.avi\")\r\n\r\n") << false;
    QTest::newRow("more on the line") << QByteArray("DirectShowSource(\"C:\\a.avi\").Trim(0, 100)\r\n") << false;
    QTest::newRow("another argument") << QByteArray("DirectShowSource(\"C:\\a.avi\", audio=false)\r\n") << false;
    QTest::newRow("space before the comma") << QByteArray("DirectShowSource(\"C:\\a.avi\" , fps=25)\r\n") << false;
    QTest::newRow("another source filter") << QByteArray("AviSource(\"C:\\a.avi\")\r\n") << false;
    QTest::newRow("other letter case") << QByteArray("directshowsource(\"C:\\a.avi\")\r\n") << false;
    QTest::newRow("leading space") << QByteArray(" DirectShowSource(\"C:\\a.avi\")\r\n") << false;
    // The literal is split because the D of DirectShowSource is a hex digit and would be drawn
    // into the \xbf escape.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf" "DirectShowSource(\"C:\\a.avi\")\r\n") << false;
    QTest::newRow("quote inside the path") << QByteArray("DirectShowSource(\"C:\\a\"b.avi\")\r\n") << false;
    QTest::newRow("line feed inside the path") << QByteArray("DirectShowSource(\"C:\\a\nb.avi\")\r\n") << false;
    QTest::newRow("notes") << QByteArray("ssh-ed25519 AAAA jo@home\n") << false;
}
// clang-format on

void ScriptTest::recognisesOnlyItsOwnScripts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ours);
    QCOMPARE(isScriptOfOurs(bytes), ours);
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::whatLiesAtTheScriptsPlace_data()
{
    QTest::addColumn<QString>("place"); // see makePlace(); the place is {dir}/holiday.avs
    QTest::addColumn<ScriptPlace>("found");

    // Free is reserved for a place with nothing at all on it. A dangling link, further down, is
    // something, even though a check that follows links would find no file there.
    QTest::newRow("nothing") << "none" << ScriptPlace::Free;
    QTest::newRow("a script of ours") << "file:" + QString::fromLatin1(OurScript) << ScriptPlace::OurScript;
    QTest::newRow("the user's own script") << "file:DirectShowSource(\"a.avi\")\r\nTrim(0, 100)\r\n" << ScriptPlace::UsersFile;
    // An empty file holds no line of ours, so it counts as the user's and not as free space.
    QTest::newRow("an empty file") << "file:" << ScriptPlace::UsersFile;
    QTest::newRow("a directory") << "dir" << ScriptPlace::NotAPlainFile;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a pipe: not opened, so no wait") << "fifo" << ScriptPlace::NotAPlainFile;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a device") << "link:/dev/null" << ScriptPlace::NotAPlainFile;
    // The target on its own would be OurScript. The answer has to come from the link itself,
    // before anything is opened through it.
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a link to a script of ours") << "link:{dir}/ours.avs" << ScriptPlace::NotAPlainFile;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a link to the user's notes") << "link:{dir}/notes.txt" << ScriptPlace::NotAPlainFile;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a link to a directory") << "link:{dir}/sub" << ScriptPlace::NotAPlainFile;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a dangling link") << "link:{dir}/gone.txt" << ScriptPlace::NotAPlainFile;
}
// clang-format on

void ScriptTest::whatLiesAtTheScriptsPlace()
{
    QFETCH(QString, place);
    QFETCH(ScriptPlace, found);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The targets are made before the place, so that these links lead somewhere. "gone.txt" is
    // left out on purpose, for the dangling one.
    makePlace("file:" + QString::fromLatin1(OurScript), dir.filePath("ours.avs"), dir.path());
    makePlace(QStringLiteral("file:notes\n"), dir.filePath("notes.txt"), dir.path());
    makePlace(QStringLiteral("dir"), dir.filePath("sub"), dir.path());
    const QString script = dir.filePath(QStringLiteral("holiday.avs"));
    makePlace(place, script, dir.path());
    // A device node as the place itself, not only behind a link.
    if (place == QLatin1String("link:/dev/null"))
        QCOMPARE(scriptPlace(QStringLiteral("/dev/null")), ScriptPlace::NotAPlainFile);

    QCOMPARE(scriptPlace(script), found);
    // "notes\n" is six bytes. Looking at the place must not have emptied or changed a file that a
    // link leads to.
    QCOMPARE(QFile(dir.filePath("notes.txt")).size(), 6);
}

void ScriptTest::writeCutShortKeepsTheOldScript()
{
    // A full disk takes only part of the file: the error names the reason, and the script of
    // before stays whole.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("holiday.avs"));
    makePlace("file:" + QString::fromLatin1(OurScript), script, dir.path());
    QString error;
    {
        // Eight bytes are far fewer than the 38 of the line to be written, so the write has to
        // fail partway. The inner block ends the life of this object before the results are read.
        const FileSizeLimit full(8);
        if (!full.isValid())
            QSKIP("This system cannot limit the size of the files a process writes");
        error = saveScript(script, "DirectShowSource(\"Z:\\clips\\other.avi\")", script);
    }
    // The last part is the system's own text for a file over the size limit, so the reason for the
    // failed write must reach the message unchanged.
    QCOMPARE(error, "Cannot create file \"" + script + "\". File too large");
    QFile file(script);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), OurScript);
    // A single name in the list means that the unfinished write left no visible second file beside
    // the script.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"holiday.avs"});
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::removesOnlyWhatWasWritten_data()
{
    QTest::addColumn<QString>("now"); // what is at the place now, see makePlace()
    QTest::addColumn<bool>("holds");

    QTest::newRow("as written") << "file:" + QString::fromLatin1(OurScript) << true;
    // "25" becomes "30", so the length stays the same and only a comparison of the bytes can tell
    // the two apart.
    QTest::newRow("edited, same length") << "file:" + QString::fromLatin1(OurScript).replace("25", "30") << false;
    QTest::newRow("edited, a line added") << "file:" + QString::fromLatin1(OurScript) + "Trim(0, 100)\r\n" << false;
    QTest::newRow("emptied") << "file:" << false;
    QTest::newRow("gone") << "none" << false;
    // The copy holds the very bytes that were written, so a check that followed the link would say
    // yes. The link must be refused for being a link.
    QTest::newRow("POSIX only, pipes and symbolic links: a link to a copy") << "link:{dir}/copy.avs" << false;
    QTest::newRow("a directory") << "dir" << false;
    QTest::newRow("POSIX only, pipes and symbolic links: a pipe") << "fifo" << false;
}
// clang-format on

void ScriptTest::removesOnlyWhatWasWritten()
{
    QFETCH(QString, now);
    QFETCH(bool, holds);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makePlace("file:" + QString::fromLatin1(OurScript), dir.filePath("copy.avs"), dir.path());
    const QString script = dir.filePath(QStringLiteral("holiday.avs"));
    makePlace(now, script, dir.path());
    // Noted before the call, since afterwards it can no longer be told whether the place was empty
    // from the start or has just been cleared.
    const bool existed = QFileInfo::exists(script);
    QCOMPARE(FilePlace(script).removeIfHolding(OurScript), holds);
    // The place may be filled now only if it was filled before and did not hold our bytes. For
    // "gone" that gives false and for "edited" true.
    QCOMPARE(QFileInfo::exists(script), existed && !holds);
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::ansiCodePageOfALocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");

    // The charset in the name does not decide: this one says UTF-8 and still gives 1252, just as
    // "en_GB" without any charset does.
    QTest::newRow("German, UTF-8") << "de_DE.UTF-8" << 1252;
    QTest::newRow("English, no charset") << "en_GB" << 1252;
    QTest::newRow("French, Latin-9 with modifier") << "fr_FR@euro" << 1252;
    // From here to "/etc/passwd", names that give no known language fall back to 1252. There is no
    // error value for a caller to handle.
    QTest::newRow("C") << "C" << 1252;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << 1252;
    QTest::newRow("POSIX") << "POSIX" << 1252;
    QTest::newRow("empty") << "" << 1252;
    QTest::newRow("unknown language") << "xx_YY.UTF-8" << 1252;
    QTest::newRow("not a locale name") << "/etc/passwd" << 1252;
    QTest::newRow("Polish") << "pl_PL.UTF-8" << 1250;
    QTest::newRow("Czech") << "cs_CZ" << 1250;
    QTest::newRow("Serbian: Wine's Western page") << "sr_RS.UTF-8" << 1252;
    // The modifier after the @ counts: the same language and country without it give 1252 in the
    // row above.
    QTest::newRow("Serbian, Latin") << "sr_RS.UTF-8@latin" << 1250;
    QTest::newRow("Russian") << "ru_RU.UTF-8" << 1251;
    // The country counts as well as the language, so ru_RU gives 1251 and ru_UA gives 1252. A
    // table keyed by language alone would fail here.
    QTest::newRow("Russian in Ukraine: Wine's Western page") << "ru_UA.UTF-8" << 1252;
    QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << 1251;
    QTest::newRow("Greek") << "el_GR.UTF-8" << 1253;
    QTest::newRow("Turkish") << "tr_TR.UTF-8" << 1254;
    QTest::newRow("Turkish in Cyprus: Wine's Western page") << "tr_CY.UTF-8" << 1252;
    QTest::newRow("Uzbek, Cyrillic") << "uz_UZ.UTF-8@cyrillic" << 1251;
    QTest::newRow("Hebrew") << "he_IL.UTF-8" << 1255;
    QTest::newRow("Arabic") << "ar_EG.UTF-8" << 1256;
    QTest::newRow("Lithuanian") << "lt_LT.UTF-8" << 1257;
    QTest::newRow("Vietnamese") << "vi_VN" << 1258;
    QTest::newRow("Thai") << "th_TH.UTF-8" << 874;
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << 932;
    QTest::newRow("Chinese, mainland") << "zh_CN.UTF-8" << 936;
    QTest::newRow("Chinese, Taiwan") << "zh_TW.UTF-8" << 950;
    QTest::newRow("Chinese, Hong Kong") << "zh_HK.UTF-8" << 950;
    QTest::newRow("Korean") << "ko_KR.UTF-8" << 949;
    // 65001 is the number Windows gives to UTF-8, used for languages that have no 8-bit page of
    // their own.
    QTest::newRow("Georgian: no 8-bit page, UTF-8") << "ka_GE.UTF-8" << 65001;
    QTest::newRow("Hindi: no 8-bit page, UTF-8") << "hi_IN" << 65001;
    QTest::newRow("Somali in Somalia: UTF-8") << "so_SO.UTF-8" << 65001;
    QTest::newRow("Somali in Kenya: Western") << "so_KE.UTF-8" << 1252;
    QTest::newRow("Kashmiri, Devanagari") << "ks_IN@devanagari" << 65001;
    // Both parts are in the wrong letter case and the charset is spelled "utf8", yet the answer is
    // the same as for pl_PL.UTF-8.
    QTest::newRow("letter case of the name") << "PL_pl.utf8" << 1250;
}
// clang-format on

void ScriptTest::ansiCodePageOfALocale()
{
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    QCOMPARE(ansiCodePageForLocale(locale), codePage);
}

namespace {

// Differs from OurScript in path and rate, so a comparison of contents shows which of the two a
// file holds. It ends in CR LF, two bytes that one test cuts off.
const QByteArray NewScript = "DirectShowSource(\"Z:\\clips\\new.avi\")\r\n";

} // namespace

// Table rows stay one case per line.
// clang-format off
void ScriptTest::writeReplacesALinkAndNeverItsTarget_data()
{
    QTest::addColumn<QString>("place"); // see makePlace(); the place is {dir}/holiday.avs

    QTest::newRow("POSIX only, symbolic links: a link to the user's notes") << "link:{dir}/notes.txt";
    QTest::newRow("POSIX only, symbolic links: a link to a script of ours") << "link:{dir}/ours.avs";
    QTest::newRow("POSIX only, symbolic links: a dangling link") << "link:{dir}/gone.txt";
    // Opening the pipe through the link for writing would wait for a reader, so a write that
    // followed the link could hang here instead of failing.
    QTest::newRow("POSIX only, symbolic links: a link to a pipe") << "link:{dir}/pipe";
}
// clang-format on

void ScriptTest::writeReplacesALinkAndNeverItsTarget()
{
    // As when a link is swapped in after the place was checked: the write replaces the link
    // itself and leaves whatever it led to as it was.
    QFETCH(QString, place);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makePlace("file:" + QString::fromLatin1(OurScript), dir.filePath("ours.avs"), dir.path());
    makePlace(QStringLiteral("file:my notes\n"), dir.filePath("notes.txt"), dir.path());
    makePlace(QStringLiteral("fifo"), dir.filePath("pipe"), dir.path());
    const QString script = dir.filePath(QStringLiteral("holiday.avs"));
    makePlace(place, script, dir.path());
    // "gone.txt" is never made, so its state shows whether a write went through the dangling link
    // and created it. The four entries counted at the end are the other three and holiday.avs.
    const QStringList others{"ours.avs", "notes.txt", "pipe", "gone.txt"};
    QStringList before;
    for (const QString &other : others)
        before << placeState(dir.filePath(other));

    // saveScript() takes the line without its end, hence chopped(2), and adds CR LF itself, as the
    // comparison with the whole NewScript below shows. An empty string means success.
    QCOMPARE(saveScript(script, NewScript.chopped(2), script), QString());

    // The expected text starts with "file", so it is not enough that the right bytes can be read
    // there: the link must have given way to a plain file.
    QCOMPARE(placeState(script), "file " + QString::fromLatin1(NewScript.toHex()));
    QStringList after;
    for (const QString &other : others)
        after << placeState(dir.filePath(other));
    QCOMPARE(after, before);
    // Nothing is left beside them: the new file took the name.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .size(),
             4);
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::inPlaceWriteOnlyOverWhatItChecked_data()
{
    QTest::addColumn<QString>("place"); // see makePlace(); the place is {dir}/holiday.avs
    QTest::addColumn<bool>("written");

    QTest::newRow("a script of ours") << "file:" + QString::fromLatin1(OurScript) << true;
    // The line begins as ours does, but the comment after it makes isScriptOfOurs() say no, so the
    // user's edit must survive.
    QTest::newRow("the user's edited script") << "file:DirectShowSource(\"x.avi\", fps=25) # keep\r\n" << false;
    QTest::newRow("a directory") << "dir" << false;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a link to a script of ours") << "link:{dir}/ours.avs" << false;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a pipe: no wait") << "fifo" << false;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a link to a pipe: no wait") << "link:{dir}/pipe" << false;
    // "device" is not a kind that makePlace() knows. The test makes the node itself, so that the
    // device is the place and not merely the target of a link.
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a device") << "device" << false;
}
// clang-format on

void ScriptTest::inPlaceWriteOnlyOverWhatItChecked()
{
    // Where the directory takes no new file, the file is written in place: only a plain file,
    // opened without following a link or waiting, that holds a script of ours once open.
    QFETCH(QString, place);
    QFETCH(bool, written);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makePlace("file:" + QString::fromLatin1(OurScript), dir.filePath("ours.avs"), dir.path());
    // Only rows marked as POSIX link to this pipe, so the plain rows can run on Windows without
    // it.
    if (!onWindows())
        makePlace(QStringLiteral("fifo"), dir.filePath("pipe"), dir.path());
    const QString script = dir.filePath(QStringLiteral("holiday.avs"));
    if (place == QLatin1String("device")) {
        if (!makeNullDevice(script))
            QSKIP("Making a device node takes root");
    } else {
        makePlace(place, script, dir.path());
    }
    // Both states are taken before the write, as a refused write must leave the place and the
    // script behind a link exactly as they were.
    const QString before = placeState(script);
    const QString ours = placeState(dir.filePath("ours.avs"));

    // The check is handed in as a function, so it can be applied to what the opened file holds and
    // not to an earlier look at the path. Unlike saveScript(), this takes the bytes complete with
    // their line end.
    const QString error = writeInPlace(script, NewScript, script, isScriptOfOurs);

    QCOMPARE(error.isEmpty(), written);
    if (written) {
        QCOMPARE(placeState(script), "file " + QString::fromLatin1(NewScript.toHex()));
        return;
    }
    // Only the start is compared, because the reason after it differs with what lay at the place.
    QVERIFY(error.startsWith("Cannot create file \"" + script + "\". "));
    QCOMPARE(placeState(script), before);
    QCOMPARE(placeState(dir.filePath("ours.avs")), ours);
}

// Table rows stay one case per line.
// clang-format off
void ScriptTest::namesWindowsReadsAsAnotherFile_data()
{
    QTest::addColumn<QString>("path"); // in Windows form
    QTest::addColumn<bool>("kept");

    // True means that Windows would use the path just as written. False means that it would drop
    // characters, reach a device or refuse the name.
    QTest::newRow("plain") << R"(Z:\home\jo\clips\holiday.avs)" << true;
    QTest::newRow("dots inside names") << R"(C:\my.clips\holiday.2024.avs)" << true;
    QTest::newRow("drive root") << R"(C:\)" << true;
    QTest::newRow("relative") << R"(out\holiday.avs)" << true;
    // A device name counts only when it is the whole name before the extension, so "nullish" is
    // free to use.
    QTest::newRow("a device's name inside a longer name") << R"(C:\clips\nullish.avs)" << true;
    // Device names are looked for in the last part of the path only, whereas dots and spaces at
    // the end are refused in folders too.
    QTest::newRow("a device's name as a folder") << R"(C:\con\holiday.avs)" << true;
    // Windows drops dots and spaces from the end of a name, so "clips." would lead to the folder
    // "clips", which on Linux is a different one.
    QTest::newRow("folder ending in a dot") << R"(Z:\home\jo\clips.\holiday.avs)" << false;
    QTest::newRow("folder ending in a space") << R"(Z:\home\jo\clips \holiday.avs)" << false;
    QTest::newRow("file ending in a dot") << R"(Z:\clips\holiday.avi.)" << false;
    // Forward slashes separate names here as well. Otherwise "clips." would not be seen as a name
    // of its own and its last dot would go unnoticed.
    QTest::newRow("forward slashes") << "Z:/clips./holiday.avs" << false;
    QTest::newRow("NUL with an extension") << R"(Z:\clips\nul.avs)" << false;
    QTest::newRow("con in small letters") << R"(Z:\clips\con.avi)" << false;
    QTest::newRow("PRN alone") << R"(C:\PRN)" << false;
    // Everything from the first dot on is ignored, so "aux.tar.avs" is read as "aux". Cutting off
    // just the last extension would leave "aux.tar" and miss it.
    QTest::newRow("aux with two extensions") << R"(C:\aux.tar.avs)" << false;
    QTest::newRow("COM1") << R"(C:\COM1.avs)" << false;
    QTest::newRow("lpt9") << R"(C:\lpt9.avs)" << false;
    // The space before the dot is ignored too, so "nul " still means the device.
    QTest::newRow("a space before the extension") << R"(C:\nul .avs)" << false;
    QTest::newRow("COM0 is no device") << R"(C:\COM0.avs)" << true;
    QTest::newRow("nul with a colon") << R"(Z:\clips\nul:.avi)" << false;
    QTest::newRow("con with a colon and more") << R"(Z:\clips\con:x.avi)" << false;
    QTest::newRow("CONIN$") << R"(Z:\clips\conin$.avi)" << false;
    QTest::newRow("CONOUT$ in capitals") << R"(Z:\clips\CONOUT$.avi)" << false;
    // Windows takes the superscript digits one to three for plain ones in COM and LPT names, so
    // comparing with 1 to 9 alone is not enough.
    QTest::newRow("COM with a superscript one") << QStringLiteral("Z:\\clips\\COM¹.avi") << false;
    QTest::newRow("lpt with a superscript three, alone") << QStringLiteral("C:\\lpt³") << false;
    QTest::newRow("conin without its dollar is no device") << R"(C:\conin.avs)" << true;
    QTest::newRow("COM4 inside a longer name") << R"(C:\COM4x.avs)" << true;
    QTest::newRow("a question mark") << R"(Z:\clips\what?.avi)" << false;
    QTest::newRow("an asterisk in a folder") << R"(Z:\cl*ps\holiday.avi)" << false;
    QTest::newRow("angle brackets") << R"(Z:\<clips>\holiday.avi)" << false;
    QTest::newRow("a pipe") << R"(Z:\clips\a|b.avi)" << false;
    QTest::newRow("a double quote") << R"(Z:\clips\a"b.avi)" << false;
    QTest::newRow("a colon in a folder") << R"(Z:\clips:1\holiday.avi)" << false;
    // One colon is allowed, straight after the drive letter. A second one is refused, and so is a
    // drive's name further along the path.
    QTest::newRow("a colon after the drive's") << R"(C::\holiday.avi)" << false;
    QTest::newRow("a drive's name later in the path") << R"(Z:\home\c:\holiday.avi)" << false;
    QTest::newRow("a tab in a folder") << "Z:\\clips\tnew\\holiday.avi" << false;
    // A check that stopped at the NUL would see only C:\clips\a and let the path through.
    QTest::newRow("a NUL in a name") << QStringLiteral("C:\\clips\\a") + QChar(u'\0') + QStringLiteral("b.avs") << false;
    QTest::newRow("the last control character") << "C:\\a\x1f.avs" << false;
    // The limit for control characters is 0x1F here. The check on the script's string is stricter
    // and refuses 0x7F as well, so the two cannot share one test.
    QTest::newRow("DEL, which Windows allows") << "C:\\a\x7f.avs" << true;
}
// clang-format on

void ScriptTest::namesWindowsReadsAsAnotherFile()
{
    QFETCH(QString, path);
    QFETCH(bool, kept);
    QCOMPARE(windowsKeepsNames(path), kept);
}

// Starts the tests with a QCoreApplication, so no display is needed. The class is declared in this
// source file, which is why the moc output has to be included at its end.
QTEST_GUILESS_MAIN(ScriptTest)
#include "tst_script.moc"

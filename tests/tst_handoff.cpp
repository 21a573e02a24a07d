// The hand-off: its checks and messages, the script's bytes, name and place, the start of
// VirtualDub, and the removal of the script when the window closes. The rules are driven on the
// hand-off alone, as the main window drives it; the window's own part (the close box and the
// exit command, a hand-off before any refresh) through the window.
#include "HandoffFixture.h"
#include "HandoffProbe.h"
#include "PlaceState.h"
#include "SpecialFiles.h"
#include "core/Script.h"
#include "core/WindowsNames.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Messages = QList<QStringList>; // each {caption, text}

namespace {

// Reduces what the recording platform collected to caption and text, in the order shown. Comparing
// the whole list in one step also catches a box too many, a missing one and a wrong order.
Messages shownMessages(const RecordingPlatform &recorder)
{
    Messages shown;
    for (const RecordingPlatform::Message &message : recorder.messages)
        shown << QStringList{message.caption, message.text};
    return shown;
}

// Two line breaks as the message boxes have them, line feed before carriage return. That is the
// reverse of the CR LF that ends the script's line, and the tests compare texts exactly, so the
// order matters.
const QString LfCr = QStringLiteral("\n\r\n\r");

// Padding for the expected texts. The number of blanks is part of the text compared, so it is
// written as a count instead of a run of spaces that an editor could alter unseen.
QString spaces(int count)
{
    return QString(count, u' ');
}

// Expected boxes are {caption, text} pairs compared character by character. Wording, capitals and
// the 34 blanks before the address have to equal what the program shows; a change of the text
// there needs the same change here.
const QStringList AviSynthGerman{
    "Error!",
    "   AviSynth konnte nicht gefunden werden, bitte Installieren!" + LfCr + spaces(34)
        + "http://avisynth.nl" + LfCr
        + QStringLiteral("Diese Prüfung kann unter \"Einstellungen\" abgeschaltet werden.")};
const QStringList AviSynthEnglish{"Error!", spaces(12) + "Could not found AviSynth, pleas Install!"
                                                + spaces(9) + LfCr + spaces(29)
                                                + "http://avisynth.nl" + LfCr + spaces(12)
                                                + "You can disable this check in \"Settings\"."};
const QStringList VirtualDubGerman{"Hinweis!",
                                   "Bitte Pfad zu VirtualDub, unter Extras-Einstellungen angeben!"};
const QStringList VirtualDubEnglish{"Note!",
                                    "Pleas indicate VirtualDub location, in Extras-Settings!"};
const QStringList VideoGerman{"Hinweis!", "Video-Datei konnte nicht gefunden werden!"};
// What the notes that refuse a path say Windows reads otherwise.
const QString ReadOtherwiseGerman = QStringLiteral(
    "Windows liest diese Namen anders: Namen, die auf einen Punkt oder ein Leerzeichen enden, "
    "Namen mit einem der Zeichen < > : \" | ? *, Gerätenamen (etwa NUL, CON oder CONIN$, auch "
    "mit Endung oder Doppelpunkt), Backslashes in Namen, Namen, die es in mehreren Schreibweisen "
    "gibt, Buchstaben, die Wine in anderer Schreibweise anders zuordnet (etwa ς und Σ oder ı und "
    "I), und Ordner, die kein Laufwerk erreicht.");
const QString ReadOtherwiseEnglish = QStringLiteral(
    "Windows reads these names otherwise: names ending in a dot or a space, names holding one "
    "of the characters < > : \" | ? *, device names (such as NUL, CON or CONIN$, with any "
    "extension or colon), backslashes in names, names that exist in several letter cases, "
    "letters that Wine pairs with other letter cases than here (such as ς and Σ, or ı and I), "
    "and folders that no drive reaches.");
const QStringList VideoEnglish{"Note!", "Could not found video file!"};

// The note shown instead of a start when forwarding is off. The language decides the text alone:
// the caption is the same for each code, and a code other than "deu" or "eng" still gives a box,
// with an empty text. The notes that refuse a hand-off differ in this, as they stay silent without
// a language.
QStringList scriptNote(const QString &languageCode, const QString &scriptPath)
{
    if (languageCode == QLatin1String("deu"))
        return {"Note!", "Folgendes AVS-Script wurde erzeugt:" + LfCr + scriptPath + LfCr
                             + QStringLiteral("Dieses Script wird nicht beim Beenden von "
                                              "Scriptlotse gelöscht!")};
    if (languageCode == QLatin1String("eng"))
        return {"Note!", "Following AVS-Script has ben created:" + LfCr + scriptPath + LfCr
                             + "This script will not be deleted after closing Scriptlotse!"};
    return {"Note!", ""};
}

// Puts `kind` at `path` for real: "file:<text>", "foreign:<text>" (a file of another user),
// "protected:<text>" (a file without write permission), "dir", "fifo", "device" (a null device
// made here), "link:<target>" (relative to the link's directory), or "none".
void makePlace(const QString &kind, const QString &path)
{
    // The number passed to mid() is the length of the prefix with its colon: 5 for "file:" and
    // "link:", 8 for "foreign:", 10 for "protected:". So "file:Version()" creates a file that
    // holds "Version()". A new kind with text needs its own length, and a kind that matches no
    // branch makes nothing.
    if (kind.startsWith(QLatin1String("file:"))) {
        createFile(path, kind.mid(5).toUtf8());
    } else if (kind.startsWith(QLatin1String("foreign:"))) {
        // The file is written first and given away after, since its new owner may be the only one
        // allowed to write it. Changing an owner takes root, hence the skip where that fails.
        createFile(path, kind.mid(8).toUtf8());
        if (!giveToAnotherUser(path))
            QSKIP("giving a file to another user takes root");
    } else if (kind.startsWith(QLatin1String("protected:"))) {
        // Read permission stays for everyone, so the hand-off can still recognise the content as
        // its own form; just the missing write permission makes the difference.
        createFile(path, kind.mid(10).toUtf8());
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
    } else if (kind == QLatin1String("dir")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(makePipe(path));
    } else if (kind == QLatin1String("device")) {
        if (!makeNullDevice(path))
            QSKIP("Making a device node takes root");
    } else if (kind.startsWith(QLatin1String("link:"))) {
        // The target is stored in the link as given and need not exist. "link:../home/gone.txt" at
        // clips/holiday.avs therefore makes a dangling link that points to home/gone.txt.
        QVERIFY(QFile::link(kind.mid(5), path));
    }
}

// The frame rate of the main window's button of that name.
FrameRate rateOfButton(const QString &button)
{
    // Translates the table's button names for the tests that run without a window. A name that is
    // none of the three gives Other, which is how "otherRateButton" gets its value.
    if (button == QLatin1String("noRateButton"))
        return FrameRate::NoRate;
    if (button == QLatin1String("palButton"))
        return FrameRate::Pal;
    if (button == QLatin1String("ntscButton"))
        return FrameRate::Ntsc;
    return FrameRate::Other;
}

} // namespace

// Most tests drive the hand-off through HandoffRun, with a recording platform in place of real
// boxes and program starts; those about closing the window or typing into it use the main window.
// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row. Environment variables belong to the whole process, so a test that changes one
// other than LC_ALL has to put it back itself.
class HandoffTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void scriptLineForEachFrameRate_data();
    void scriptLineForEachFrameRate();
    void scriptNameAndPlace_data();
    void scriptNameAndPlace();
    void scriptIsInTheCodePageOfTheLocale_data();
    void scriptIsInTheCodePageOfTheLocale();
    void refusedCharacterNoteInGerman();
    void aviSynthCheckWarnsAndGoesOn_data();
    void aviSynthCheckWarnsAndGoesOn();
    void stopsBeforeWritingAnything_data();
    void stopsBeforeWritingAnything();
    void forwardDecidesNoteAndStart_data();
    void forwardDecidesNoteAndStart();
    void scriptThatCannotBeCreated_data();
    void scriptThatCannotBeCreated();
    void failedStartNamesTheProgramAndKeepsTheScript();
    void handOffBeforeAnyRefreshOrChoice();
    void secondHandOffReplacesTheFirst();
    void chosenScriptIsNeverReplacedByItsOwnScript_data();
    void chosenScriptIsNeverReplacedByItsOwnScript();
    void closeRemovesTheScriptWhenAsked_data();
    void closeRemovesTheScriptWhenAsked();
    void closeRemovesOnlyTheLastScript();
    void onlyItsOwnScriptIsReplaced_data();
    void onlyItsOwnScriptIsReplaced();
    void removesOnlyTheScriptAsItWrote_data();
    void removesOnlyTheScriptAsItWrote();
    void removalActsOnTheFolderItWroteTo();
    void failedWriteLeavesNothingToRemove();
    void drivePathsAsWineReadsThem_data();
    void drivePathsAsWineReadsThem();
    void scriptIsMadeUnderItsOwnNameBesideOtherLetterCases_data();
    void scriptIsMadeUnderItsOwnNameBesideOtherLetterCases();
    void scriptPathsWindowsReadsOtherwise_data();
    void scriptPathsWindowsReadsOtherwise();
    void videoPathsWindowsReadsOtherwise_data();
    void videoPathsWindowsReadsOtherwise();
    void controlCharacterInTheOtherRate();
    void undecodableNamesAreRefused_data();
    void undecodableNamesAreRefused();
    void unusableWinePrefixIsRefused_data();
    void unusableWinePrefixIsRefused();
    void winePrefixOfAnotherUserIsRefused_data();
    void winePrefixOfAnotherUserIsRefused();
    void pathsTooLongForWindowsAreRefused_data();
    void pathsTooLongForWindowsAreRefused();
    void scriptBehindAnotherUsersLinkIsRefused_data();
    void scriptBehindAnotherUsersLinkIsRefused();
    void hardLinkedScriptIsWrittenOnlyInTheUsersFolder_data();
    void hardLinkedScriptIsWrittenOnlyInTheUsersFolder();
    void legacyLocaleWithoutUtf8TakesOnlyAscii_data();
    void legacyLocaleWithoutUtf8TakesOnlyAscii();
};

// Qt Test calls this before each test function and each of its rows. That is also what undoes the
// LC_ALL set by a row of scriptIsInTheCodePageOfTheLocale().
void HandoffTest::init()
{
    // The Western code page, whatever the locale of the machine that runs the tests.
    qputenv("LC_ALL", "C");
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptLineForEachFrameRate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("otherRate");
    QTest::addColumn<QString>("ending"); // what follows the quoted video path

    // The ending starts right after the closing quote of the path, so without a rate it is just
    // the bracket.
    QTest::newRow("no rate") << "noRateButton" << "" << ")";
    QTest::newRow("PAL") << "palButton" << "" << ", fps=25)";
    QTest::newRow("NTSC") << "ntscButton" << "" << ", fps=23.976)";
    QTest::newRow("other rate") << "otherRateButton" << "29.97" << ", fps=29.97)";
    // An empty rate is not the same as no rate: the parameter is still written, with nothing after
    // the equals sign.
    QTest::newRow("other rate, empty") << "otherRateButton" << "" << ", fps=)";
    // The text goes into the script as it stands, blanks and letters included. Control characters
    // are the exception, see controlCharacterInTheOtherRate().
    QTest::newRow("other rate, unchecked text from the settings") << "otherRateButton" << "30 fps" << ", fps=30 fps)";
}
// clang-format on

void HandoffTest::scriptLineForEachFrameRate()
{
    QFETCH(QString, button);
    QFETCH(QString, otherRate);
    QFETCH(QString, ending);

    HandoffRun run;
    // The video is opened first and the rate put into the request afterwards, so that the row's
    // rate is the one in force when handOff() runs on the request as it stands.
    run.open(run.video);
    run.request.rate = rateOfButton(button);
    // The rate's text is replaced where the row gives one, and also for the other-rate button with
    // an empty cell. Without the second condition the row "other rate, empty" would run with the
    // fixture's text instead of an empty one.
    if (!otherRate.isEmpty() || button == QLatin1String("otherRateButton"))
        run.request.otherRate = otherRate;
    run.handOff();

    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    // Compares the whole file, so nothing may stand before or after the one line. For PAL that is
    // DirectShowSource("<path>", fps=25) with CR LF at the end, the path being in the form Windows
    // programs read.
    QCOMPARE(
        fileBytes(script),
        ("DirectShowSource(\"" + windowsReadsAs(run.video) + "\"" + ending + "\r\n").toLatin1());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptNameAndPlace_data()
{
    QTest::addColumn<QString>("video");    // under the test's directory
    QTest::addColumn<QString>("target");   // {dir} stands for the test's directory
    QTest::addColumn<QString>("scriptPath");
    QTest::addColumn<QString>("nativeScript"); // where the file lands, under the test's directory

    const QString same = QStringLiteral("same as video");
    // The blank in the folder "my clips" has to stay, because the folder exists under that name;
    // the blank in "My Clip" belongs to the new file's name and is replaced.
    QTest::newRow("space becomes underscore in the name only") << "my clips/My Clip.avi" << same << "{dir}/my clips/My_Clip.avs" << "my clips/My_Clip.avs";
    // The name loses its last four characters, whatever they are, and gets ".avs". "holiday.mpeg"
    // less "mpeg" leaves "holiday.", hence the two dots. The rule is kept with its odd results.
    QTest::newRow("four-letter extension") << "clips/holiday.mpeg" << same << "{dir}/clips/holiday..avs" << "clips/holiday..avs";
    // "a.ts" has exactly four characters, so nothing is left before the new extension.
    QTest::newRow("short name") << "clips/a.ts" << same << "{dir}/clips/.avs" << "clips/.avs";
    QTest::newRow("non-ASCII") << QStringLiteral("clips/Jörg é.avi") << same << QStringLiteral("{dir}/clips/Jörg_é.avs") << QStringLiteral("clips/Jörg_é.avs");
    QTest::newRow("long name") << "clips/" + QString(200, u'v') + ".avi" << same << "{dir}/clips/" + QString(200, u'v') + ".avs" << "clips/" + QString(200, u'v') + ".avs";
    // Here the two last columns differ in kind: the path the program keeps and hands on stays a
    // Windows one, while the file itself is looked for in the prefix's drive_c folder.
    QTest::newRow("POSIX only, the Wine prefix holds drive C: target C:\\ through the prefix") << "clips/holiday.avi" << "C:\\" << "C:\\holiday.avs" << "wine/drive_c/holiday.avs";
    // Target and name are put together as text. "C:\out" and "holiday.avs" give
    // "C:\outholiday.avs", a file beside a folder "out" and not in it, so a target folder has to
    // end in a separator.
    QTest::newRow("POSIX only, the Wine prefix holds drive C: target without separator is joined") << "clips/holiday.avi" << "C:\\out" << "C:\\outholiday.avs" << "wine/drive_c/outholiday.avs";
    QTest::newRow("target without separator is joined") << "clips/holiday.avi" << "{dir}/out" << "{dir}/outholiday.avs" << "outholiday.avs";
    QTest::newRow("native target") << "clips/holiday.avi" << "{dir}/out/" << "{dir}/out/holiday.avs" << "out/holiday.avs";
    // Without a target the path is the bare name, which is relative; the file then lands in the
    // directory the hand-off runs in.
    QTest::newRow("empty target: current directory") << "clips/holiday.avi" << "" << "holiday.avs" << "holiday.avs";
}
// clang-format on

void HandoffTest::scriptNameAndPlace()
{
    QFETCH(QString, video);
    QFETCH(QString, target);
    QFETCH(QString, scriptPath);
    QFETCH(QString, nativeScript);

    SKIP_ROW_ON_OTHER_SYSTEMS();
    HandoffRun run;
    // Takes the text by value because replace() changes the string it is called on, and the cells
    // are still needed as they were. Separators are turned into the system's own, so one table
    // serves POSIX and Windows.
    const auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace("{dir}", run.dirPath()));
    };
    // The folder is made for each row. It lets the native target succeed, and it makes the row
    // without a separator meaningful, since "out" exists and still is not used.
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("out"))));
    const QString videoPath = run.path(video);
    createFile(videoPath);
    run.settings.setValue(Setting::ScriptTarget, expand(target));
    run.handOff(videoPath);

    QCOMPARE(run.recorder().errors, QStringList());
    // Two views of one file are checked: the path the hand-off remembers, in the form of the
    // target setting, and below it the bytes at the native place. A script written to the wrong
    // folder would pass the first check and fail the second.
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), expand(scriptPath));
    const QByteArray bytes = fileBytes(run.path(nativeScript));
    QVERIFY2(!bytes.isEmpty(), qPrintable(nativeScript));
    // The video path inside keeps its spaces and letters (here all in Latin-1, which the Western
    // code page keeps byte by byte).
    QVERIFY(QString::fromLatin1(bytes).contains(windowsReadsAs(videoPath)));
    QCOMPARE(run.recorder().starts.size(), 1);
    // VirtualDub has to get the very path that was remembered. With a C: target that is the
    // Windows form, not the native file's path.
    QCOMPARE(run.recorder().starts.constFirst().argument, HandoffProbe::scriptPath(run.handoff));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptIsInTheCodePageOfTheLocale_data()
{
    QTest::addColumn<QString>("locale"); // LC_ALL; none of these but C is installed here
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("nameBytes"); // empty: refused

    QTest::newRow("Western: e acute") << "C" << QStringLiteral("Été.avi") << QByteArray("\xc9t\xe9.avi");
    // These characters lie between 0x80 and 0x9F, where code page 1252 has printable characters
    // and Latin-1 has control codes. An encoder that used Latin-1 would pass the row before and
    // fail here.
    QTest::newRow("Western: right single quote and dash") << "C" << QStringLiteral("don’t – go.avi") << QByteArray("don\x92t \x96 go.avi");
    QTest::newRow("Western: euro sign") << "C" << QStringLiteral("€.avi") << QByteArray("\x80.avi");
    QTest::newRow("Western: S caron and OE") << "C" << QStringLiteral("Škoda Œuvre.avi") << QByteArray("\x8akoda \x8cuvre.avi");
    QTest::newRow("Western: L stroke refused") << "C" << QStringLiteral("Łódź.avi") << QByteArray();
    QTest::newRow("Western: Cyrillic refused") << "C" << QStringLiteral("Дача.avi") << QByteArray();
    QTest::newRow("Western: beyond 16 bits refused") << "C" << QStringLiteral("🎬.avi") << QByteArray();
    QTest::newRow("POSIX only, the code page follows LC_ALL here: German locale, not installed here: Western") << "de_DE.UTF-8" << QStringLiteral("Jörg.avi") << QByteArray("J\xf6rg.avi");
    // The literal is split before the "d" because a hex escape takes in as many hex digits as
    // follow: "\xf3d" would be read as one number. The same goes for the "e" after "\xdf" in the
    // German row below.
    QTest::newRow("POSIX only, the code page follows LC_ALL here: Polish locale: L stroke in 1250") << "pl_PL.UTF-8" << QStringLiteral("Łódź.avi") << QByteArray("\xa3\xf3" "d\x9f.avi");
    QTest::newRow("POSIX only, the code page follows LC_ALL here: Russian locale: Cyrillic in 1251") << "ru_RU.UTF-8" << QStringLiteral("Дача.avi") << QByteArray("\xc4\xe0\xf7\xe0.avi");
    QTest::newRow("POSIX only, Wine gets the UTF-8 locale of a legacy one: German in ISO-8859-1") << "de_DE" << QStringLiteral("Größe.avi") << QByteArray("Gr\xf6\xdf" "e.avi");
    // The euro sign tells the code pages apart: the expected byte is the one of code page 1252,
    // not the one that the locale's own character set, ISO-8859-15, has for it.
    QTest::newRow("POSIX only, Wine gets the UTF-8 locale of a legacy one: German with the euro") << "de_DE@euro" << QStringLiteral("5 €.avi") << QByteArray("5 \x80.avi");
    // The bytes expected are those of the row for the UTF-8 Russian locale. The locale's own
    // character set, KOI8-R, must not show through.
    QTest::newRow("POSIX only, Wine gets the UTF-8 locale of a legacy one: Russian in KOI8-R") << "ru_RU.koi8r" << QStringLiteral("Дача.avi") << QByteArray("\xc4\xe0\xf7\xe0.avi");
    QTest::newRow("POSIX only, Wine gets the UTF-8 locale of a legacy one: Japanese in EUC-JP") << "ja_JP.eucjp" << QStringLiteral("日本.avi") << QByteArray("\x93\xfa\x96\x7b.avi");
    QTest::newRow("POSIX only, Wine gets the UTF-8 locale of a legacy one: Greek in ISO-8859-7") << "el_GR" << QStringLiteral("Ελλάδα.avi") << QByteArray("\xc5\xeb\xeb\xdc\xe4\xe1.avi");
    // In UTF-8 each of the five letters takes three bytes, so the expected name has 15 bytes
    // before its extension.
    QTest::newRow("POSIX only, the code page follows LC_ALL here: Georgian locale, no 8-bit page: UTF-8") << "ka_GE.UTF-8" << QStringLiteral("ფილმი.avi") << QByteArray("\xe1\x83\xa4\xe1\x83\x98\xe1\x83\x9a\xe1\x83\x9b\xe1\x83\x98.avi");
}
// clang-format on

void HandoffTest::scriptIsInTheCodePageOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QByteArray, nameBytes);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    // On Windows the code page is a setting of the system and not of LC_ALL, so the expected bytes
    // hold there on a Western system alone. Asking for an empty text is enough to learn the page.
    if (onWindows() && ansiText(QString()).codePage != 1252)
        QSKIP("This Windows' ANSI code page is not the Western one");

    // Set before the fixture is built, so that everything the hand-off asks about the locale gets
    // the row's answer.
    qputenv("LC_ALL", locale.toLatin1());
    HandoffRun run;
    const QString video = run.path(QStringLiteral("clips/") + name);
    createFile(video);
    run.handOff(video);

    if (nameBytes.isEmpty()) {
        // The refused rows begin with the character that cannot be written. One beyond 16 bits
        // takes two UTF-16 units, so left(2) is needed to show it whole; half of the pair would
        // not match the note. The number is taken from toUcs4() for the same reason: "Ł" gives
        // U+0141 with its zero filled in, and the film sign gives its five digits U+1F3AC.
        const QString refused = name.left(name.front().isHighSurrogate() ? 2 : 1);
        QCOMPARE(shownMessages(run.recorder()),
                 (Messages{{"Note!", "The character \"" + refused + "\" ("
                                         + QString::asprintf("U+%04X", name.toUcs4().constFirst())
                                         + ") cannot be written into the AVS-Script: AviSynth "
                                           "reads the script in code page 1252, which does not "
                                           "hold this character. It is not created!"}}));
        // A refusal comes before the file is created: no script, no path remembered, no start. The
        // path counts because the next choice and the exit remove the file it names.
        QVERIFY(!QFile::exists(run.path(QStringLiteral("clips/") + name.chopped(4) + ".avs")));
        QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
        QVERIFY(run.recorder().starts.isEmpty());
        return;
    }
    // The folder part is converted on its own and the row supplies the bytes of the name, so the
    // expected value does not come from the encoder under test.
    const QByteArray expected = "DirectShowSource(\""
                                + windowsReadsAs(run.path(QStringLiteral("clips/"))).toLatin1()
                                + nameBytes + "\", fps=25)\r\n";
    QCOMPARE(fileBytes(HandoffProbe::scriptPath(run.handoff)), expected);
    QCOMPARE(run.recorder().messages.size(), 0);
}

// The same refusal as in the Western rows for "Łódź", in German. init() has set the locale to C,
// which gives code page 1252 on POSIX systems.
void HandoffTest::refusedCharacterNoteInGerman()
{
    if (onWindows() && ansiText(QString()).codePage != 1252)
        QSKIP("This Windows' ANSI code page is not the Western one");
    HandoffSettings settings;
    settings.language = QStringLiteral("deu");
    HandoffRun run(settings);
    const QString video = run.path(QStringLiteral("clips/Łódź.avi"));
    createFile(video);
    run.handOff(video);
    QCOMPARE(shownMessages(run.recorder()),
             (Messages{{"Hinweis!",
                        QStringLiteral("Das Zeichen \"Ł\" (U+0141) kann nicht in das AVS-Script "
                                       "geschrieben werden: AviSynth liest das Script "
                                       "in der Codepage 1252, die dieses Zeichen "
                                       "nicht enthält. Es wird nicht erzeugt!")}}));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::aviSynthCheckWarnsAndGoesOn_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("library"); // placed in the prefix, relative to drive_c/windows
    QTest::addColumn<Messages>("messages");

    QTest::newRow("missing, English") << "true" << "eng" << "" << Messages{AviSynthEnglish};
    QTest::newRow("missing, German") << "true" << "deu" << "" << Messages{AviSynthGerman};
    // "fra" has no texts, yet the box is still shown, with its caption and nothing in it. The
    // checks in stopsBeforeWritingAnything() behave differently and show no box at all.
    QTest::newRow("missing, no language: empty box") << "true" << "fra" << "" << Messages{{"Error!", ""}};
    QTest::newRow("in system32") << "true" << "eng" << "system32/avisynth.dll" << Messages{};
    // Names in a Windows folder are found in any letter case, so a search for one exact spelling
    // on a POSIX file system would miss this library.
    QTest::newRow("in system32, other letter case") << "true" << "eng" << "system32/AviSynth.DLL" << Messages{};
    QTest::newRow("in syswow64, where a 32-bit AviSynth lives") << "true" << "eng" << "syswow64/AviSynth.dll" << Messages{};
    // The slash at the end makes the test create a folder of that name. A check that asked just
    // whether the path exists would take it for the library.
    QTest::newRow("a directory of that name in syswow64 is no library") << "true" << "eng" << "syswow64/avisynth.dll/" << Messages{AviSynthEnglish};
    QTest::newRow("a directory of that name is no library") << "true" << "eng" << "system32/avisynth.dll/" << Messages{AviSynthEnglish};
    QTest::newRow("somewhere else in the prefix") << "true" << "eng" << "avisynth.dll" << Messages{AviSynthEnglish};
    QTest::newRow("check off") << "false" << "eng" << "" << Messages{};
    // The flags are compared as exact text: "True" is not "true", so the check is off and no box
    // appears although the library is missing.
    QTest::newRow("True is no flag") << "True" << "eng" << "" << Messages{};
}
// clang-format on

void HandoffTest::aviSynthCheckWarnsAndGoesOn()
{
    QFETCH(QString, check);
    QFETCH(QString, language);
    QFETCH(QString, library);
    QFETCH(Messages, messages);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffSettings settings;
    settings.aviSynthCheck = check;
    settings.language = language;
    HandoffRun run(settings);
    // A trailing slash in the cell means a folder, other text a file, and an empty cell leaves the
    // prefix without the library.
    if (library.endsWith(u'/'))
        QVERIFY(QDir().mkpath(run.path("wine/drive_c/windows/" + library)));
    else if (!library.isEmpty())
        createFile(run.path("wine/drive_c/windows/" + library), "MZ");
    run.handOff(run.video);

    // The box is a warning and does not stop anything: in each row, warned or not, the script is
    // written and VirtualDub is started once.
    QCOMPARE(shownMessages(run.recorder()), messages);
    QVERIFY(QFile::exists(run.path(QStringLiteral("clips/holiday.avs"))));
    QCOMPARE(run.recorder().starts.size(), 1);
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::stopsBeforeWritingAnything_data()
{
    QTest::addColumn<QString>("virtualDub"); // {vd} the existing one; paths under the test's directory
    QTest::addColumn<QString>("video");      // {video} the chosen one, the video path the request carries
    QTest::addColumn<QString>("language");
    QTest::addColumn<Messages>("messages");

    QTest::newRow("VirtualDub empty") << "" << "{video}" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("VirtualDub empty, German") << "" << "{video}" << "deu" << Messages{VirtualDubGerman};
    // Without a known language the hand-off stops just the same but shows nothing.
    QTest::newRow("VirtualDub empty, no language: silent") << "" << "{video}" << "" << Messages{};
    // The file vd/VirtualDub2.exe is not there; a path that is set but leads nowhere gets the same
    // note as an empty one.
    QTest::newRow("VirtualDub wrong") << "{dir}/vd/VirtualDub2.exe" << "{video}" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("VirtualDub a directory") << "{dir}/vd" << "{video}" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("video empty") << "{vd}" << "" << "eng" << Messages{VideoEnglish};
    QTest::newRow("video missing, German") << "{vd}" << "{dir}/clips/gone.avi" << "deu" << Messages{VideoGerman};
    QTest::newRow("video missing, no language: silent") << "{vd}" << "{dir}/clips/gone.avi" << "xx" << Messages{};
    QTest::newRow("video a directory") << "{vd}" << "{dir}/clips" << "eng" << Messages{VideoEnglish};
    // Both paths are bad, and the one note expected is VirtualDub's. This fixes the order of the
    // checks: the video is not looked at once the first has failed.
    QTest::newRow("VirtualDub checked before the video") << "" << "" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("POSIX only, Windows names cannot hold a double quote: double quote in the video path") << "{vd}" << "{dir}/clips/say \"hi\".avi" << "eng" << Messages{{"Note!", "The video file's path contains a double quote (\") and cannot be written into an AVS script!"}};
    QTest::newRow("POSIX only, Windows names cannot hold a double quote: double quote, German") << "{vd}" << "{dir}/clips/say \"hi\".avi" << "deu" << Messages{{"Hinweis!", QStringLiteral("Der Pfad der Video-Datei enthält ein Anführungszeichen (\") und kann nicht in ein AVS-Script geschrieben werden!")}};
    QTest::newRow("POSIX only, Windows names cannot hold a double quote: double quote, no language: silent") << "{vd}" << "{dir}/clips/say \"hi\".avi" << "" << Messages{};
    const QStringList controlEnglish{"Note!", "The video file's path contains a control character (such as a line break) and cannot be written into an AVS script!"};
    QTest::newRow("POSIX only, Windows names cannot hold a control character: line feed in the video path") << "{vd}" << "{dir}/clips/a\nb.avi" << "eng" << Messages{controlEnglish};
    QTest::newRow("POSIX only, Windows names cannot hold a control character: line feed, German") << "{vd}" << "{dir}/clips/a\nb.avi" << "deu" << Messages{{"Hinweis!", QStringLiteral("Der Pfad der Video-Datei enthält ein Steuerzeichen (etwa einen Zeilenumbruch) und kann nicht in ein AVS-Script geschrieben werden!")}};
    QTest::newRow("POSIX only, Windows names cannot hold a control character: line feed, no language: silent") << "{vd}" << "{dir}/clips/a\nb.avi" << "" << Messages{};
    QTest::newRow("POSIX only, Windows names cannot hold a control character: carriage return") << "{vd}" << "{dir}/clips/a\rb.avi" << "eng" << Messages{controlEnglish};
    QTest::newRow("POSIX only, Windows names cannot hold a control character: tab") << "{vd}" << "{dir}/clips/a\tb.avi" << "eng" << Messages{controlEnglish};
    // The literal is split because the "b" that follows is a hex digit and would otherwise become
    // part of the escape.
    QTest::newRow("POSIX only, Windows names cannot hold a control character: another control character") << "{vd}" << "{dir}/clips/a\x01" "b.avi" << "eng" << Messages{controlEnglish};
    // The whole path is written into the script, so a line break in a folder's name would cut the
    // line just as one in the file's name would.
    QTest::newRow("POSIX only, Windows names cannot hold a control character: in a directory's name") << "{vd}" << "{dir}/clips\n/holiday.avi" << "eng" << Messages{controlEnglish};
}
// clang-format on

void HandoffTest::stopsBeforeWritingAnything()
{
    QFETCH(QString, virtualDub);
    QFETCH(QString, video);
    QFETCH(QString, language);
    QFETCH(Messages, messages);

    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffRun run;
    // The separators are converted before {vd} and {video} are filled in, so those two paths go in
    // exactly as the fixture holds them.
    const auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace("{dir}", run.dirPath()))
            .replace("{vd}", run.virtualDub)
            .replace("{video}", run.video);
    };
    // The odd names are real files, so that only their names stop the hand-off.
    static const QRegularExpression oddName(QStringLiteral("[\"\\x01-\\x1f]"));
    // The pattern matches a double quote and the characters 1 to 31. The rows with a missing video
    // have none of these, so their file stays missing.
    if (video.contains(oddName))
        createFile(expand(video));
    // Taken after the oddly named files are made, so that these count as there before and the
    // comparison at the end shows just what the hand-off added.
    const QStringList clips = QDir(run.path(QStringLiteral("clips"))).entryList(QDir::Files);
    run.settings.setValue(Setting::VirtualDubPath, expand(virtualDub));
    // The target is a folder that does not exist. If a check came too late, either the folder or
    // an error about it would show up below.
    run.settings.setValue(Setting::ScriptTarget, expand("{dir}/out/"));
    run.language = language;
    run.open(run.video);
    // The request is given the row's path after a good video was opened. That way an empty or
    // missing path reaches the hand-off itself, which has to check it again and cannot rely on the
    // choice made earlier.
    run.request.video = expand(video);
    run.handOff();

    QCOMPARE(shownMessages(run.recorder()), messages);
    QVERIFY(run.recorder().starts.isEmpty());
    QVERIFY(run.recorder().errors.isEmpty());
    QVERIFY(!QFile::exists(run.path(QStringLiteral("out"))));
    QCOMPARE(QDir(run.path(QStringLiteral("clips"))).entryList(QDir::Files), clips);
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::forwardDecidesNoteAndStart_data()
{
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("virtualDub"); // {vd} the existing one
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("started");

    QTest::newRow("true: started") << "true" << "{vd}" << "eng" << false << true;
    QTest::newRow("false: note, English") << "false" << "{vd}" << "eng" << true << false;
    QTest::newRow("false: note, German") << "false" << "{vd}" << "deu" << true << false;
    // Not silent, unlike the refusals: scriptNote() expects a box with a caption and an empty
    // text.
    QTest::newRow("false: empty note without language") << "false" << "{vd}" << "" << true << false;
    // VirtualDub's path is needed for a start alone. With forwarding off, an empty path must
    // neither stop the hand-off nor bring up the note about it.
    QTest::newRow("false: VirtualDub not checked") << "false" << "" << "eng" << true << false;
    // Forwarding knows three cases: "true" starts, "false" shows the note, and anything else does
    // neither. The bad path in this row shows that VirtualDub is not checked in the third case
    // either.
    QTest::newRow("empty: neither") << "" << "nowhere.exe" << "eng" << false << false;
    QTest::newRow("other value: neither") << "yes" << "" << "eng" << false << false;
}
// clang-format on

void HandoffTest::forwardDecidesNoteAndStart()
{
    QFETCH(QString, forward);
    QFETCH(QString, virtualDub);
    QFETCH(QString, language);
    QFETCH(bool, note);
    QFETCH(bool, started);

    HandoffRun run;
    run.settings.setValue(Setting::ScriptForward, forward);
    run.settings.setValue(Setting::VirtualDubPath,
                          QString(virtualDub).replace("{vd}", run.virtualDub));
    run.language = language;
    run.handOff(run.video);

    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    // Checked for each row before the differences: the script is written whatever the forward
    // setting says, which decides just what happens afterwards.
    QVERIFY(QFile::exists(script));
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), script);
    QCOMPARE(shownMessages(run.recorder()),
             note ? Messages{scriptNote(language, script)} : Messages{});
    QCOMPARE(run.recorder().starts.size(), started ? 1 : 0);
    if (started) {
        const RecordingPlatform::Start &start = run.recorder().starts.constFirst();
        QCOMPARE(start.program, run.virtualDub);
        QCOMPARE(start.argument, script);
        // The start directory is handed on, as a relative script path would otherwise be looked
        // for in another place.
        QCOMPARE(start.workingDirectory, run.request.startDirectory);
    }
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptThatCannotBeCreated_data()
{
    QTest::addColumn<QString>("target"); // {dir} the test's directory
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("scriptPath");

    QTest::newRow("missing directory") << "{dir}/missing/" << "true" << "{dir}/missing/My_Clip.avs";
    // With forwarding off, a success would show the note that a script was created. After the
    // failure that note must not appear, and the error alone is expected.
    QTest::newRow("missing directory, note not shown") << "{dir}/missing/" << "false" << "{dir}/missing/My_Clip.avs";
    // "My Clip.avi" is the video itself, a regular file, so no folder can be found below it and
    // the script cannot be created there.
    QTest::newRow("directory below a regular file") << "{dir}/clips/My Clip.avi/" << "true" << "{dir}/clips/My Clip.avi/My_Clip.avs";
    QTest::newRow("drive the prefix does not have") << "Q:\\" << "true" << "Q:\\My_Clip.avs";
}
// clang-format on

void HandoffTest::scriptThatCannotBeCreated()
{
    QFETCH(QString, target);
    QFETCH(QString, forward);
    QFETCH(QString, scriptPath);

    HandoffRun run;
    const auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace("{dir}", run.dirPath()));
    };
    const QString video = run.path(QStringLiteral("clips/My Clip.avi"));
    createFile(video);
    run.settings.setValue(Setting::ScriptTarget, expand(target));
    run.settings.setValue(Setting::ScriptForward, forward);
    run.handOff(video);

    // The cell is expanded in place, as the error names the path in the system's own separators.
    scriptPath = expand(scriptPath);
    QCOMPARE(run.recorder().errors.size(), 1);
    // Just the beginning is compared. After the full stop comes the reason, which is not fixed
    // here because it can differ by system and by row.
    QVERIFY2(run.recorder().errors.constFirst().startsWith("Cannot create file \"" + scriptPath
                                                           + "\". "),
             qPrintable(run.recorder().errors.constFirst()));
    QVERIFY(run.recorder().messages.isEmpty());
    QVERIFY(run.recorder().starts.isEmpty());
    // Cross-checks the table: the path in the third column has to be the target with the script's
    // name appended, where the blank of "My Clip" has become an underscore.
    if (target != QLatin1String("same as video"))
        QCOMPARE(scriptPath, expand(target) + QStringLiteral("My_Clip.avs"));
    // Nothing was written, so no path may be remembered; otherwise the exit would go and remove a
    // file at that place.
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
}

// The recording platform is told to fail the start with a given reason. The error has to name the
// program and then that reason. The script stays, since writing it had already succeeded and the
// user can still open it by hand.
void HandoffTest::failedStartNamesTheProgramAndKeepsTheScript()
{
    HandoffRun run;
    run.recorder().startFailure = QStringLiteral("The program does not exist.");
    run.handOff(run.video);

    QCOMPARE(run.recorder().errors,
             QStringList{"Cannot start \"" + run.virtualDub + "\". The program does not exist."});
    QVERIFY(QFile::exists(run.path(QStringLiteral("clips/holiday.avs"))));
    QVERIFY(run.recorder().messages.isEmpty());
}

void HandoffTest::handOffBeforeAnyRefreshOrChoice()
{
    // Nothing loaded: no check, no button checked, no target. A typed path still gives a script
    // named after it: an empty line, in the current directory.
    AppUnderTest app;
    const QString video = app.path(QStringLiteral("typed.avi"));
    createFile(video);
    app.mainWindow->videoPathEdit->setText(video);
    app.mainWindow->handOffButton->click();

    // With no target loaded, the remembered path is the bare name. The file is then found in the
    // fixture's directory, the one the window runs in. The name follows the usual rule:
    // "typed.avi" less four characters plus ".avs".
    QCOMPARE(HandoffProbe::scriptPath(MainWindowProbe::handoff(*app.mainWindow)),
             QStringLiteral("typed.avs"));
    QCOMPARE(fileBytes(app.path(QStringLiteral("typed.avs"))), QByteArray("\r\n"));
    QVERIFY(app.recorder.messages.isEmpty());
    // No forward setting was loaded, so it is neither "true" nor "false", and the hand-off shows
    // no note and starts nothing.
    QVERIFY(app.recorder.starts.isEmpty());
}

// The second hand-off uses the same request with another rate, so it arrives at the same path and
// finds its own script there. It has to replace it without a question: two starts with an equal
// argument, and in the file the rate of the second, 23.976.
void HandoffTest::secondHandOffReplacesTheFirst()
{
    HandoffRun run;
    run.handOff(run.video);
    run.request.rate = FrameRate::Ntsc;
    run.handOff();

    QCOMPARE(run.recorder().starts.size(), 2);
    QCOMPARE(run.recorder().starts.at(0).argument, run.recorder().starts.at(1).argument);
    QCOMPARE(
        fileBytes(HandoffProbe::scriptPath(run.handoff)),
        ("DirectShowSource(\"" + windowsReadsAs(run.video) + "\", fps=23.976)\r\n").toLatin1());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::chosenScriptIsNeverReplacedByItsOwnScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Messages>("messages");
    QTest::newRow("English") << "eng" << Messages{{"Note!", "The AVS-Script would have the same name as the chosen file and would overwrite it. It is not created!"}};
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: German") << "deu" << Messages{{"Hinweis!", "Das AVS-Script hätte denselben Namen wie die gewählte Datei und würde sie überschreiben. Es wird nicht erzeugt!"}};
    // The refusal holds without a language too; just the box is missing. The test checks the bytes
    // of the chosen file in each row.
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: no language: silent") << "" << Messages{};
}
// clang-format on

void HandoffTest::chosenScriptIsNeverReplacedByItsOwnScript()
{
    QFETCH(QString, language);
    QFETCH(Messages, messages);

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    // A normal hand-off goes first, so that there is a remembered script when the refused one
    // follows. It also accounts for the single start expected below.
    run.handOff(run.video);

    // The user's own script, chosen as the video: its name less ".avs" plus ".avs" is itself.
    const QString ownScript = run.path(QStringLiteral("clips/mine.avs"));
    createFile(ownScript, "Version()\r\n");
    run.recorder().messages.clear();
    // "mine.avs" less its last four characters is "mine", and with ".avs" it is "mine.avs" again,
    // the chosen file itself. Writing would destroy the user's script and hand VirtualDub a script
    // that opens itself.
    run.handOff(ownScript);

    QCOMPARE(fileBytes(ownScript), QByteArray("Version()\r\n"));
    QCOMPARE(shownMessages(run.recorder()), messages);
    QCOMPARE(run.recorder().starts.size(), 1);
    // The refused path must not become the remembered one. If it did, the removal at the next
    // choice or at the exit would act on the user's file.
    QVERIFY(HandoffProbe::scriptPath(run.handoff) != ownScript);
    // Neither the next choice nor the exit deletes it as the last script.
    run.open(std::nullopt);
    run.close();
    QVERIFY(QFile::exists(ownScript));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::closeRemovesTheScriptWhenAsked_data()
{
    QTest::addColumn<QString>("scriptDelete");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("delete, forward: menu") << "true" << "true" << true << true;
    QTest::newRow("delete, forward: close button") << "true" << "true" << false << true;
    // With forwarding off, the note has told the user that the script will not be deleted. That
    // promise outweighs the delete setting.
    QTest::newRow("delete, note promised to keep") << "true" << "false" << true << false;
    QTest::newRow("delete, forward empty") << "true" << "" << false << true;
    // "False" is not the exact "false", so no note was due and no promise was made; the script
    // goes as with any other value.
    QTest::newRow("delete, forward other") << "true" << "False" << true << true;
    QTest::newRow("no delete") << "false" << "true" << true << false;
    QTest::newRow("True is no flag") << "True" << "true" << false << false;
}
// clang-format on

void HandoffTest::closeRemovesTheScriptWhenAsked()
{
    QFETCH(QString, scriptDelete);
    QFETCH(QString, forward);
    QFETCH(bool, byMenu);
    QFETCH(bool, deleted);

    HandoffApp run;
    run.handOff(run.video);
    const QString script = HandoffProbe::scriptPath(MainWindowProbe::handoff(run.window()));
    QVERIFY(QFile::exists(script));

    run.window().show();
    // The window has to be on screen first, as the test goes on to close it and then asks whether
    // it is still visible.
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    // The settings at closing time count, not those at the hand-off.
    HandoffSettings atClosing;
    // The new settings carry over the path of VirtualDub and change the two flags under test. They
    // are loaded after the script was written, which is what makes the closing moment decide.
    atClosing.virtualDub = run.virtualDub;
    atClosing.scriptDelete = scriptDelete;
    atClosing.forward = forward;
    run.changeSettings(atClosing);
    // The menu's exit and the close box are two ways into the same clean-up, and the table sends
    // rows through each of them.
    if (byMenu)
        run.window().exitAction->trigger();
    else
        QVERIFY(run.window().close());

    QVERIFY(!run.window().isVisible());
    QCOMPARE(!QFile::exists(script), deleted);
    QVERIFY(QFile::exists(run.video));
}

// One script is remembered at a time. Deleting is switched off while the second hand-off takes the
// place of the first, so the first script survives the change of video. It is switched on again
// before the close, which then removes the second script, while the first is no longer known to
// the hand-off.
void HandoffTest::closeRemovesOnlyTheLastScript()
{
    HandoffRun run;
    run.handOff(run.video);
    const QString first = HandoffProbe::scriptPath(run.handoff);
    const QString other = run.path(QStringLiteral("clips/other.avi"));
    createFile(other);
    run.settings.setValue(Setting::ScriptDelete, QStringLiteral("false"));
    run.handOff(other);
    run.settings.setValue(Setting::ScriptDelete, QStringLiteral("true"));

    run.close();
    QVERIFY(QFile::exists(first));
    QVERIFY(!QFile::exists(run.path(QStringLiteral("clips/other.avs"))));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::onlyItsOwnScriptIsReplaced_data()
{
    QTest::addColumn<QString>("place");    // at clips/holiday.avs, see makePlace()
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");     // {script} the script's path; empty: replaced

    const QString link = QStringLiteral("The AVS-Script's place is taken by a symbolic link or by something other than a plain file:\n\r\n\r{script}\n\r\n\rIt is not overwritten. The script is not created!");
    const QString own = QStringLiteral("A file with the AVS-Script's name exists that Scriptlotse did not write:\n\r\n\r{script}\n\r\n\rIt is not overwritten. The script is not created!");
    QTest::newRow("POSIX only, pipes, devices and symbolic links: link to the user's notes") << "link:../home/notes.txt" << "eng" << link;
    // The content behind the link would pass as the program's own, so this row shows that the link
    // itself is the reason to refuse and not what it leads to.
    QTest::newRow("POSIX only, pipes, devices and symbolic links: link to a script of ours elsewhere") << "link:../home/ours.avs" << "eng" << link;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: link to a directory") << "link:../home" << "eng" << link;
    // Nothing exists behind this link, so a plain test for existence would call the place free,
    // and writing would create a file in the user's home folder.
    QTest::newRow("POSIX only, pipes, devices and symbolic links: dangling link") << "link:../home/gone.txt" << "eng" << link;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: link to a device") << "link:../home/null" << "eng" << link;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a device") << "device" << "eng" << link;
    QTest::newRow("a directory") << "dir" << "eng" << link;
    // Opening a pipe to read it normally waits until someone writes into it. The kind of file
    // therefore has to be known before its content is read, or the program would hang here.
    QTest::newRow("POSIX only, pipes, devices and symbolic links: a pipe: no wait") << "fifo" << "eng" << link;
    QTest::newRow("POSIX only, pipes, devices and symbolic links: link, German") << "link:../home/notes.txt" << "deu" << QStringLiteral("An der Stelle des AVS-Scripts liegt ein symbolischer Link oder etwas anderes als eine gewöhnliche Datei:\n\r\n\r{script}\n\r\n\rEs wird nicht überschrieben. Das Script wird nicht erzeugt!");
    // A dash stands for a refusal without a box. It has to differ from the empty cell, which means
    // that the script is replaced.
    QTest::newRow("POSIX only, pipes, devices and symbolic links: link, no language: silent") << "link:../home/notes.txt" << "" << "-";
    QTest::newRow("the user's own script") << "file:DirectShowSource(\"holiday.avi\")\r\nTrim(0, 100)\r\n" << "eng" << own;
    QTest::newRow("the user's script of another form") << "file:AviSource(\"holiday.avi\")\r\n" << "eng" << own;
    QTest::newRow("an empty file") << "file:" << "eng" << own;
    QTest::newRow("own, German") << "file:Version()\r\n" << "deu" << QStringLiteral("Es gibt schon eine Datei mit dem Namen des AVS-Scripts, die Scriptlotse nicht geschrieben hat:\n\r\n\r{script}\n\r\n\rSie wird nicht überschrieben. Das Script wird nicht erzeugt!");
    QTest::newRow("own, no language: silent") << "file:Version()\r\n" << "" << "-";
    // The path and the rate differ from what this run writes. What identifies an own script is the
    // form of the line, one DirectShowSource call with a path and an optional rate, and not its
    // exact text.
    QTest::newRow("a script of ours from an earlier run: replaced") << "file:DirectShowSource(\"Z:\\old\\holiday.avi\", fps=30)\r\n" << "eng" << "";
    // Any addition to that form is taken as the user's work and keeps the file: a parameter here,
    // a filter or a comment in the rows that follow.
    QTest::newRow("ours with a parameter added") << "file:DirectShowSource(\"Z:\\old\\holiday.avi\", fps=25, audio=false)\r\n" << "eng" << own;
    QTest::newRow("ours with a filter added") << "file:DirectShowSource(\"Z:\\old\\holiday.avi\", fps=25).Trim(1500, 48000)\r\n" << "eng" << own;
    QTest::newRow("ours with a comment added") << "file:DirectShowSource(\"x.avi\", fps=25) # keep\r\n" << "eng" << own;
    // The form is right but the owner is not. The note is the one for a file that the program did
    // not write.
    QTest::newRow("POSIX only, files have owners: a script of ours of another user") << "foreign:DirectShowSource(\"Z:\\old\\holiday.avi\", fps=30)\r\n" << "eng" << own;
    QTest::newRow("a write-protected script of ours") << "protected:DirectShowSource(\"Z:\\old\\holiday.avi\", fps=30)\r\n" << "eng" << QStringLiteral("The AVS-Script is write-protected:\n\r\n\r{script}\n\r\n\rIt is not overwritten. The script is not created!");
    QTest::newRow("a write-protected script of ours, German") << "protected:DirectShowSource(\"Z:\\old\\holiday.avi\", fps=30)\r\n" << "deu" << QStringLiteral("Das AVS-Script ist schreibgeschützt:\n\r\n\r{script}\n\r\n\rEs wird nicht überschrieben. Das Script wird nicht erzeugt!");
}
// clang-format on

void HandoffTest::onlyItsOwnScriptIsReplaced()
{
    QFETCH(QString, place);
    QFETCH(QString, language);
    QFETCH(QString, note);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    createFile(run.path(QStringLiteral("home/notes.txt")), "my notes\n");
    createFile(run.path(QStringLiteral("home/ours.avs")), "DirectShowSource(\"a.avi\")\r\n");
    // Only the row with a link to a device needs the device at the link's end. The row "device"
    // puts one at the script's own place through makePlace() below.
    if (place.contains(QLatin1String("null")))
        makePlace(QStringLiteral("device"), run.path(QStringLiteral("home/null")));
    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    makePlace(place, script);
    // Records the script's place and each possible link target before the hand-off. Targets that
    // do not exist are included, because home/gone.txt would come into being if the hand-off wrote
    // through the dangling link.
    const QStringList before{placeState(script), placeState(run.path("home/notes.txt")),
                             placeState(run.path("home/ours.avs")),
                             placeState(run.path("home/null")),
                             placeState(run.path("home/gone.txt"))};
    run.handOff(run.video);

    // An empty note means success: no box, the path remembered, this run's own line in the file
    // and one start.
    if (note.isEmpty()) {
        QVERIFY(run.recorder().messages.isEmpty());
        QCOMPARE(HandoffProbe::scriptPath(run.handoff), script);
        QCOMPARE(
            fileBytes(script),
            ("DirectShowSource(\"" + windowsReadsAs(run.video) + "\", fps=25)\r\n").toLatin1());
        QCOMPARE(run.recorder().starts.size(), 1);
        return;
    }
    // Turns the cell into the expected boxes: a dash gives none, other text gives one box with
    // {script} filled in and the caption in the row's language.
    const Messages shown = note == QLatin1String("-")
                               ? Messages{}
                               : Messages{{language == QLatin1String("deu") ? "Hinweis!" : "Note!",
                                           QString(note).replace("{script}", script)}};
    QCOMPARE(shownMessages(run.recorder()), shown);
    QVERIFY(run.recorder().starts.isEmpty());
    QVERIFY(run.recorder().errors.isEmpty());
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
    // Neither the next choice nor the exit takes it for the script.
    run.open(std::nullopt);
    run.close();
    const QStringList after{placeState(script), placeState(run.path("home/notes.txt")),
                            placeState(run.path("home/ours.avs")),
                            placeState(run.path("home/null")),
                            placeState(run.path("home/gone.txt"))};
    // Compared after the next choice and the exit, so it covers the refused write and both
    // occasions for a removal in one step.
    QCOMPARE(after, before);
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::removesOnlyTheScriptAsItWrote_data()
{
    QTest::addColumn<QString>("change"); // made to clips/holiday.avs after the hand-off, see makePlace()
    QTest::addColumn<bool>("byExit");    // removed at the exit, else at the next choice
    QTest::addColumn<bool>("removed");

    QTest::newRow("as written: next choice") << "" << false << true;
    QTest::newRow("as written: exit") << "" << true << true;
    QTest::newRow("edited: next choice") << "file:DirectShowSource(\"a.avi\")\r\nTrim(0, 100)\r\n" << false << false;
    QTest::newRow("edited: exit") << "file:DirectShowSource(\"a.avi\")\r\nTrim(0, 100)\r\n" << true << false;
    // Removing is stricter than replacing. The line still has the program's form and would be
    // replaced by a new hand-off, but it is no longer what was written, so it is the user's now.
    QTest::newRow("rate changed, still our form: kept") << "file:DirectShowSource(\"a.avi\", fps=30)\r\n" << true << false;
    // The link leads to a copy with the very bytes that were written. Comparing content through
    // the link would find them equal, so the kind of file has to count as well.
    QTest::newRow("POSIX only, pipes and symbolic links: replaced by a link to a copy") << "link:copy.avs" << false << false;
    QTest::newRow("replaced by a directory") << "dir" << true << false;
    QTest::newRow("POSIX only, pipes and symbolic links: replaced by a pipe") << "fifo" << false << false;
}
// clang-format on

void HandoffTest::removesOnlyTheScriptAsItWrote()
{
    QFETCH(QString, change);
    QFETCH(bool, byExit);
    QFETCH(bool, removed);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffRun run;
    run.handOff(run.video);
    const QString script = HandoffProbe::scriptPath(run.handoff);
    const QString copy = run.path(QStringLiteral("clips/copy.avs"));
    // Made before the change, so that the link in the table has an identical script to point at.
    createFile(copy, fileBytes(script));
    if (!change.isEmpty()) {
        // The old script is taken away first, because a link, a folder or a pipe cannot be made
        // where a file already stands.
        QVERIFY(QFile::remove(script));
        makePlace(change, script);
    }
    const QString before = placeState(script);

    if (byExit)
        run.close();
    else
        run.open(std::nullopt);

    // An empty place is described as "nothing". Where the script is to be kept, the state has to
    // equal the one recorded after the change, so a file that was altered or made again fails as
    // well.
    QCOMPARE(placeState(script), removed ? QStringLiteral("nothing") : before);
    QCOMPARE(fileBytes(copy).isEmpty(), false);
}

// Checks that the removal is tied to the folder and not to its path. After the swap, "clips" leads
// to "victim", while the written script now lies in "moved". A removal by path would find a file
// with the right name and the right bytes there and delete the wrong one.
void HandoffTest::removalActsOnTheFolderItWroteTo()
{
    if (onWindows())
        QSKIP("a folder cannot be swapped for a link there without extra rights");
    HandoffRun run;
    run.handOff(run.video);
    const QString script = HandoffProbe::scriptPath(run.handoff);
    QCOMPARE(script, run.path("clips/holiday.avs"));
    const QByteArray written = fileBytes(script);
    // The folder is swapped for a link to another that holds the user's file of the same name
    // and bytes: the removal still acts on the folder it wrote to.
    QVERIFY(QDir(run.dirPath()).rename("clips", "moved"));
    createFile(run.path("victim/holiday.avs"), written);
    QVERIFY(QFile::link(run.path("victim"), run.path("clips")));

    run.close();

    QVERIFY(!QFileInfo::exists(run.path("moved/holiday.avs")));
    QCOMPARE(fileBytes(run.path("victim/holiday.avs")), written);
}

void HandoffTest::failedWriteLeavesNothingToRemove()
{
    // The script of an earlier run, exactly as this hand-off would write it, cannot be replaced:
    // the error box says so, and neither the next choice nor the exit removes it.
    HandoffRun run;
    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    // The earlier script holds the exact bytes of this hand-off. A removal that compared content
    // alone would take it for its own, so it is the failed write that has to leave no path behind.
    const QByteArray earlier =
        "DirectShowSource(\"" + windowsReadsAs(run.video).toLatin1() + "\", fps=25)\r\n";
    createFile(script, earlier);
    {
        // The limit is far below the script's length, whose fixed beginning up to the opening
        // quote already has 18 characters, so writing has to fail. The object lives in a block of
        // its own, so that it is gone before the checks and the clean-up run.
        const FileSizeLimit full(8);
        if (!full.isValid())
            QSKIP("This system cannot limit the size of the files a process writes");
        run.handOff(run.video);
    }
    QCOMPARE(run.recorder().errors.size(), 1);
    QVERIFY(
        run.recorder().errors.constFirst().startsWith("Cannot create file \"" + script + "\". "));
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());

    run.open(std::nullopt);
    run.close();
    // The earlier script is still complete after the failure. A hand-off that emptied the file
    // before writing would have lost it.
    QCOMPARE(fileBytes(script), earlier);
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::drivePathsAsWineReadsThem_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("written"); // under the test's directory

    QTest::newRow("Wine's letter case") << R"(C:\users\Public\)" << "wine/drive_c/users/Public/holiday.avs";
    QTest::newRow("another letter case") << R"(C:\Users\Public\)" << "wine/drive_c/users/Public/holiday.avs";
    QTest::newRow("forward slashes, all capitals") << "c:/USERS/PUBLIC/" << "wine/drive_c/users/Public/holiday.avs";
    // "." and ".." are worked out in the path: Public, up to Users, and down into Public again.
    QTest::newRow("dot and dot-dot inside the drive") << R"(C:\Users\.\Public\..\Public\)" << "wine/drive_c/users/Public/holiday.avs";
    QTest::newRow("dot-dot never leaves the drive") << R"(C:\..\..\tmp\x\)" << "wine/drive_c/tmp/x/holiday.avs";
    // The empty cell means that nothing is written. USERS is found as "users", but there is no
    // folder "New" in it, so the hand-off ends with an error and no start.
    QTest::newRow("a missing folder is created as given, below the existing ones") << R"(C:\USERS\New\)" << "";
}
// clang-format on

void HandoffTest::drivePathsAsWineReadsThem()
{
    QFETCH(QString, target);
    QFETCH(QString, written);
    if (onWindows())
        QSKIP("Drive paths are Windows' own paths there");

    HandoffRun run;
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("wine/drive_c/users/Public"))));
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("wine/drive_c/tmp/x"))));
    // Where the path would lead if ".." went up through the drive's link.
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("tmp/x"))));
    // VirtualDub named in another letter case than the prefix's folders.
    createFile(run.path(QStringLiteral("wine/drive_c/program files/virtualdub/virtualdub.exe")),
               "MZ");
    // The file was made in lower case throughout. The check for VirtualDub has to find it by this
    // spelling, or the hand-off would stop with a note before it came to the target.
    const QString virtualDub = QStringLiteral(R"(C:\Program Files\VirtualDub\VirtualDub.exe)");
    run.settings.setValue(Setting::VirtualDubPath, virtualDub);
    run.settings.setValue(Setting::ScriptTarget, target);
    run.handOff(run.video);

    QCOMPARE(shownMessages(run.recorder()), Messages{});
    if (written.isEmpty()) {
        // Not found in any case: the write fails as Wine's would.
        QCOMPARE(run.recorder().errors.size(), 1);
        QVERIFY(run.recorder().starts.isEmpty());
        return;
    }
    QVERIFY(run.recorder().errors.isEmpty());
    // The spelling of the target is kept in the remembered path and in the argument for
    // VirtualDub. The letter cases found on disk are used just for writing the file.
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), target + "holiday.avs");
    QVERIFY(QFile::exists(run.path(written)));
    QVERIFY(!QFile::exists(run.path(QStringLiteral("tmp/x/holiday.avs"))));
    QCOMPARE(run.recorder().starts.size(), 1);
    QCOMPARE(run.recorder().starts.constFirst().program, virtualDub);
    QCOMPARE(run.recorder().starts.constFirst().argument, target + "holiday.avs");

    // The exit removes it through the same path.
    run.close();
    QVERIFY(!QFile::exists(run.path(written)));
}

void HandoffTest::scriptIsMadeUnderItsOwnNameBesideOtherLetterCases_data()
{
    QTest::addColumn<QString>("other");      // below the target folder
    QTest::addColumn<QByteArray>("content"); // of that file

    // In capitals this is the very name the hand-off is about to write, and its content is not in
    // the program's form. Were it taken for the script's place, the hand-off would be refused with
    // a note.
    QTest::newRow("a file of the user's in capitals")
        << "HOLIDAY.AVS" << QByteArray("Version()\r\n");
    // This one is in the program's form, so it could be replaced if it were taken for the script's
    // place. It has to stay as it is nevertheless.
    QTest::newRow("an earlier script of ours in another case")
        << "Holiday.avs" << QByteArray("DirectShowSource(\"C:\\old.avi\", fps=25)\r\n");
}

// Wine opens the name it is given where that exists, before it looks at other letter cases: the
// script is made under its own name, and a file that differs from it in letter case only is
// neither its place nor touched (nor is the folder looked through for one).
void HandoffTest::scriptIsMadeUnderItsOwnNameBesideOtherLetterCases()
{
    QFETCH(QString, other);
    QFETCH(QByteArray, content);
    if (onWindows())
        QSKIP("Windows itself finds names in any letter case");

    HandoffRun run;
    const QString folder = QStringLiteral("wine/drive_c/users/Public/");
    QVERIFY(QDir().mkpath(run.path(folder)));
    // The file is there before the hand-off, so both spellings lie side by side in the folder
    // afterwards, which a POSIX file system allows.
    createFile(run.path(folder + other), content);
    createFile(run.path(QStringLiteral("wine/drive_c/vd.exe")), "MZ");
    run.settings.setValue(Setting::VirtualDubPath, QStringLiteral(R"(C:\vd.exe)"));
    run.settings.setValue(Setting::ScriptTarget, QStringLiteral(R"(C:\Users\Public\)"));
    run.handOff(run.video);

    QCOMPARE(shownMessages(run.recorder()), Messages{});
    QVERIFY(run.recorder().errors.isEmpty());
    QCOMPARE(run.recorder().starts.size(), 1);
    QCOMPARE(run.recorder().starts.constFirst().argument,
             QStringLiteral(R"(C:\Users\Public\holiday.avs)"));
    QVERIFY(fileBytes(run.path(folder + QStringLiteral("holiday.avs")))
                .startsWith(("DirectShowSource(\"" + windowsReadsAs(run.video)).toLatin1()));
    QCOMPARE(fileBytes(run.path(folder + other)), content);

    // The exit removes the script it made, and only that.
    run.close();
    // The list has to hold the other file and nothing else: the new script is gone and the removal
    // did not pick the neighbour by a loose comparison of names.
    QCOMPARE(QDir(run.path(folder)).entryList(QDir::Files), QStringList{other});
    QCOMPARE(fileBytes(run.path(folder + other)), content);
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptPathsWindowsReadsOtherwise_data()
{
    QTest::addColumn<QString>("video");   // under the test's directory
    QTest::addColumn<QString>("target");  // {dir} the test's directory, which is the start directory
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written"); // where the script lands; empty: refused

    const QString same = QStringLiteral("same as video");
    // To a POSIX system "scripts\holiday.avs" is one name with a backslash in it, to a Windows
    // program it is a file in a folder "scripts". The two would mean different files, so the
    // target is refused.
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: relative with a backslash") << "clips/holiday.avi" << R"(scripts\)" << "eng" << "";
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: native with dot-dot") << "clips/holiday.avi" << "{dir}/clips/../out/" << "eng" << "";
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: relative with dot-dot") << "clips/holiday.avi" << "clips/../out/" << "eng" << "";
    // With the name appended this becomes "C:holiday.avs", which Windows reads relative to the
    // current folder of drive C and not from its top.
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: a drive without a separator") << "clips/holiday.avi" << "C:" << "eng" << "";
    QTest::newRow("a target folder ending in a dot") << "clips/holiday.avi" << "{dir}/out./" << "eng" << "";
    QTest::newRow("a target folder ending in a space, German") << "clips/holiday.avi" << "{dir}/out /" << "deu" << "";
    // The video's name is chosen for what the rule makes of it: "lpt1abcd" less four characters is
    // "lpt1", so the script would be "lpt1.avs". Windows takes that for the printer port,
    // extension or not. The console row further down works the same way.
    QTest::newRow("a script named like a device") << "clips/lpt1abcd" << same << "eng" << "";
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: German") << "clips/holiday.avi" << R"(scripts\)" << "deu" << "";
    QTest::newRow("POSIX only, Wine reads the Windows form by Windows' rules: no language: silent") << "clips/holiday.avi" << R"(scripts\)" << "" << "";
    QTest::newRow("a target folder with a question mark") << "clips/holiday.avi" << "{dir}/out?/" << "eng" << "";
    QTest::newRow("a target folder with a colon") << "clips/holiday.avi" << "{dir}/out:1/" << "eng" << "";
    QTest::newRow("a script named like the console") << "clips/CONOUT$abcd" << same << "eng" << "";
    // The prefix gets a folder "Σ" and the target names "ς". Qt holds the two for one letter in
    // different cases and Wine does not, so a search by Qt's rules would write into a folder that
    // VirtualDub does not find.
    QTest::newRow("POSIX only, Wine looks names up in its own letter cases: a final sigma for a capital sigma") << "clips/holiday.avi" << QStringLiteral("C:\\ς\\") << "eng" << "";
    QTest::newRow("POSIX only, Wine looks names up in its own letter cases: a dotless i for I, German") << "clips/holiday.avi" << QStringLiteral("C:\\ı\\") << "deu" << "";
    // Relative paths are not refused as such. Forward slashes without ".." mean the same to both
    // sides, as long as VirtualDub is started in the same directory, which is checked below.
    QTest::newRow("relative with slashes: the start directory's") << "clips/holiday.avi" << "out/" << "eng" << "out/holiday.avs";
    QTest::newRow("empty: the start directory") << "clips/holiday.avi" << "" << "eng" << "holiday.avs";
}
// clang-format on

void HandoffTest::scriptPathsWindowsReadsOtherwise()
{
    QFETCH(QString, video);
    QFETCH(QString, target);
    QFETCH(QString, language);
    QFETCH(QString, written);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    const QString dir = run.dirPath();
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("out"))));
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("clips/out"))));
    // Folders that Wine does not find by the letters Qt pairs with theirs.
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("wine/drive_c/Σ"))));
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("wine/drive_c/I"))));
    createFile(run.path(video));
    // Taken once the folders and the video exist. A backslash or a stray name in a target would
    // show as a new entry at this level.
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    target.replace("{dir}", dir);
    run.settings.setValue(Setting::ScriptTarget, target);
    run.handOff(run.path(video));

    if (!written.isEmpty()) {
        QVERIFY(run.recorder().messages.isEmpty());
        QCOMPARE(HandoffProbe::scriptPath(run.handoff), written);
        QVERIFY(QFile::exists(run.path(written)));
        QCOMPARE(run.recorder().starts.constFirst().argument, written);
        QCOMPARE(run.recorder().starts.constFirst().workingDirectory, run.request.startDirectory);
        return;
    }
    // Rebuilds the path by the program's own rule, as the note has to show it: the video's path
    // less four characters, or the target with the bare name, and ".avs" in both cases.
    const QString scriptPath =
        (target == QLatin1String("same as video") ? run.path(video).chopped(4)
                                                  : target + QFileInfo(video).completeBaseName())
        + QStringLiteral(".avs");
    const QStringList english{"Note!", "Windows programs would read the AVS-Script's path as "
                                       "another file:\n\r\n\r"
                                           + scriptPath
                                           + "\n\r\n\rPlease give a drive path (such as C:\\) "
                                             "or a path without \"..\" and without backslashes "
                                             "as the target directory. "
                                           + ReadOtherwiseEnglish + " It is not created!"};
    const QStringList german{"Hinweis!",
                             QStringLiteral("Windows-Programme würden den Pfad des AVS-Scripts als "
                                            "eine andere Datei lesen:\n\r\n\r")
                                 + scriptPath
                                 + QStringLiteral("\n\r\n\rBitte als Zielverzeichnis einen "
                                                  "Laufwerkspfad (etwa C:\\) oder einen Pfad ohne "
                                                  "\"..\" und ohne Backslash angeben. ")
                                 + ReadOtherwiseGerman + QStringLiteral(" Es wird nicht erzeugt!")};
    // An empty language code matches neither text, so no box is expected, though the refusal is
    // checked all the same.
    const Messages shown = language == QLatin1String("eng")   ? Messages{english}
                           : language == QLatin1String("deu") ? Messages{german}
                                                              : Messages{};
    QCOMPARE(shownMessages(run.recorder()), shown);
    QVERIFY(run.recorder().starts.isEmpty());
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // Each folder into which a wrong reading of some target could lead is looked into, and not
    // just the level above them.
    QVERIFY(QDir(run.path(QStringLiteral("out"))).isEmpty());
    QVERIFY(QDir(run.path(QStringLiteral("clips/out"))).isEmpty());
    QVERIFY(QDir(run.path(QStringLiteral("wine/drive_c/Σ"))).isEmpty());
    QVERIFY(QDir(run.path(QStringLiteral("wine/drive_c/I"))).isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::videoPathsWindowsReadsOtherwise_data()
{
    QTest::addColumn<QString>("video");    // under the test's directory
    QTest::addColumn<QString>("language");

    QTest::newRow("a folder ending in a dot") << "clips./holiday.avi" << "eng";
    QTest::newRow("a folder ending in a space") << "clips /holiday.avi" << "eng";
    // Windows takes "nul.avi" for the null device, whatever the extension, so VirtualDub would
    // open that and not the video.
    QTest::newRow("POSIX only, Windows makes no file by a device's name: a device name with an extension") << "clips/nul.avi" << "eng";
    QTest::newRow("POSIX only, Windows makes no file by a device's name: in capitals, German") << "clips/COM3.avi" << "deu";
    // The folder's name contains the backslash. A Windows program would look for a folder "cl"
    // with a folder "ips" in it.
    QTest::newRow("POSIX only, a backslash is a name's letter here: in a folder's name") << R"(cl\ips/holiday.avi)" << "eng";
    QTest::newRow("POSIX only, Windows makes no file by a device's name: a device name and a colon") << "clips/nul:.avi" << "eng";
    QTest::newRow("POSIX only, Windows makes no file by a device's name: the console, German") << "clips/con:x.avi" << "deu";
    QTest::newRow("POSIX only, Windows makes no file by a device's name: the console's input") << "clips/conin$.avi" << "eng";
    QTest::newRow("POSIX only, Windows takes these characters for wildcards: an asterisk") << "clips/a*b.avi" << "eng";
    QTest::newRow("POSIX only, Windows takes these characters for wildcards: a question mark in a folder") << "cl?ps/holiday.avi" << "eng";
    QTest::newRow("POSIX only, Windows takes these characters for redirections: angle brackets and a pipe") << "clips/<a|b>.avi" << "eng";
    QTest::newRow("no language: silent") << "clips./holiday.avi" << "";
}
// clang-format on

void HandoffTest::videoPathsWindowsReadsOtherwise()
{
    QFETCH(QString, video);
    QFETCH(QString, language);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    if (onWindows() && video.contains(u' '))
        QSKIP("Windows itself takes the space away when it makes the folder");

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    const QString path = run.path(video);
    // The video exists under the odd name, so the check for a missing file passes and the name
    // alone is what stops the hand-off.
    createFile(path);
    const QStringList before =
        QDir(run.dirPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The list of the test's directory does not look into folders. As the script would be written
    // beside the video, that folder is listed separately.
    const QStringList videosBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files);
    run.handOff(path);

    const QStringList english{
        "Note!", "Windows programs would read the video file's path as another file:\n\r\n\r" + path
                     + "\n\r\n\r" + ReadOtherwiseEnglish
                     + " Please rename or move the video file. The script is not created!"};
    const QStringList german{"Hinweis!",
                             QStringLiteral("Windows-Programme würden den Pfad der Video-Datei als "
                                            "eine andere Datei lesen:\n\r\n\r")
                                 + path + "\n\r\n\r" + ReadOtherwiseGerman
                                 + QStringLiteral(" Bitte die Video-Datei umbenennen oder "
                                                  "verschieben. Das Script wird nicht erzeugt!")};
    const Messages shown = language == QLatin1String("eng")   ? Messages{english}
                           : language == QLatin1String("deu") ? Messages{german}
                                                              : Messages{};
    QCOMPARE(shownMessages(run.recorder()), shown);
    QVERIFY(run.recorder().starts.isEmpty());
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
    QCOMPARE(QDir(run.dirPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), videosBefore);
}

void HandoffTest::controlCharacterInTheOtherRate()
{
    // A rate from the settings file goes into the box as it stands; a NUL or line break in it
    // would cut the script's line.
    HandoffSettings settings;
    // The NUL is joined on as a character of its own, which keeps it in the middle of a text of
    // five characters: 2, 5, NUL, 3, 0. Code that handled the rate as a C string would see "25"
    // and pass it.
    settings.fps = QStringLiteral("25") + QChar(0) + QStringLiteral("30");
    HandoffRun run(settings);
    run.handOff(run.video);
    QCOMPARE(shownMessages(run.recorder()),
             (Messages{{"Note!", "The frame rate contains a control character (such as a line "
                                 "break) and cannot be written into an AVS script!"}}));
    QVERIFY(run.recorder().starts.isEmpty());
    QVERIFY(!QFile::exists(run.path(QStringLiteral("clips/holiday.avs"))));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::undecodableNamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("video");  // in bytes, under the test's directory; empty: the usual one
    QTest::addColumn<QByteArray>("target"); // in bytes, under the test's directory; empty: same as video
    QTest::addColumn<QString>("language");

    // A byte 0xE9 followed by a dot is not valid UTF-8, so Qt decodes it to the replacement
    // character. Different byte names can decode to the same text, which is why the decoded path
    // does not say which file is meant.
    QTest::newRow("a video with a Latin-1 e acute, beside the file its decoding names") << QByteArray("clips/caf\xe9.avi") << QByteArray() << "eng";
    QTest::newRow("a video in a folder so named, German") << QByteArray("clips\xe9/holiday.avi") << QByteArray() << "deu";
    // 0xC3 begins a sequence of two bytes and the second is missing, as the slash follows at once.
    // This row concerns the script's path, the one before it the video's.
    QTest::newRow("a target folder with a cut UTF-8 sequence") << QByteArray() << QByteArray("out\xc3/") << "eng";
}
// clang-format on

void HandoffTest::undecodableNamesAreRefused()
{
    QFETCH(QByteArray, video);
    QFETCH(QByteArray, target);
    QFETCH(QString, language);
    if (onWindows())
        QSKIP("Windows names are UTF-16 and always read whole");

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    // The names are put together as bytes throughout, since going through QString would replace
    // the very bytes that matter.
    const QByteArray dir = QFile::encodeName(run.dirPath()) + '/';
    // Each name made in its bytes (Qt cannot name it to remove it), and beside it the name Qt's
    // decoding gives, which anyone may make: neither may be handed over or written into.
    QList<QByteArray> made;
    // Runs at the end of the test and also when a failed check leaves it early. It goes through
    // the list backwards, so a file is removed before the folder that holds it. Being declared
    // after `run`, it acts before `run` is destroyed.
    const auto remove = qScopeGuard([&] {
        for (auto name = made.crbegin(); name != made.crend(); ++name)
            removeInBytes(dir + *name);
    });
    // Builds the path part by part. For "clips/caf\xe9.avi" the folder "clips" is there already
    // and is skipped, and then the file is made. For a target such as "out\xc3/" the slash leaves
    // an empty last part, which ends the loop after the folder.
    const auto makeBoth = [&](const QByteArray &path, bool file) {
        QByteArray sofar;
        const QList<QByteArray> names = path.split('/');
        for (qsizetype i = 0; i < names.size() && !names.at(i).isEmpty(); ++i) {
            sofar += (i == 0 ? "" : "/") + names.at(i);
            // A part is skipped if its name decodes cleanly and exists. For a name with a
            // replacement character, Qt would answer for the decoded twin and not for the bytes,
            // so such a part is made without asking.
            if (!QFile::decodeName(sofar).contains(QChar::ReplacementCharacter)
                && QFileInfo::exists(QFile::decodeName(dir + sofar)))
                continue;
            const bool last = i == names.size() - 1;
            QVERIFY(file && last ? makeFileInBytes(dir + sofar, "video")
                                 : makeDirectoryInBytes(dir + sofar));
            // Noted after each success, the outer folder before its content, which is the order
            // that the guard reverses.
            made << sofar;
        }
        // The twin bears the replacement character as a real letter of its name. It exists, so a
        // check for existence on the decoded path succeeds although it is the wrong file.
        const QString decoded = QFile::decodeName(dir + path);
        QVERIFY(decoded.contains(QChar::ReplacementCharacter));
        if (file)
            createFile(decoded);
        else
            QVERIFY(QDir().mkpath(decoded));
    };
    QString videoPath = run.video;
    if (!video.isEmpty()) {
        makeBoth(video, true);
        videoPath = QFile::decodeName(dir + video);
    }
    QString scriptPath = videoPath.chopped(4) + QStringLiteral(".avs");
    if (!target.isEmpty()) {
        makeBoth(target, false);
        run.settings.setValue(Setting::ScriptTarget, QFile::decodeName(dir + target));
        scriptPath = QFile::decodeName(dir + target) + QStringLiteral("holiday.avs");
    }
    run.handOff(videoPath);

    // The note names the path that holds the bad name: the video's if the row gives one, otherwise
    // that of the script in the odd target folder.
    const QString path = video.isEmpty() ? scriptPath : videoPath;
    const QStringList english{"Note!", "A name in this path is not valid UTF-8 text (shown as "
                                       "\uFFFD), so it is not certain which file it names:\n\r\n\r"
                                           + path
                                           + "\n\r\n\rPlease rename the file or folder. The "
                                             "script is not created!"};
    const QStringList german{
        "Hinweis!",
        QStringLiteral("Ein Name in diesem Pfad ist kein gültiger UTF-8-Text (angezeigt als "
                       "\uFFFD), daher ist nicht sicher, welche Datei er bezeichnet:\n\r\n\r")
            + path
            + QStringLiteral("\n\r\n\rBitte die Datei oder den Ordner umbenennen. Das Script "
                             "wird nicht erzeugt!")};
    const Messages shown = language == QLatin1String("eng")   ? Messages{english}
                           : language == QLatin1String("deu") ? Messages{german}
                                                              : Messages{};
    QCOMPARE(shownMessages(run.recorder()), shown);
    QVERIFY(run.recorder().starts.isEmpty());
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
    // Searches the whole tree, because the script could have landed in the folder named in bytes,
    // in its twin or beside the usual video.
    QDirIterator scripts(run.dirPath(), {QStringLiteral("*.avs")}, QDir::Files,
                         QDirIterator::Subdirectories);
    QVERIFY2(!scripts.hasNext(), qPrintable(scripts.hasNext() ? scripts.next() : QString()));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::unusableWinePrefixIsRefused_data()
{
    QTest::addColumn<QString>("prefix"); // {dir} the test's directory, which holds the file "notes.txt"
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("refused");

    // A folder "wine" does exist in the test's directory, but the variable must hold an absolute
    // path, so being there does not help.
    QTest::newRow("relative") << "wine" << "eng" << true;
    QTest::newRow("relative with a dot, German") << "./.wine" << "deu" << true;
    QTest::newRow("a file") << "{dir}/notes.txt" << "eng" << true;
    QTest::newRow("below a file") << "{dir}/notes.txt/wine" << "eng" << true;
    // A prefix that does not exist yet is accepted, as Wine creates it at its first start. The
    // refusal is for paths that can never become a usable folder.
    QTest::newRow("an absolute folder Wine has not made yet") << "{dir}/new prefix" << "eng" << false;
}
// clang-format on

void HandoffTest::unusableWinePrefixIsRefused()
{
    QFETCH(QString, prefix);
    QFETCH(QString, language);
    QFETCH(bool, refused);
    if (onWindows())
        QSKIP("Windows programs start without Wine there");

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    createFile(run.path(QStringLiteral("notes.txt")), "notes");
    prefix.replace("{dir}", run.dirPath());
    const QByteArray previous = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
    // The environment belongs to the process, so the fixture's prefix is put back whichever way
    // the test is left; later rows depend on it.
    const auto restore = qScopeGuard([&] { qputenv("WINEPREFIX", previous); });
    run.handOff(run.video);

    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    if (!refused) {
        QCOMPARE(shownMessages(run.recorder()), Messages{});
        QVERIFY(QFile::exists(script));
        return;
    }
    // The note repeats the value as the user set it, so a relative one is shown relative and can
    // be recognised.
    const QStringList english{"Note!", "Wine cannot use the prefix in WINEPREFIX:\n\r\n\r" + prefix
                                           + "\n\r\n\rWine takes only the absolute path of a "
                                             "folder, so VirtualDub would not start. Please set "
                                             "WINEPREFIX to an absolute folder path, or unset it "
                                             "for ~/.wine. The script is not created!"};
    const QStringList german{
        "Hinweis!",
        QStringLiteral("Wine kann das Präfix in WINEPREFIX nicht verwenden:\n\r\n\r") + prefix
            + QStringLiteral("\n\r\n\rWine nimmt nur den absoluten Pfad eines Ordners, VirtualDub "
                             "würde also nicht starten. Bitte WINEPREFIX auf einen absoluten "
                             "Ordnerpfad setzen oder es für ~/.wine entfernen. Das Script wird "
                             "nicht erzeugt!")};
    QCOMPARE(shownMessages(run.recorder()),
             Messages{language == QLatin1String("deu") ? german : english});
    QVERIFY(run.recorder().starts.isEmpty());
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
    QVERIFY(!QFile::exists(script));
    // In two of the rows the prefix leads to or through this file, so it is checked that the
    // attempt left its content alone.
    QCOMPARE(fileBytes(run.path(QStringLiteral("notes.txt"))), QByteArray("notes"));
}

// Table rows stay one case per line.
// clang-format off
// No script anywhere below the test's directory.
void verifyNoScriptIn(const QString &dir)
{
    // Looks through all folders below the given one, so a script in an unexpected place is found
    // too. The failure message names the first one.
    QDirIterator scripts(dir, {QStringLiteral("*.avs")}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!scripts.hasNext(), qPrintable(scripts.hasNext() ? scripts.next() : QString()));
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::winePrefixOfAnotherUserIsRefused_data()
{
    QTest::addColumn<QString>("given");    // how the prefix is named: "WINEPREFIX", "a link of the user's", "~/.wine"
    QTest::addColumn<QString>("language");

    QTest::newRow("WINEPREFIX") << "WINEPREFIX" << "eng";
    QTest::newRow("WINEPREFIX, German") << "WINEPREFIX" << "deu";
    // The link belongs to the user and the folder behind it does not. The folder's owner has to
    // count, as that is what Wine looks at.
    QTest::newRow("through a link of the user's") << "a link of the user's" << "eng";
    QTest::newRow("~/.wine, WINEPREFIX unset") << "~/.wine" << "eng";
}
// clang-format on

void HandoffTest::winePrefixOfAnotherUserIsRefused()
{
    QFETCH(QString, given);
    QFETCH(QString, language);
    if (onWindows())
        QSKIP("Windows programs start without Wine there");

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    // Both variables are kept because the row for ~/.wine changes HOME as well, and other tests
    // run in the same process.
    const QByteArray previousPrefix = qgetenv("WINEPREFIX");
    const QByteArray previousHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("WINEPREFIX", previousPrefix);
        qputenv("HOME", previousHome);
    });
    QString prefix = run.path(QStringLiteral("wine"));
    if (given == QLatin1String("a link of the user's")) {
        QVERIFY(QFile::link(prefix, run.path(QStringLiteral("my wine"))));
        // The note has to show the prefix as the user named it, through the link, so the expected
        // path changes with the variable.
        prefix = run.path(QStringLiteral("my wine"));
        qputenv("WINEPREFIX", QFile::encodeName(prefix));
    } else if (given == QLatin1String("~/.wine")) {
        QVERIFY(QDir().mkpath(run.path(QStringLiteral("home"))));
        // The existing prefix is moved to where Wine looks without WINEPREFIX, which is .wine in
        // the home directory. The variable has to be unset and not just empty, and HOME has to
        // point to the test's folder so that the real one is left alone.
        QVERIFY(QDir().rename(prefix, run.path(QStringLiteral("home/.wine"))));
        prefix = run.path(QStringLiteral("home/.wine"));
        qunsetenv("WINEPREFIX");
        qputenv("HOME", QFile::encodeName(run.path(QStringLiteral("home"))));
    }
    // In the row with the link, the folder behind it is given away; in the others the prefix is
    // that folder itself. It happens after the renaming and linking, while the user may still
    // change these folders.
    if (!giveToAnotherUser(given == QLatin1String("a link of the user's")
                               ? run.path(QStringLiteral("wine"))
                               : prefix))
        QSKIP("giving a folder to another user takes root");
    run.handOff(run.video);

    const QStringList english{
        "Note!", "The Wine prefix belongs to the user \"4242\", not to you:" + LfCr + prefix + LfCr
                     + "Wine starts only in a prefix of your own, so VirtualDub would not start. "
                       "Please set WINEPREFIX to a prefix that belongs to you. The script is not "
                       "created!"};
    const QStringList german{
        "Hinweis!", QStringLiteral("Das Wine-Präfix gehört dem Benutzer \"4242\", nicht Ihnen:")
                        + LfCr + prefix + LfCr
                        + QStringLiteral("Wine startet nur in einem eigenen Präfix, VirtualDub "
                                         "würde also nicht starten. Bitte WINEPREFIX auf ein "
                                         "Präfix setzen, das Ihnen gehört. Das Script wird nicht "
                                         "erzeugt!")};
    QCOMPARE(shownMessages(run.recorder()),
             Messages{language == QLatin1String("deu") ? german : english});
    QVERIFY(run.recorder().starts.isEmpty());
    verifyNoScriptIn(run.dirPath());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::pathsTooLongForWindowsAreRefused_data()
{
    QTest::addColumn<QString>("path");   // the path made that long: "video", or the "script" in a target folder
    QTest::addColumn<int>("length");     // in Windows form
    QTest::addColumn<QString>("language");

    // The pairs 259 and 260 pin the limit from both sides. Windows' classic path length is 260
    // characters with the closing NUL, which leaves 259 for the path itself.
    QTest::newRow("video at the limit") << "video" << 259 << "eng";
    QTest::newRow("video one past it") << "video" << 260 << "eng";
    QTest::newRow("video far past it, German") << "video" << 1000 << "deu";
    QTest::newRow("script at the limit") << "script" << 259 << "eng";
    QTest::newRow("script one past it") << "script" << 260 << "eng";
}
// clang-format on

void HandoffTest::pathsTooLongForWindowsAreRefused()
{
    QFETCH(QString, path);
    QFETCH(int, length);
    QFETCH(QString, language);

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    // Folders of up to 100 characters below the test's directory, so that the file's path in
    // Windows form has `length` characters.
    const QString fileName = QStringLiteral("holiday.avi");
    QString folder = run.dirPath();
    // The number of characters still missing, counted in Windows form, since that form can be
    // longer than the native path. If the plain path has 60 characters and 260 are wanted, 200
    // have to be added.
    const qsizetype rest = length - windowsReadsAs(folder + u'/' + fileName).size();
    QVERIFY(rest > 2);
    for (qsizetype left = rest; left > 0;) {
        // Each turn adds a slash and a name. With 200 missing, the first name has 100 letters and
        // uses 101, and the second gets the remaining 98 and its slash. Several folders are needed
        // because file systems limit a single name, commonly to 255 bytes.
        const qsizetype name = left > 101 ? 100 : left - 1;
        folder += u'/' + QString(name, u'l');
        left -= name + 1;
    }
    const QString longPath = folder + u'/' + fileName;
    // Makes sure the arithmetic came out right, since a path one character off would turn the rows
    // at the limit into tests of something else.
    QCOMPARE(windowsReadsAs(longPath).size(), length);
    // In the system's own form, as the open dialog gives a video and a user types a target.
    QString video = run.video;
    if (path == QLatin1String("video")) {
        video = QDir::toNativeSeparators(longPath);
        createFile(video);
    } else {
        QVERIFY(QDir().mkpath(folder));
        // The separator at the end is needed because the script's name is appended to the target
        // as it is.
        run.settings.setValue(Setting::ScriptTarget,
                              QDir::toNativeSeparators(folder) + QDir::separator());
    }
    run.handOff(video);

    // At 259 characters the hand-off goes through with one start; this branch ends the test for
    // both rows at the limit.
    if (length <= LongestWindowsPath) {
        QCOMPARE(shownMessages(run.recorder()), Messages{});
        QCOMPARE(run.recorder().starts.size(), 1);
        return;
    }
    // ".avi" and ".avs" have the same length, so the script's path is exactly as long as the
    // video's would be in that folder. One number serves both kinds of rows.
    const QString shown =
        windowsReadsAs(QString(longPath).replace(QStringLiteral(".avi"), QStringLiteral(".avs")));
    const QString windowsPath = path == QLatin1String("video") ? windowsReadsAs(longPath) : shown;
    const QStringList english{
        "Note!", "This path is too long for Windows programs:" + LfCr + windowsPath + LfCr
                     + QStringLiteral("It has %1 characters; VirtualDub and AviSynth open paths "
                                      "of at most 259 characters. Please move the file into a "
                                      "folder with a shorter path, or give a shorter target "
                                      "directory. The script is not created!")
                           .arg(length)};
    const QStringList german{
        "Hinweis!",
        QStringLiteral("Dieser Pfad ist für Windows-Programme zu lang:") + LfCr + windowsPath + LfCr
            + QStringLiteral("Er hat %1 Zeichen; VirtualDub und AviSynth öffnen Pfade mit "
                             "höchstens 259 Zeichen. Bitte die Datei in einen Ordner mit kürzerem "
                             "Pfad verschieben oder ein kürzeres Zielverzeichnis angeben. Das "
                             "Script wird nicht erzeugt!")
                  .arg(length)};
    QCOMPARE(shownMessages(run.recorder()),
             Messages{language == QLatin1String("deu") ? german : english});
    QVERIFY(run.recorder().starts.isEmpty());
    verifyNoScriptIn(run.dirPath());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptBehindAnotherUsersLinkIsRefused_data()
{
    QTest::addColumn<QString>("owner"); // of the link "shared/out" to the folder "mine"
    QTest::addColumn<QString>("way");   // the target folder, through that link
    QTest::addColumn<QString>("language");

    QTest::newRow("another user's link as the target") << "another user" << "shared/out/" << "eng";
    // The link is not the last folder here but one on the way to "sub". Looking at the target
    // folder alone would miss it.
    QTest::newRow("another user's link as a folder on the way, German") << "another user" << "shared/out/sub/" << "deu";
    // Links as such are allowed on the way to the script, unlike at the script's own place in
    // onlyItsOwnScriptIsReplaced(). What counts is whose link it is.
    QTest::newRow("the user's own link") << "the user" << "shared/out/sub/" << "eng";
}
// clang-format on

void HandoffTest::scriptBehindAnotherUsersLinkIsRefused()
{
    QFETCH(QString, owner);
    QFETCH(QString, way);
    QFETCH(QString, language);
    if (onWindows())
        QSKIP("links there are the user's own");

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("mine/sub"))));
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("shared"))));
    QVERIFY(QFile::link(run.path(QStringLiteral("mine")), run.path(QStringLiteral("shared/out"))));
    // It is the link that changes hands and not the folder "mine" behind it, which stays the
    // user's. A check of the folder's owner would find nothing to object to.
    if (owner == QLatin1String("another user")
        && !giveToAnotherUser(run.path(QStringLiteral("shared/out"))))
        QSKIP("giving a link to another user takes root");
    run.settings.setValue(Setting::ScriptTarget, run.path(way));
    run.handOff(run.video);

    // The expected path goes through the link as the user typed it and not to where the link
    // leads, so that the note shows something he can recognise.
    const QString script = run.path(way) + QStringLiteral("holiday.avs");
    if (owner == QLatin1String("the user")) {
        QCOMPARE(shownMessages(run.recorder()), Messages{});
        // The script is looked for at its real place, which proves that the user's own link was
        // followed.
        QVERIFY(QFile::exists(run.path(QStringLiteral("mine/sub/holiday.avs"))));
        return;
    }
    const QStringList english{"Note!", "The way to the AVS-Script leads through a symbolic link "
                                       "of the user \"4242\", not one of yours:"
                                           + LfCr + script + LfCr
                                           + "Scriptlotse does not follow it. The script is not "
                                             "created!"};
    const QStringList german{
        "Hinweis!", QStringLiteral("Der Weg zum AVS-Script führt über einen symbolischen Link des "
                                   "Benutzers \"4242\", nicht über einen von Ihnen:")
                        + LfCr + script + LfCr
                        + QStringLiteral("Scriptlotse folgt ihm nicht. Das Script wird nicht "
                                         "erzeugt!")};
    QCOMPARE(shownMessages(run.recorder()),
             Messages{language == QLatin1String("deu") ? german : english});
    QVERIFY(run.recorder().starts.isEmpty());
    verifyNoScriptIn(run.dirPath());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::hardLinkedScriptIsWrittenOnlyInTheUsersFolder_data()
{
    QTest::addColumn<int>("folderMode");    // of the video's folder, which holds the second name
    QTest::addColumn<bool>("anotherOwner"); // of that folder
    QTest::addColumn<bool>("written");

    QTest::newRow("the user's own folder") << 0755 << false << true;
    // The values are octal permission bits. Whoever may write into a folder can put a second name
    // for a file into it, and in this row that is the whole group.
    QTest::newRow("the group may write") << 0775 << false << false;
    // The sticky bit keeps users from removing each other's files, but everyone can still add
    // names, so the folder is refused like the one for the group.
    QTest::newRow("anyone may write, sticky") << 01777 << false << false;
    QTest::newRow("another user's folder") << 0755 << true << false;
}
// clang-format on

void HandoffTest::hardLinkedScriptIsWrittenOnlyInTheUsersFolder()
{
    QFETCH(int, folderMode);
    QFETCH(bool, anotherOwner);
    QFETCH(bool, written);
    if (onWindows())
        QSKIP("the rule is for systems where users may link others' files");

    HandoffRun run;
    // Another script of the user's, elsewhere, linked into the video's folder under the name the
    // hand-off writes.
    const QString elsewhere = run.path(QStringLiteral("home/other.avs"));
    // The content has the program's own form, so by content alone the file could be replaced. Just
    // the folder's owner and permissions decide between the rows.
    const QByteArray otherScript = "DirectShowSource(\"Z:\\home\\other.avi\")\r\n";
    createFile(elsewhere, otherScript);
    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    // After this, both names stand for one and the same file: what is written through the name in
    // "clips" changes the script in "home".
    QVERIFY(makeHardLink(elsewhere, script));
    const QString folder = run.path(QStringLiteral("clips"));
    QVERIFY(setModeBits(folder, unsigned(folderMode)));
    if (anotherOwner && !giveToAnotherUser(folder))
        QSKIP("giving a folder to another user takes root");
    run.handOff(run.video);

    if (written) {
        // Every name sees the new script.
        QCOMPARE(shownMessages(run.recorder()), Messages{});
        // Equal bytes under both names show that the file was written in place. A new file put
        // there instead would have left the old text under the other name.
        QCOMPARE(fileBytes(elsewhere), fileBytes(script));
        QVERIFY(fileBytes(script).contains("holiday.avi"));
        return;
    }
    const QStringList usersFile{"Note!", "A file with the AVS-Script's name exists that "
                                         "Scriptlotse did not write:"
                                             + LfCr + script + LfCr
                                             + "It is not overwritten. The script is not created!"};
    QCOMPARE(shownMessages(run.recorder()), Messages{usersFile});
    // Both names are checked, as the second would also differ if the link had been replaced by a
    // file of its own.
    QCOMPARE(fileBytes(elsewhere), otherScript);
    QCOMPARE(fileBytes(script), otherScript);
    QVERIFY(run.recorder().starts.isEmpty());
}

void HandoffTest::legacyLocaleWithoutUtf8TakesOnlyAscii_data()
{
    QTest::addColumn<QString>("video");  // under the test's directory
    QTest::addColumn<QString>("target"); // {dir} the test's directory
    QTest::addColumn<QString>("language");
    // The cell tells which of the two paths the note has to name, because either can hold the
    // letters in question: the video's path or, through the target folder, the script's.
    QTest::addColumn<QString>(
        "refused"); // the path the note names: {video}, {script}; empty: written

    QTest::newRow("a video beyond ASCII") << "clips/Größe.avi"
                                          << "same as video"
                                          << "eng"
                                          << "{video}";
    QTest::newRow("a video beyond ASCII, German") << "clips/Größe.avi"
                                                  << "same as video"
                                                  << "deu"
                                                  << "{video}";
    // The file's own name is plain ASCII here. The whole path matters, so a letter in a folder is
    // enough for the refusal.
    QTest::newRow("a video folder beyond ASCII") << "Söhne/holiday.avi"
                                                 << "same as video"
                                                 << "eng"
                                                 << "{video}";
    QTest::newRow("a target beyond ASCII") << "clips/holiday.avi"
                                           << "{dir}/Ausgabe ä/"
                                           << "eng"
                                           << "{script}";
    QTest::newRow("ASCII only: written") << "clips/holiday.avi"
                                         << "{dir}/out/"
                                         << "eng"
                                         << "";
}
// clang-format on

void HandoffTest::legacyLocaleWithoutUtf8TakesOnlyAscii()
{
    QFETCH(QString, video);
    QFETCH(QString, target);
    QFETCH(QString, language);
    QFETCH(QString, refused);
    if (onWindows())
        QSKIP("Windows programs start without Wine there");

    // A locale in ISO-8859-1 of a language that has no UTF-8 locale: made once for all rows, and
    // the only one the C library finds besides its own.
    static QTemporaryDir locales;
    // A static value is worked out once, at the first row, so localedef runs a single time; it
    // gets up to one minute. The result is kept, so the remaining rows are skipped as well where
    // it failed. It uses the German definition under the made-up name xx_XX, for which no UTF-8
    // locale exists.
    static const bool made = [] {
        QProcess make;
        make.start(QStringLiteral("localedef"),
                   {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                    QStringLiteral("ISO-8859-1"), locales.filePath(QStringLiteral("xx_XX"))});
        return locales.isValid() && make.waitForFinished(60000) && make.exitCode() == 0;
    }();
    if (!made)
        QSKIP("localedef cannot make a locale here (Debian's locales package)");
    const QByteArray previousPath = qgetenv("LOCPATH");
    const QByteArray previousAll = qgetenv("LC_ALL");
    // LOCPATH makes the C library look for locales in that folder, where xx_XX is the one to be
    // found. It is set before LC_ALL names it and before the fixture is built.
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    qputenv("LC_ALL", "xx_XX");
    const auto restore = qScopeGuard([&] {
        // A variable that was not set gives a null value and has to be unset again; writing it
        // back would leave it set and empty, which is not the same to the C library.
        previousPath.isNull() ? qunsetenv("LOCPATH") : qputenv("LOCPATH", previousPath);
        previousAll.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", previousAll);
    });

    HandoffSettings settings;
    settings.language = language;
    HandoffRun run(settings);
    const QString videoPath = run.path(video);
    createFile(videoPath);
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("out"))));
    // The target folder exists under its name with the umlaut, so a missing folder cannot be what
    // stops the row for it.
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("Ausgabe ä"))));
    target.replace("{dir}", run.dirPath());
    run.settings.setValue(Setting::ScriptTarget, target);
    run.handOff(videoPath);

    // The cell "same as video" holds no {dir}, so it still reads the same after the replacement
    // above and can be compared here.
    const QString scriptPath = target == QLatin1String("same as video")
                                   ? videoPath.chopped(4) + QStringLiteral(".avs")
                                   : target + QStringLiteral("holiday.avs");
    // With ASCII names both character sets give the same bytes, so the locale does no harm and the
    // script is written.
    if (refused.isEmpty()) {
        QCOMPARE(shownMessages(run.recorder()), Messages{});
        QVERIFY(QFile::exists(scriptPath));
        return;
    }
    const QString path = refused == QLatin1String("{video}") ? videoPath : scriptPath;
    const QStringList english{"Note!", "Wine reads file names in the character set of the locale "
                                       "\"xx_XX\", not in UTF-8 as Scriptlotse does, and would "
                                       "read this path as another file:\n\r\n\r"
                                           + path
                                           + "\n\r\n\rNo UTF-8 locale of this language is "
                                             "installed. Please install one, start Scriptlotse in "
                                             "a UTF-8 locale, or use only ASCII characters in the "
                                             "path. The script is not created!"};
    const QStringList german{
        "Hinweis!",
        QStringLiteral("Wine liest Dateinamen im Zeichensatz des Gebietsschemas \"xx_XX\", nicht "
                       "in UTF-8 wie Scriptlotse, und würde diesen Pfad als eine andere Datei "
                       "lesen:\n\r\n\r")
            + path
            + QStringLiteral("\n\r\n\rVon dieser Sprache ist kein UTF-8-Gebietsschema "
                             "installiert. Bitte eines installieren, Scriptlotse in einem "
                             "UTF-8-Gebietsschema starten oder nur ASCII-Zeichen im Pfad "
                             "verwenden. Das Script wird nicht erzeugt!")};
    QCOMPARE(shownMessages(run.recorder()),
             Messages{language == QLatin1String("deu") ? german : english});
    QVERIFY(run.recorder().starts.isEmpty());
    QCOMPARE(HandoffProbe::scriptPath(run.handoff), QString());
    // Checks the one path that this row would have written to, whichever of the two the note
    // names.
    QVERIFY(!QFile::exists(scriptPath));
}

// Some of the tests open the main window, so an application object has to exist while the tests
// run.
QTEST_MAIN(HandoffTest)
#include "tst_handoff.moc"

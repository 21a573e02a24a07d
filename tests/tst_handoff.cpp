// The hand-off: its checks and messages, the script's bytes, name and place, the start of
// VirtualDub, and the removal of the script when the window closes.
#include "HandoffFixture.h"
#include "core/Script.h"

#include <QStringEncoder>
#include <QTest>

using Messages = QList<QStringList>; // each {caption, text}

namespace {

Messages shownMessages(const RecordingPlatform &desktop)
{
    Messages shown;
    for (const RecordingPlatform::Message &message : desktop.messages)
        shown << QStringList{message.caption, message.text};
    return shown;
}

const QString LfCr = QStringLiteral("\n\r\n\r");

QString spaces(int count)
{
    return QString(count, u' ');
}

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
const QStringList VideoEnglish{"Note!", "Could not found video file!"};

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

} // namespace

class HandoffTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptLineForEachFrameRate_data();
    void scriptLineForEachFrameRate();
    void scriptNameAndPlace_data();
    void scriptNameAndPlace();
    void scriptBytesAreEightBit_data();
    void scriptBytesAreEightBit();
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
};

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptLineForEachFrameRate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("freeRate");
    QTest::addColumn<QString>("ending"); // what follows the quoted video path

    QTest::newRow("no rate") << "RadioButton1" << "" << ")";
    QTest::newRow("PAL") << "RadioButton2" << "" << ", fps=25)";
    QTest::newRow("NTSC") << "RadioButton3" << "" << ", fps=23.976)";
    QTest::newRow("free") << "RadioButton4" << "29.97" << ", fps=29.97)";
    QTest::newRow("free, empty") << "RadioButton4" << "" << ", fps=)";
    QTest::newRow("free, unchecked text from the settings") << "RadioButton4" << "30 fps" << ", fps=30 fps)";
}
// clang-format on

void HandoffTest::scriptLineForEachFrameRate()
{
    QFETCH(QString, button);
    QFETCH(QString, freeRate);
    QFETCH(QString, ending);

    HandoffApp run;
    run.open(run.video);
    run.form().findChild<QRadioButton *>(button)->click();
    if (!freeRate.isEmpty() || button == QLatin1String("RadioButton4"))
        run.form().Edit2->setText(freeRate);
    run.form().SpeedButton2->click();

    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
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
    QTest::newRow("space becomes underscore in the name only") << "my clips/My Clip.avi" << same << "{dir}/my clips/My_Clip.avs" << "my clips/My_Clip.avs";
    QTest::newRow("four-letter extension") << "clips/holiday.mpeg" << same << "{dir}/clips/holiday..avs" << "clips/holiday..avs";
    QTest::newRow("short name") << "clips/a.ts" << same << "{dir}/clips/.avs" << "clips/.avs";
    QTest::newRow("non-ASCII") << QStringLiteral("clips/Jörg €.avi") << same << QStringLiteral("{dir}/clips/Jörg_€.avs") << QStringLiteral("clips/Jörg_€.avs");
    QTest::newRow("long name") << "clips/" + QString(200, u'v') + ".avi" << same << "{dir}/clips/" + QString(200, u'v') + ".avs" << "clips/" + QString(200, u'v') + ".avs";
    QTest::newRow("POSIX only, the Wine prefix holds drive C: target C:\\ through the prefix") << "clips/holiday.avi" << "C:\\" << "C:\\holiday.avs" << "wine/drive_c/holiday.avs";
    QTest::newRow("POSIX only, the Wine prefix holds drive C: target without separator is joined") << "clips/holiday.avi" << "C:\\out" << "C:\\outholiday.avs" << "wine/drive_c/outholiday.avs";
    QTest::newRow("target without separator is joined") << "clips/holiday.avi" << "{dir}/out" << "{dir}/outholiday.avs" << "outholiday.avs";
    QTest::newRow("native target") << "clips/holiday.avi" << "{dir}/out/" << "{dir}/out/holiday.avs" << "out/holiday.avs";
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
    HandoffApp run;
    const auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace("{dir}", run.app.dir.path()));
    };
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("out"))));
    const QString videoPath = run.path(video);
    createFile(videoPath);
    run.form().Memo1.replaceLine(SettingsLine::ScriptTarget, expand(target));
    run.handOff(videoPath);

    QCOMPARE(run.desktop().errors, QStringList());
    QCOMPARE(run.form().ScriptPath, expand(scriptPath));
    const QByteArray bytes = fileBytes(run.path(nativeScript));
    QVERIFY2(!bytes.isEmpty(), qPrintable(nativeScript));
    // The video path inside keeps its spaces and letters.
    QStringEncoder systemEncoding(QStringEncoder::System);
    const QByteArray videoBytes = systemEncoding.encode(windowsReadsAs(videoPath));
    QVERIFY(bytes.contains(videoBytes));
    QCOMPARE(run.desktop().starts.size(), 1);
    QCOMPARE(run.desktop().starts.constFirst().argument, run.form().ScriptPath);
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::scriptBytesAreEightBit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("nameBytes");

    QTest::newRow("Latin-1 letters as single bytes") << QStringLiteral("Jörg.avi") << QByteArray("J\xf6rg.avi");
    QTest::newRow("POSIX only, no 8-bit page under Wine holds it: beyond Latin-1, UTF-8") << QStringLiteral("€.avi") << QByteArray("\xe2\x82\xac.avi");
    QTest::newRow("Windows only, the ANSI code page, Western 1252: euro sign") << QStringLiteral("€.avi") << QByteArray("\x80.avi");
}
// clang-format on

void HandoffTest::scriptBytesAreEightBit()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, nameBytes);
    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffApp run;
    const QString video = run.path(QStringLiteral("clips/") + name);
    createFile(video);
    run.handOff(video);

    const QByteArray expected = "DirectShowSource(\""
                                + windowsReadsAs(run.path(QStringLiteral("clips/"))).toLatin1()
                                + nameBytes + "\", fps=25)\r\n";
    QCOMPARE(fileBytes(run.form().ScriptPath), expected);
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
    QTest::newRow("missing, no language: empty box") << "true" << "fra" << "" << Messages{{"Error!", ""}};
    QTest::newRow("in system32") << "true" << "eng" << "system32/avisynth.dll" << Messages{};
    QTest::newRow("in system32, other letter case") << "true" << "eng" << "system32/AviSynth.DLL" << Messages{};
    QTest::newRow("POSIX only, Windows looks in its system directory alone: in syswow64") << "true" << "eng" << "syswow64/AviSynth.dll" << Messages{};
    QTest::newRow("a directory of that name is no library") << "true" << "eng" << "system32/avisynth.dll/" << Messages{AviSynthEnglish};
    QTest::newRow("somewhere else in the prefix") << "true" << "eng" << "avisynth.dll" << Messages{AviSynthEnglish};
    QTest::newRow("check off") << "false" << "eng" << "" << Messages{};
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
    HandoffApp run(settings);
    if (library.endsWith(u'/'))
        QVERIFY(QDir().mkpath(run.path("wine/drive_c/windows/" + library)));
    else if (!library.isEmpty())
        createFile(run.path("wine/drive_c/windows/" + library), "MZ");
    run.handOff(run.video);

    QCOMPARE(shownMessages(run.desktop()), messages);
    QVERIFY(QFile::exists(run.path(QStringLiteral("clips/holiday.avs"))));
    QCOMPARE(run.desktop().starts.size(), 1);
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::stopsBeforeWritingAnything_data()
{
    QTest::addColumn<QString>("virtualDub"); // {vd} the existing one; paths under the test's directory
    QTest::addColumn<QString>("video");      // {video} the chosen one, typed into Edit1
    QTest::addColumn<QString>("language");
    QTest::addColumn<Messages>("messages");

    QTest::newRow("VirtualDub empty") << "" << "{video}" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("VirtualDub empty, German") << "" << "{video}" << "deu" << Messages{VirtualDubGerman};
    QTest::newRow("VirtualDub empty, no language: silent") << "" << "{video}" << "" << Messages{};
    QTest::newRow("VirtualDub wrong") << "{dir}/vd/VirtualDub2.exe" << "{video}" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("VirtualDub a directory") << "{dir}/vd" << "{video}" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("video empty") << "{vd}" << "" << "eng" << Messages{VideoEnglish};
    QTest::newRow("video missing, German") << "{vd}" << "{dir}/clips/gone.avi" << "deu" << Messages{VideoGerman};
    QTest::newRow("video missing, no language: silent") << "{vd}" << "{dir}/clips/gone.avi" << "xx" << Messages{};
    QTest::newRow("video a directory") << "{vd}" << "{dir}/clips" << "eng" << Messages{VideoEnglish};
    QTest::newRow("VirtualDub checked before the video") << "" << "" << "eng" << Messages{VirtualDubEnglish};
    QTest::newRow("POSIX only, Windows names cannot hold a double quote: double quote in the video path") << "{vd}" << "{dir}/clips/say \"hi\".avi" << "eng" << Messages{{"Note!", "The video file's path contains a double quote (\") and cannot be written into an AVS script!"}};
    QTest::newRow("POSIX only, Windows names cannot hold a double quote: double quote, German") << "{vd}" << "{dir}/clips/say \"hi\".avi" << "deu" << Messages{{"Hinweis!", QStringLiteral("Der Pfad der Video-Datei enthält ein Anführungszeichen (\") und kann nicht in ein AVS-Script geschrieben werden!")}};
    QTest::newRow("POSIX only, Windows names cannot hold a double quote: double quote, no language: silent") << "{vd}" << "{dir}/clips/say \"hi\".avi" << "" << Messages{};
}
// clang-format on

void HandoffTest::stopsBeforeWritingAnything()
{
    QFETCH(QString, virtualDub);
    QFETCH(QString, video);
    QFETCH(QString, language);
    QFETCH(Messages, messages);

    SKIP_ROW_ON_OTHER_SYSTEMS();

    HandoffApp run;
    const auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace("{dir}", run.app.dir.path()))
            .replace("{vd}", run.virtualDub)
            .replace("{video}", run.video);
    };
    if (video.contains(u'"'))
        createFile(expand(video));
    const QStringList clips = QDir(run.path(QStringLiteral("clips"))).entryList(QDir::Files);
    run.form().Memo1.replaceLine(SettingsLine::VirtualDubPath, expand(virtualDub));
    run.form().Memo1.replaceLine(SettingsLine::ScriptTarget, expand("{dir}/out/"));
    run.form().LanguageCode = language;
    run.open(run.video);
    run.form().Edit1->setText(expand(video));
    run.form().SpeedButton2->click();

    QCOMPARE(shownMessages(run.desktop()), messages);
    QVERIFY(run.desktop().starts.isEmpty());
    QVERIFY(run.desktop().errors.isEmpty());
    QVERIFY(!QFile::exists(run.path(QStringLiteral("out"))));
    QCOMPARE(QDir(run.path(QStringLiteral("clips"))).entryList(QDir::Files), clips);
    QCOMPARE(run.form().ScriptBaseName, QStringLiteral("holiday"));
    QCOMPARE(run.form().ScriptDir, run.path(QStringLiteral("clips/")));
    QCOMPARE(run.form().ScriptPath, QString());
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
    QTest::newRow("false: empty note without language") << "false" << "{vd}" << "" << true << false;
    QTest::newRow("false: VirtualDub not checked") << "false" << "" << "eng" << true << false;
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

    HandoffApp run;
    run.form().Memo1.replaceLine(SettingsLine::ScriptForward, forward);
    run.form().Memo1.replaceLine(SettingsLine::VirtualDubPath,
                                 QString(virtualDub).replace("{vd}", run.virtualDub));
    run.form().LanguageCode = language;
    run.handOff(run.video);

    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    QVERIFY(QFile::exists(script));
    QCOMPARE(run.form().ScriptPath, script);
    QCOMPARE(shownMessages(run.desktop()),
             note ? Messages{scriptNote(language, script)} : Messages{});
    QCOMPARE(run.desktop().starts.size(), started ? 1 : 0);
    if (started) {
        const RecordingPlatform::Start &start = run.desktop().starts.constFirst();
        QCOMPARE(start.program, run.virtualDub);
        QCOMPARE(start.argument, script);
        QCOMPARE(start.workingDirectory, run.form().StartDir);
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
    QTest::newRow("missing directory, note not shown") << "{dir}/missing/" << "false" << "{dir}/missing/My_Clip.avs";
    QTest::newRow("directory below a regular file") << "{dir}/clips/My Clip.avi/" << "true" << "{dir}/clips/My Clip.avi/My_Clip.avs";
    QTest::newRow("a directory where the script goes") << "same as video" << "true" << "{dir}/clips/My_Clip.avs";
    QTest::newRow("drive the prefix does not have") << "Q:\\" << "true" << "Q:\\My_Clip.avs";
}
// clang-format on

void HandoffTest::scriptThatCannotBeCreated()
{
    QFETCH(QString, target);
    QFETCH(QString, forward);
    QFETCH(QString, scriptPath);

    HandoffApp run;
    const auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace("{dir}", run.app.dir.path()));
    };
    const QString video = run.path(QStringLiteral("clips/My Clip.avi"));
    createFile(video);
    QVERIFY(QDir().mkpath(run.path(QStringLiteral("clips/My_Clip.avs"))));
    run.form().Memo1.replaceLine(SettingsLine::ScriptTarget, expand(target));
    run.form().Memo1.replaceLine(SettingsLine::ScriptForward, forward);
    run.handOff(video);

    scriptPath = expand(scriptPath);
    QCOMPARE(run.desktop().errors.size(), 1);
    QVERIFY2(
        run.desktop().errors.constFirst().startsWith("Cannot create file \"" + scriptPath + "\". "),
        qPrintable(run.desktop().errors.constFirst()));
    QVERIFY(run.desktop().messages.isEmpty());
    QVERIFY(run.desktop().starts.isEmpty());
    QCOMPARE(run.form().ScriptBaseName, QStringLiteral("My_Clip"));
    QCOMPARE(run.form().ScriptPath, scriptPath);
    if (target != QLatin1String("same as video"))
        QCOMPARE(run.form().ScriptDir, expand(target));
}

void HandoffTest::failedStartNamesTheProgramAndKeepsTheScript()
{
    HandoffApp run;
    run.desktop().startSucceeds = false;
    run.handOff(run.video);

    QCOMPARE(run.desktop().errors, QStringList{"Cannot start \"" + run.virtualDub + "\"."});
    QVERIFY(QFile::exists(run.path(QStringLiteral("clips/holiday.avs"))));
    QVERIFY(run.desktop().messages.isEmpty());
}

void HandoffTest::handOffBeforeAnyRefreshOrChoice()
{
    // Nothing loaded: no check, no button checked, no target, no name. A typed path still gives
    // a script: an empty line, named ".avs", in the current directory.
    AppUnderTest app;
    const QString video = app.path(QStringLiteral("typed.avi"));
    createFile(video);
    app.Form1->Edit1->setText(video);
    app.Form1->SpeedButton2->click();

    QCOMPARE(app.Form1->ScriptPath, QStringLiteral(".avs"));
    QCOMPARE(fileBytes(app.path(QStringLiteral(".avs"))), QByteArray("\r\n"));
    QVERIFY(app.desktop.messages.isEmpty());
    QVERIFY(app.desktop.starts.isEmpty());
}

void HandoffTest::secondHandOffReplacesTheFirst()
{
    HandoffApp run;
    run.handOff(run.video);
    run.form().RadioButton3->click();
    run.form().SpeedButton2->click();

    QCOMPARE(run.desktop().starts.size(), 2);
    QCOMPARE(run.desktop().starts.at(0).argument, run.desktop().starts.at(1).argument);
    QCOMPARE(
        fileBytes(run.form().ScriptPath),
        ("DirectShowSource(\"" + windowsReadsAs(run.video) + "\", fps=23.976)\r\n").toLatin1());
}

// Table rows stay one case per line.
// clang-format off
void HandoffTest::chosenScriptIsNeverReplacedByItsOwnScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Messages>("messages");
    QTest::newRow("English") << "eng" << Messages{{"Note!", "The AVS-Script would have the same name as the chosen file and would overwrite it. It is not created!"}};
    QTest::newRow("German") << "deu" << Messages{{"Hinweis!", "Das AVS-Script hätte denselben Namen wie die gewählte Datei und würde sie überschreiben. Es wird nicht erzeugt!"}};
    QTest::newRow("no language: silent") << "" << Messages{};
}
// clang-format on

void HandoffTest::chosenScriptIsNeverReplacedByItsOwnScript()
{
    QFETCH(QString, language);
    QFETCH(Messages, messages);

    HandoffSettings settings;
    settings.language = language;
    HandoffApp run(settings);
    run.handOff(run.video);
    const QString firstScript = run.form().ScriptPath;

    // The user's own script, chosen as the video: its name less ".avs" plus ".avs" is itself.
    const QString ownScript = run.path(QStringLiteral("clips/mine.avs"));
    createFile(ownScript, "Version()\r\n");
    run.desktop().messages.clear();
    run.handOff(ownScript);

    QCOMPARE(fileBytes(ownScript), QByteArray("Version()\r\n"));
    QCOMPARE(shownMessages(run.desktop()), messages);
    QCOMPARE(run.desktop().starts.size(), 1);
    QCOMPARE(run.form().ScriptPath, firstScript);
    // Neither the next choice nor the exit deletes it as the last script.
    run.open(std::nullopt);
    run.form().close();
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
    QTest::newRow("delete, note promised to keep") << "true" << "false" << true << false;
    QTest::newRow("delete, forward empty") << "true" << "" << false << true;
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
    const QString script = run.form().ScriptPath;
    QVERIFY(QFile::exists(script));

    run.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
    // The settings at closing time count, not those at the hand-off.
    run.form().Memo1.replaceLine(SettingsLine::ScriptDelete, scriptDelete);
    run.form().Memo1.replaceLine(SettingsLine::ScriptForward, forward);
    if (byMenu)
        run.form().Beenden1->trigger();
    else
        QVERIFY(run.form().close());

    QVERIFY(!run.form().isVisible());
    QCOMPARE(!QFile::exists(script), deleted);
    QVERIFY(QFile::exists(run.video));
}

void HandoffTest::closeRemovesOnlyTheLastScript()
{
    HandoffApp run;
    run.handOff(run.video);
    const QString first = run.form().ScriptPath;
    const QString other = run.path(QStringLiteral("clips/other.avi"));
    createFile(other);
    run.form().Memo1.replaceLine(SettingsLine::ScriptDelete, QStringLiteral("false"));
    run.handOff(other);
    run.form().Memo1.replaceLine(SettingsLine::ScriptDelete, QStringLiteral("true"));

    run.form().close();
    QVERIFY(QFile::exists(first));
    QVERIFY(!QFile::exists(run.path(QStringLiteral("clips/other.avs"))));
}

QTEST_MAIN(HandoffTest)
#include "tst_handoff.moc"

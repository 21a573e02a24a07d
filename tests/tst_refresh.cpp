// The settings refresh: default file, load, frame rate, language captions, and what happens when
// the file cannot be written or read.
#include "AppUnderTest.h"
#include "SpecialFiles.h"
#include "ThisSystem.h"
#include "UnreadableFile.h"
#include "ui/FrameRateChoice.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <optional>

namespace {

// Changes only the value line of one setting; the headers and the other values stay the defaults.
// A test can therefore put down any text, also one that the program would not write itself.
QStringList defaultLinesWith(Setting setting, const QString &value)
{
    QStringList lines = SettingsFile::defaultLines();
    lines[valueLine(setting)] = value;
    return lines;
}

// Joins the names of all checked buttons, so comparing with one name also proves that no other is
// checked. None checked gives an empty text, and two would give, for example,
// "palButton,ntscButton".
QString checkedFrameRate(const MainWindow &form)
{
    QStringList checked;
    for (const QRadioButton *button :
         {form.noRateButton, form.palButton, form.ntscButton, form.otherRateButton})
        if (button->isChecked())
            checked << button->objectName();
    return checked.join(u',');
}

// The captions that a language leaves on both windows, as a user sees them.
QStringList visibleCaptions(const AppUnderTest &app)
{
    // The order is that of captionedControls, and the caption lists below must follow it entry by
    // entry. A control added there needs an entry at the same place in all three lists.
    QStringList captions;
    for (const QObject *control : captionedControls(app))
        captions << captionOf(control);
    return captions;
}

// Compared character by character, so the spaces at the ends of some captions are part of what is
// expected.
const QStringList EnglishCaptions = {"File",
                                     "Exit",
                                     "Language",
                                     " Settings",
                                     "Help",
                                     "About...",
                                     " Settings",
                                     " VirtualDub location ",
                                     " Default fps setting ",
                                     "No preference",
                                     "Other",
                                     "Same as video directory",
                                     " Check for AviSynth ",
                                     " Target directory AVS-Script ",
                                     "Script create/forward instantly",
                                     "Only create script, do not forward to VirtualDub",
                                     "Do not delete AVS-script after closing Scriptlotse",
                                     "Apply",
                                     "Yes",
                                     "No",
                                     "Without fps preference",
                                     "Other",
                                     " Video File ",
                                     "Cancel"};

// Differs from the designed captions in several places, such as "Sprache" for "Language" and
// single spaces in the fps caption. This is how the tests tell German that was applied from
// windows that no language has touched.
const QStringList GermanCaptions = {"Datei",
                                    "Beenden",
                                    "Sprache",
                                    " Einstellungen",
                                    "Hilfe",
                                    "Über...",
                                    "Einstellungen",
                                    " Pfad zu VirtualDub ",
                                    " Standardeinstellung für fps ",
                                    "Keine Angabe",
                                    "Frei",
                                    "Gleich wie Videodatei",
                                    " Prüfen auf AviSynth ",
                                    " Zielverzeichnis AVS-Script ",
                                    "Script sofort Erstellen/Übergeben",
                                    "Nur AVS-Script erzeugen, keine Weitergabe an VirtualDub",
                                    "AVS-Script nach Beenden von Scriptlotse nicht löschen",
                                    "Übernehmen",
                                    "Ja",
                                    "Nein",
                                    "Ohne fps Parameter",
                                    "Frei",
                                    " Video-Datei ",
                                    "Abbrechen"};

// What the windows show before any language is applied, and still show after a refresh whose
// stored code is not known. The text is mostly German, but the language menu is "Language" and one
// caption has a lower-case "beenden".
const QStringList DesignedCaptions = {"Datei",
                                      "Beenden",
                                      "Language",
                                      "Einstellungen",
                                      "Hilfe",
                                      "Über...",
                                      " Einstellungen",
                                      " Pfad zu VirtualDub ",
                                      " Standardeinstellung  für  fps ",
                                      "Keine Angabe",
                                      "Frei",
                                      "Gleich wie Videodatei",
                                      " Prüfen auf  AviSynth ",
                                      " Zielverzeichnis AVS-Script ",
                                      "Script sofort Erstellen/Übergeben",
                                      "Nur AVS-Script erzeugen, keine Weitergabe an VirtualDub",
                                      "AVS-Script nach beenden von Scriptlotse nicht löschen",
                                      "Übernehmen",
                                      "Ja",
                                      "Nein",
                                      "Ohne fps Parameter",
                                      "Frei",
                                      " Video-Datei ",
                                      "Abbrechen"};

// Everything the refresh may change, to show that a failed refresh changed nothing.
struct Snapshot
{
    QStringList settings;
    QString frameRate;
    QString rateText;
    bool rateEnabled;
    // The code of the language applied, which can differ from the stored one: a stored "Eng"
    // leaves it empty.
    QString languageCode;
    QStringList captions;

    explicit Snapshot(const AppUnderTest &app)
        : settings(MainWindowProbe::settingsLines(*app.mainWindow)),
          frameRate(checkedFrameRate(*app.mainWindow)),
          rateText(app.mainWindow->otherRateEdit->text()),
          rateEnabled(app.mainWindow->otherRateEdit->isEnabled()),
          languageCode(MainWindowProbe::languageCode(*app.mainWindow)),
          captions(visibleCaptions(app))
    {}
    // Defaulted, so a field added to the struct is compared without a change here, provided the
    // constructor fills it.
    bool operator==(const Snapshot &) const = default;
};

} // namespace

// Apart from the last test, these call refreshSettings directly instead of waiting for a window to
// become active. The recorder collects what would have been shown: messages for a file the load
// refuses, errors for one that cannot be written. Checking that the other list is empty therefore
// matters as much as checking the expected one.
class RefreshTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesAndAppliesTheDefaults();
    void frameRateFollowsTheStoredDefault_data();
    void frameRateFollowsTheStoredDefault();
    void languageFollowsTheStoredCode_data();
    void languageFollowsTheStoredCode();
    void oddFilesLoadLineByLine_data();
    void oddFilesLoadLineByLine();
    void refreshTriggerReloadsTheFile();
    void dialogsMadeLaterShowTheLastCaptions();
    void runningTwiceChangesNothing();
    void unwritableDefaultFileShowsTheErrorAndChangesNothing_data();
    void unwritableDefaultFileShowsTheErrorAndChangesNothing();
    void nextRefreshTriesAgainAfterAWriteFailure();
    void unreadableFileShowsTheGermanBoxAndKeepsTheList_data();
    void unreadableFileShowsTheGermanBoxAndKeepsTheList();
    void anotherUsersFileShowsTheBoxNamingItsOwner_data();
    void anotherUsersFileShowsTheBoxNamingItsOwner();
    void deletedStartDirectoryWritesNothing();
    void undecodableStartDirectoryReadsAndWritesNothing_data();
    void undecodableStartDirectoryReadsAndWritesNothing();
    void runsOnFirstActivationOnly();
};

void RefreshTest::firstStartWritesAndAppliesTheDefaults()
{
    AppUnderTest app;
    // Taken before the refresh to show that the English captions checked later come from it and
    // not from the construction of the windows.
    QCOMPARE(visibleCaptions(app), DesignedCaptions);

    app.mainWindow->refreshSettings();

    QCOMPARE(app.settingsBytes(), defaultSettingsBytes());
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), SettingsFile::defaultLines());
    // The default file holds the rate 25, which selects the PAL button, and its fixed rate leaves
    // the edit field showing 25 but disabled.
    QCOMPARE(checkedFrameRate(*app.mainWindow), QStringLiteral("palButton"));
    QCOMPARE(app.mainWindow->otherRateEdit->text(), QStringLiteral("25"));
    QVERIFY(!app.mainWindow->otherRateEdit->isEnabled());
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("eng"));
    QCOMPARE(visibleCaptions(app), EnglishCaptions);
    QVERIFY(app.recorder.messages.isEmpty());
    QVERIFY(app.recorder.errors.isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::frameRateFollowsTheStoredDefault_data()
{
    // Only the exact texts "25", "23.976" and "0" select a button with a fixed meaning. Everything
    // else, also the empty text, goes to the other rate, the one choice that enables the edit
    // field.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<bool>("rateEnabled");

    QTest::newRow("PAL") << "25" << "palButton" << "25" << false;
    QTest::newRow("NTSC") << "23.976" << "ntscButton" << "23.976" << false;
    QTest::newRow("no frame rate") << "0" << "noRateButton" << "0" << false;
    QTest::newRow("other rate") << "29.97" << "otherRateButton" << "29.97" << true;
    QTest::newRow("empty is a other rate") << "" << "otherRateButton" << "" << true;
    // The text comes from the file and not from the keyboard, so it reaches the field unchanged
    // even though typing it would be refused.
    QTest::newRow("text the key filter refuses") << "x,5 -1" << "otherRateButton" << "x,5 -1" << true;
    // No trimming takes place: with its trailing space, "25 " is not "25" and so falls to the
    // other rate.
    QTest::newRow("token with a space") << "25 " << "otherRateButton" << "25 " << true;
    // Of 1,500 stored digits the field shows 1,024. The test compares the stored value too, so a
    // cut in the field that reached the settings would be found.
    QTest::newRow("longer than the box shows: its first 1,024 characters") << QString(1500, u'1') << "otherRateButton" << QString(1024, u'1') << true;
}
// clang-format on

void RefreshTest::frameRateFollowsTheStoredDefault()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(QString, rateText);
    QFETCH(bool, rateEnabled);

    AppUnderTest app(settingsBytes(defaultLinesWith(Setting::FrameRate, stored)));
    // A choice the user made before must not survive the refresh.
    app.mainWindow->noRateButton->click();
    app.mainWindow->refreshSettings();

    QCOMPARE(checkedFrameRate(*app.mainWindow), checked);
    QCOMPARE(app.mainWindow->otherRateEdit->text(), rateText);
    QCOMPARE(app.mainWindow->otherRateEdit->isEnabled(), rateEnabled);
    // The settings keep the value whole, whatever the box shows.
    QCOMPARE(MainWindowProbe::storedValue(*app.mainWindow, Setting::FrameRate), stored);
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::languageFollowsTheStoredCode_data()
{
    // The second column is the language applied, not the stored text. Codes are matched exactly,
    // so "Eng" and "deu " apply none, leaving an empty code and the designed captions.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("eng") << "eng" << "eng" << EnglishCaptions;
    QTest::newRow("deu") << "deu" << "deu" << GermanCaptions;
    QTest::newRow("other letter case") << "Eng" << "" << DesignedCaptions;
    QTest::newRow("trailing space") << "deu " << "" << DesignedCaptions;
    QTest::newRow("empty") << "" << "" << DesignedCaptions;
}
// clang-format on

void RefreshTest::languageFollowsTheStoredCode()
{
    QFETCH(QString, stored);
    QFETCH(QString, languageCode);
    QFETCH(QStringList, captions);

    AppUnderTest app(settingsBytes(defaultLinesWith(Setting::Language, stored)));
    app.mainWindow->refreshSettings();

    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), languageCode);
    QCOMPARE(visibleCaptions(app), captions);
    // An unknown code is not corrected or cleared in the loaded settings; only the applied
    // language stays empty.
    QCOMPARE(MainWindowProbe::storedValue(*app.mainWindow, Setting::Language), stored);
    // Texts that no language touches.
    QCOMPARE(app.mainWindow->windowTitle(), QStringLiteral("Scriptlotse"));
    QCOMPARE(app.mainWindow->extrasMenu->title(), QStringLiteral("Extras"));
    QCOMPARE(languageCommand(app, SettingsToken::German)->text(), QStringLiteral("Deutsch"));
    QCOMPARE(languageCommand(app, SettingsToken::English)->text(), QStringLiteral("English"));
    QCOMPARE(app.mainWindow->palButton->text(), QStringLiteral("PAL"));
    QCOMPARE(app.mainWindow->ntscButton->text(), QStringLiteral("NTSC"));
    QCOMPARE(app.mainWindow->handOffButton->toolTip(),
             QStringLiteral("Datei an VirtualDub übergeben"));
    QCOMPARE(app.settingsDialog()->driveCButton->text(), QStringLiteral("C:\\"));
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::oddFilesLoadLineByLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("languageCode");

    const QByteArray crlf = defaultSettingsBytes();
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray cr = crlf;
    cr.replace("\r\n", "\r");
    // LF CR ends two lines, so the values move: line 7 then holds a header, line 13 a rate.
    QByteArray lfcr = crlf;
    // The pair is swapped, so a reader that took CR and LF in either order as one line end would
    // load this as plain defaults. The row expects a header in the rate field and no language,
    // which tells the two readings apart.
    lfcr.replace("\r\n", "\n\r");
    // German is stored to show that the language is still found with a line too many. The surplus
    // line stays in the loaded list, since the test compares that list with the whole parsed file.
    QByteArray seventeen = settingsBytes(defaultLinesWith(Setting::Language, "deu"))
                           + "extra line\r\n";
    QByteArray headers = crlf;
    // Values are found by the position of their lines, not by the header above them, so renamed
    // headers change nothing.
    headers.replace("[fps Parameter]", "[anything]").replace("[Sprache]", "[Language]");
    // The first eight lines reach as far as the frame rate and stop before the language. The rate
    // must load as usual while the missing language applies none.
    QByteArray fewer = settingsBytes(SettingsFile::defaultLines().mid(0, 8));
    QByteArray binary = crlf;
    // The length is given because a byte array made from a plain literal would end at the NUL. Its
    // 12 bytes are five before the NUL, the NUL itself and six after it.
    binary.replace("\r\n25\r\n", "\r\n2\xff\r\n").replace("[AutoStart VD]", QByteArray("[Auto\0Start]", 12));

    QTest::newRow("lone LF") << lf << "palButton" << "25" << "eng";
    QTest::newRow("lone CR") << cr << "palButton" << "25" << "eng";
    QTest::newRow("LF CR") << lfcr << "otherRateButton" << "[AutoStart VD]" << "";
    QTest::newRow("17 lines") << seventeen << "palButton" << "25" << "deu";
    QTest::newRow("altered headers") << headers << "palButton" << "25" << "eng";
    QTest::newRow("fewer than 16 lines") << fewer << "palButton" << "25" << "";
    QTest::newRow("0 bytes") << QByteArray() << "otherRateButton" << "" << "";
    // The byte 0xFF must come out as the character U+00FF, one character for one byte. Read as
    // UTF-8 it would be invalid and turn into a replacement character.
    QTest::newRow("NUL and 0xFF") << binary << "otherRateButton" << QStringLiteral("2\u00ff") << "eng";
}
// clang-format on

void RefreshTest::oddFilesLoadLineByLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, checked);
    QFETCH(QString, rateText);
    QFETCH(QString, languageCode);

    AppUnderTest app(file);
    app.mainWindow->refreshSettings();

    // The expected list comes from the program's own parser, so this proves only that the window
    // loaded the file as parsed. The literal values in the checks below are what hold the parser
    // to a result.
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), SettingsFile::parse(file));
    QCOMPARE(checkedFrameRate(*app.mainWindow), checked);
    QCOMPARE(app.mainWindow->otherRateEdit->text(), rateText);
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), languageCode);
    QVERIFY(app.recorder.messages.isEmpty());
    QVERIFY(app.recorder.errors.isEmpty());
    // The refresh only reads an existing file; it never rewrites it.
    QCOMPARE(app.settingsBytes(), file);
}

void RefreshTest::refreshTriggerReloadsTheFile()
{
    AppUnderTest app;
    app.mainWindow->refreshSettings();
    // The first refresh created the default English file, so this overwrites it. Only a second
    // refresh that really reads the file again can bring the German captions.
    app.writeSettings(settingsBytes(defaultLinesWith(Setting::Language, "deu")));

    app.mainWindow->refreshSettings();

    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("deu"));
    QCOMPARE(visibleCaptions(app), GermanCaptions);
}

void RefreshTest::dialogsMadeLaterShowTheLastCaptions()
{
    // German comes first and English last. A dialog that took the first language, or stayed as
    // designed, would show German captions and fail the comparison.
    AppUnderTest app(settingsBytes(defaultLinesWith(Setting::Language, "deu")));
    app.mainWindow->refreshSettings();
    app.writeSettings(settingsBytes(defaultLinesWith(Setting::Language, "eng")));
    app.mainWindow->refreshSettings();
    // Two refreshes ran, and neither dialog has been needed yet.
    QVERIFY(!app.mainWindow->findChild<SettingsDialog *>());
    // These checks must come before the captions are read, as reading them needs the settings
    // dialog and creates it.
    QVERIFY(!app.mainWindow->findChild<AboutWindow *>());

    // Made now, the settings dialog carries the captions of the last refresh, not its designed
    // German ones.
    QCOMPARE(visibleCaptions(app), EnglishCaptions);
    // Exactly one dialog may exist, the one that the helper hands out. A second one would mean
    // that a later request makes a new dialog instead of using the first.
    QCOMPARE(app.mainWindow->findChildren<SettingsDialog *>(),
             QList<SettingsDialog *>{app.settingsDialog()});
    QVERIFY(!app.mainWindow->findChild<AboutWindow *>());
}

void RefreshTest::runningTwiceChangesNothing()
{
    AppUnderTest app(settingsBytes(defaultLinesWith(Setting::Language, "deu")));
    app.mainWindow->refreshSettings();
    // Taken after the first refresh and not before it, because the first one is meant to change
    // the windows. The second finds the same file and must leave every recorded field equal.
    const Snapshot once(app);
    app.mainWindow->refreshSettings();
    QVERIFY(Snapshot(app) == once);
    QCOMPARE(app.settingsBytes(), settingsBytes(defaultLinesWith(Setting::Language, "deu")));
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::unwritableDefaultFileShowsTheErrorAndChangesNothing_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("directory named like the file") << QStringLiteral("directory");
    QTest::newRow("POSIX only, Windows keeps a program's current directory: start directory removed") << QStringLiteral("removed");
}
// clang-format on

void RefreshTest::unwritableDefaultFileShowsTheErrorAndChangesNothing()
{
    QFETCH(QString, blocker);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    AppUnderTest app;
    // A directory holding the file's name cannot be opened for writing as a file. With the start
    // directory removed, there is no place to create one. Both must end in the same error.
    if (blocker == "directory")
        QVERIFY(QDir(app.dir.path()).mkdir("Skriptlotse.ini"));
    else
        QVERIFY(app.dir.remove());
    // Taken after the obstacle is in place and right before the refresh, so that any difference
    // found later can come only from the refresh.
    const Snapshot before(app);

    app.mainWindow->refreshSettings();

    QCOMPARE(app.recorder.errors.size(), 1);
    QVERIFY2(app.recorder.errors.constFirst().contains(app.settingsPath()),
             qPrintable(app.recorder.errors.constFirst()));
    // A failed write goes to the error list alone. The message box belongs to a file that exists
    // but is refused by the load, and here the refresh never gets that far.
    QVERIFY(app.recorder.messages.isEmpty());
    QVERIFY(Snapshot(app) == before);
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), QStringList());
    // The text the field has before any refresh. A refresh that applied defaults in spite of the
    // failure would have put "25" in its place.
    QCOMPARE(app.mainWindow->otherRateEdit->text(), QStringLiteral("Edit2"));
}

void RefreshTest::nextRefreshTriesAgainAfterAWriteFailure()
{
    AppUnderTest app;
    QVERIFY(QDir(app.dir.path()).mkdir("Skriptlotse.ini"));
    app.mainWindow->refreshSettings();
    QCOMPARE(app.recorder.errors.size(), 1);

    QVERIFY(QDir(app.dir.path()).rmdir("Skriptlotse.ini"));
    app.mainWindow->refreshSettings();

    // Still the one error of the first attempt: the recorder is not emptied in between, so a
    // second failure would make this two. The file and the language then show that the retry went
    // all the way through.
    QCOMPARE(app.recorder.errors.size(), 1);
    QCOMPARE(app.settingsBytes(), defaultSettingsBytes());
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("eng"));
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::unreadableFileShowsTheGermanBoxAndKeepsTheList_data()
{
    QTest::addColumn<QString>("kind");
    // Each exists and is no directory, so the refresh writes no default file but loads; none
    // can be loaded, even by root, and none may make the window hang or read endlessly.
    QTest::newRow("a socket (on Windows a file its program holds without sharing)") << QStringLiteral("unopenable");
    QTest::newRow("POSIX only, Windows has no FIFOs in its file system: FIFO without a writer") << QStringLiteral("fifo");
    QTest::newRow("POSIX only, Windows has no device files: link to an endless device") << QStringLiteral("device");
    QTest::newRow("larger than any settings file") << QStringLiteral("oversized");
}
// clang-format on

void RefreshTest::unreadableFileShowsTheGermanBoxAndKeepsTheList()
{
    QFETCH(QString, kind);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    // The rate 23.976 is not the default and also differs from the 25 in the oversized file. Had a
    // refused file been applied, or the defaults in its place, the snapshot comparison would show
    // it.
    AppUnderTest app(settingsBytes(defaultLinesWith(Setting::FrameRate, "23.976")));
    app.mainWindow->refreshSettings();
    const Snapshot loaded(app);
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("eng"));

    // The good file has done its part once it is loaded. Its name has to be free before a socket,
    // FIFO or link can take it.
    QVERIFY(QFile::remove(app.settingsPath()));
    // Declared outside the branches so that the object lives to the end of the test. Made inside
    // its branch, it would be destroyed there, before the refresh runs.
    std::optional<UnreadableFile> unreadable;
    if (kind == QLatin1String("unopenable")) {
        unreadable.emplace(app.settingsPath());
        QVERIFY(unreadable->isValid());
    } else if (kind == QLatin1String("fifo")) {
        // A program that cannot be started also gives a result other than 0, so a system without
        // mkfifo skips the row instead of failing it.
        if (QProcess::execute(QStringLiteral("mkfifo"), {app.settingsPath()}) != 0)
            QSKIP("no mkfifo here");
    } else if (kind == QLatin1String("device")) {
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), app.settingsPath()));
    } else {
        // Begins with a complete, valid settings file and adds MaximumSize line ends, so the total
        // exceeds the limit by the length of that file. Nothing but the size gives a reason to
        // refuse it.
        app.writeSettings(settingsBytes(defaultLinesWith(Setting::FrameRate, "25"))
                          + QByteArray(SettingsFile::MaximumSize, '\n'));
    }
    app.mainWindow->refreshSettings();

    QCOMPARE(app.recorder.messages.size(), 1);
    QCOMPARE(app.recorder.messages.constFirst().caption, QStringLiteral("Fehler!"));
    QVERIFY(app.recorder.messages.constFirst().text.contains(QStringLiteral("Einstellungsdatei")));
    QVERIFY(app.recorder.messages.constFirst().text.contains(app.settingsPath()));
    QVERIFY(app.recorder.errors.isEmpty());
    QVERIFY(Snapshot(app) == loaded);

    // What the load refused, a language command's save leaves as it is, and says so.
    const QFileInfo before(app.settingsPath());
    // Only the oversized file is read for its bytes. Reading the FIFO would wait for a writer, and
    // the device would never come to an end.
    const QByteArray bytesBefore =
        kind == QLatin1String("oversized") ? app.settingsBytes() : QByteArray();
    languageCommand(app, SettingsToken::English)->trigger();
    QCOMPARE(app.recorder.errors.size(), 1);
    // Only the start of the text is compared, as the reason that follows may differ between the
    // kinds of file.
    QVERIFY(app.recorder.errors.constFirst().startsWith("Cannot create file \"" + app.settingsPath()
                                                        + "\". "));
    const QFileInfo after(app.settingsPath());
    // For the kinds that cannot be read back, staying a link or not, a regular file or not, and of
    // the same size stands in for unchanged contents. A save that replaced the FIFO or the link
    // with a new file would be caught here.
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    if (kind == QLatin1String("oversized"))
        QCOMPARE(app.settingsBytes(), bytesBefore);
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::anotherUsersFileShowsTheBoxNamingItsOwner_data()
{
    QTest::addColumn<QString>("place"); // what is at Skriptlotse.ini; real.ini is a settings file
    QTest::newRow("POSIX only, files have owners: another user's file") << QStringLiteral("file");
    // This row and the next separate the two owners that count, that of the link and that of the
    // file it leads to. Either one being another user is enough for the refusal.
    QTest::newRow("POSIX only, files have owners: another user's link to the user's file") << QStringLiteral("link of another");
    QTest::newRow("POSIX only, files have owners: the user's link to another user's file") << QStringLiteral("link to another's");
    QTest::newRow("POSIX only, files have owners: another user's link to nothing") << QStringLiteral("dangling link of another");
}
// clang-format on

void RefreshTest::anotherUsersFileShowsTheBoxNamingItsOwner()
{
    QFETCH(QString, place);
    SKIP_ROW_ON_OTHER_SYSTEMS();
    AppUnderTest app;
    // A planted file that would have VirtualDub started from a script, in English.
    const QByteArray planted =
        settingsBytes(defaultLinesWith(Setting::VirtualDubPath, "/tmp/planted.sh"));
    const QString real = app.path(QStringLiteral("real.ini"));
    if (place == "file") {
        app.writeSettings(planted);
    } else {
        // In the link rows the planted settings lie in real.ini, and only a link stands at the
        // settings path. The dangling row writes real.ini too but links to gone.ini, which is
        // never created.
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(planted), planted.size());
        file.close();
        QVERIFY(QFile::link(place.startsWith("dangling") ? app.path("gone.ini") : real,
                            app.settingsPath()));
    }
    // Exactly one of the two changes owner: the target for the user's own link, otherwise whatever
    // stands at the settings path, which may be the link itself. Without the rights to do this the
    // row is skipped, since the file would still be the user's own.
    if (!giveToAnotherUser(place == "link to another's" ? real : app.settingsPath()))
        QSKIP("giving a file to another user takes root");
    const Snapshot before(app);

    app.mainWindow->refreshSettings();

    const QString path = app.settingsPath();
    QCOMPARE(app.recorder.messages.size(), 1);
    QCOMPARE(app.recorder.messages.constFirst().caption, QStringLiteral("Fehler!"));
    QCOMPARE(app.recorder.messages.constFirst().text,
             "Die Einstellungsdatei ist fehlerhaft und konnte nicht gelesen werden:\n\r\n\r" + path
                 + "\n\r\n\rSie gehört dem Benutzer \"4242\", nicht Ihnen; Scriptlotse liest "
                   "sie nicht und schreibt sie nicht.\n\r\n\rIt belongs to the user \"4242\", "
                   "not to you; Scriptlotse neither reads nor writes it.");
    QVERIFY(app.recorder.errors.isEmpty());
    QVERIFY(Snapshot(app) == before);
    // Nothing was loaded before this refresh, so an empty list shows that the planted path never
    // reached the settings, not even for a moment before the refusal.
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), QStringList());

    // No later save writes it: the language command says so in the error box.
    languageCommand(app, SettingsToken::English)->trigger();
    QCOMPARE(app.recorder.errors,
             QStringList{"Cannot create file \"" + path
                         + "\". It belongs to the user \"4242\", and Scriptlotse writes only "
                           "files of the user running it, so it is left as it is."});
    // A link must still be a link. A save that wrote a new file and moved it over the path would
    // have replaced the link and left its target intact, which the byte comparison alone would
    // miss.
    QCOMPARE(QFileInfo(app.settingsPath()).isSymLink(), place != "file");
    QFile untouched(place == "file" ? app.settingsPath() : real);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), planted);
    // Opening a dangling link for writing would create its target, so the absence of this file
    // shows that no save went through the link.
    QVERIFY(!QFileInfo::exists(app.path("gone.ini")));
}

void RefreshTest::deletedStartDirectoryWritesNothing()
{
    // Started from a directory that is deleted before the windows exist: the settings path is
    // empty, so the refresh can only fail, and never puts a file anywhere else.
    if (onWindows())
        QSKIP("Windows does not delete a program's current directory");
    TemporaryStart start(std::nullopt);
    const QString startDir = start.dir.path();
    // The directory has to go before the windows are made, because they work out the settings path
    // from the current directory at that time. Removed later, it would leave them a path that is
    // not empty.
    QVERIFY(QDir(startDir).removeRecursively());
    ProgramWindows windows;

    // The box names no file: the settings path is empty.
    windows.mainWindow->refreshSettings();
    QCOMPARE(start.recorder.errors.size(), 1);
    QVERIFY2(
        start.recorder.errors.constFirst().startsWith(QStringLiteral("Cannot create file \"\". ")),
        qPrintable(start.recorder.errors.constFirst()));
    QVERIFY(MainWindowProbe::settingsLines(*windows.mainWindow).isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::undecodableStartDirectoryReadsAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("name"); // the start directory's name, in bytes
    QTest::addColumn<bool>("planted");    // a settings file in the directory Qt's reading names

    // The byte 0xE9 opens a UTF-8 sequence that nothing completes, so the name decodes to "proj"
    // and a replacement character. Encoded again, that is a different name, the one that the
    // planted sibling bears.
    QTest::newRow("a Latin-1 e acute, beside the directory its decoding names") << QByteArray("proj\xe9") << true;
    // Without a sibling, the decoded name leads to nothing. The refresh must fail in the same way
    // and not create what it names.
    QTest::newRow("a Latin-1 e acute, alone") << QByteArray("proj\xe9") << false;
    // The byte 0xC3 announces a second byte that never comes, so the end of this name also decodes
    // to a replacement character.
    QTest::newRow("a cut UTF-8 sequence") << QByteArray("caf\xc3") << true;
}
// clang-format on

void RefreshTest::undecodableStartDirectoryReadsAndWritesNothing()
{
    // Qt reads each byte that is not UTF-8 as U+FFFD, whose own bytes name a sibling anyone may
    // make in a shared folder: neither it nor the start directory may get or give the settings.
    QFETCH(QByteArray, name);
    QFETCH(bool, planted);
    if (onWindows())
        QSKIP("Windows names are UTF-16 and always read whole");
    TemporaryStart start(std::nullopt);
    // Joined as bytes and not as strings, since a trip through QString would already have swapped
    // the odd byte for U+FFFD and named the sibling.
    const QByteArray parent = QFile::encodeName(start.dir.path()) + '/';
    QVERIFY(makeDirectoryInBytes(parent + name));
    // Qt cannot name it to remove it with the temporary directory.
    const auto remove = qScopeGuard([&] { removeInBytes(parent + name); });
    const QString sibling = QFile::decodeName(parent + name);
    // Makes sure that the decoding really lost a byte. If the name came back whole, sibling and
    // start directory would be the same, and the rest of the test would prove nothing.
    QVERIFY(sibling.contains(QChar::ReplacementCharacter));
    // A rate of 50 differs from the default, so an overwrite of the planted file with default
    // settings would change its bytes.
    const QByteArray plantedBytes = settingsBytes(defaultLinesWith(Setting::FrameRate, "50"));
    if (planted) {
        QVERIFY(QDir().mkpath(sibling));
        QFile file(sibling + QStringLiteral("/Skriptlotse.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(plantedBytes), plantedBytes.size());
    }
    // The windows below take their start directory from the current one, so this must come before
    // they are made.
    QVERIFY(enterDirectoryInBytes(parent + name));

    // The program's entry shows this box and stops; the windows, were they made, have no file.
    const QString refusal = SettingsFile::startDirectoryRefusal(QDir::currentPath());
    QCOMPARE(refusal, SettingsFile::UndecodableStartDirectoryText.arg(QDir::currentPath()));
    QVERIFY(refusal.contains(sibling));
    ProgramWindows windows;
    windows.mainWindow->refreshSettings();
    // The box names no file: the settings path is empty.
    QCOMPARE(start.recorder.errors.size(), 1);
    QVERIFY2(
        start.recorder.errors.constFirst().startsWith(QStringLiteral("Cannot create file \"\". ")),
        qPrintable(start.recorder.errors.constFirst()));

    QVERIFY(MainWindowProbe::settingsLines(*windows.mainWindow).isEmpty());
    // The start directory itself, which Qt reaches only as the current one.
    QVERIFY(
        QDir(QStringLiteral(".")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    if (planted) {
        QFile file(sibling + QStringLiteral("/Skriptlotse.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), plantedBytes);
        // Besides the unchanged bytes, the sibling may hold no second entry, such as a temporary
        // file left behind by a save.
        QCOMPARE(QDir(sibling).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Skriptlotse.ini")});
    }
}

void RefreshTest::runsOnFirstActivationOnly()
{
    AppUnderTest app;
    app.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(app.mainWindow.get()));
    // Waits instead of comparing at once, because the refresh may run only after the window is
    // already active. The language is awaited as well, since the file is written before its values
    // are applied.
    QTRY_COMPARE(app.settingsBytes(), defaultSettingsBytes());
    QTRY_COMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("eng"));

    // The user picks another rate; the file changes behind the program's back. Coming back
    // from another window must keep the choice and must not reload.
    app.mainWindow->otherRateButton->click();
    // German in the file and the default rate make a reload visible twice: the language would
    // change, and the user's choice would go back to the PAL button.
    app.writeSettings(settingsBytes(defaultLinesWith(Setting::Language, "deu")));
    // A window of its own takes the activation away, so that the main window is truly activated a
    // second time.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    app.mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.mainWindow.get()));
    // Lets a refresh that was queued by the activation run before the checks. They expect the old
    // state, so without this they could pass merely by coming too early.
    QCoreApplication::processEvents();

    QCOMPARE(checkedFrameRate(*app.mainWindow), QStringLiteral("otherRateButton"));
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("eng"));
    QCOMPARE(app.mainWindow->exitAction->text(), QStringLiteral("Exit"));
}

QTEST_MAIN(RefreshTest)
#include "tst_refresh.moc"

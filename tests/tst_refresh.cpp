// The settings refresh: default file, load, frame rate, language captions, and what happens when
// the file cannot be written or read.
#include "AppUnderTest.h"
#include "ThisSystem.h"
#include "UnreadableFile.h"
#include "ui/FrameRateChoice.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <optional>

namespace {

QStringList defaultLinesWith(qsizetype index, const QString &value)
{
    QStringList lines = SettingsFile::defaultLines();
    lines[index] = value;
    return lines;
}

QString checkedFrameRate(const TForm1 &form)
{
    QStringList checked;
    for (const QRadioButton *button :
         {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4})
        if (button->isChecked())
            checked << button->objectName();
    return checked.join(u',');
}

// The captions that a language leaves on both windows, as a user sees them.
QStringList visibleCaptions(const AppUnderTest &app)
{
    QStringList captions;
    for (const QObject *control : captionedControls(app))
        captions << captionOf(control);
    return captions;
}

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
    QString languageCode;
    QStringList captions;

    explicit Snapshot(const AppUnderTest &app)
        : settings(app.Form1->Memo1.lines()), frameRate(checkedFrameRate(*app.Form1)),
          rateText(app.Form1->Edit2->text()), rateEnabled(app.Form1->Edit2->isEnabled()),
          languageCode(app.Form1->LanguageCode), captions(visibleCaptions(app))
    {}
    bool operator==(const Snapshot &) const = default;
};

} // namespace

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
    void deletedStartDirectoryWritesNothing();
    void runsOnFirstActivationOnly();
};

void RefreshTest::firstStartWritesAndAppliesTheDefaults()
{
    AppUnderTest app;
    QCOMPARE(visibleCaptions(app), DesignedCaptions);
    QCOMPARE(app.Form1->Edit3->text(), QDir::toNativeSeparators(app.settingsPath()));

    app.Form1->Button3Click();

    QCOMPARE(app.settingsBytes(), defaultSettingsBytes());
    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::defaultLines());
    QCOMPARE(checkedFrameRate(*app.Form1), QStringLiteral("RadioButton2"));
    QCOMPARE(app.Form1->Edit2->text(), QStringLiteral("25"));
    QVERIFY(!app.Form1->Edit2->isEnabled());
    QCOMPARE(app.Form1->LanguageCode, QStringLiteral("eng"));
    QCOMPARE(visibleCaptions(app), EnglishCaptions);
    QVERIFY(app.desktop.messages.isEmpty());
    QVERIFY(app.desktop.errors.isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::frameRateFollowsTheStoredDefault_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<bool>("rateEnabled");

    QTest::newRow("PAL") << "25" << "RadioButton2" << "25" << false;
    QTest::newRow("NTSC") << "23.976" << "RadioButton3" << "23.976" << false;
    QTest::newRow("no frame rate") << "0" << "RadioButton1" << "0" << false;
    QTest::newRow("free rate") << "29.97" << "RadioButton4" << "29.97" << true;
    QTest::newRow("empty is a free rate") << "" << "RadioButton4" << "" << true;
    QTest::newRow("text the key filter refuses") << "x,5 -1" << "RadioButton4" << "x,5 -1" << true;
    QTest::newRow("token with a space") << "25 " << "RadioButton4" << "25 " << true;
    QTest::newRow("longer than the box shows: its first 1,024 characters") << QString(1500, u'1') << "RadioButton4" << QString(1024, u'1') << true;
}
// clang-format on

void RefreshTest::frameRateFollowsTheStoredDefault()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(QString, rateText);
    QFETCH(bool, rateEnabled);

    AppUnderTest app(settingsBytes(defaultLinesWith(SettingsLine::FpsDefault, stored)));
    // A choice the user made before must not survive the refresh.
    app.Form1->RadioButton1->click();
    app.Form1->Button3Click();

    QCOMPARE(checkedFrameRate(*app.Form1), checked);
    QCOMPARE(app.Form1->Edit2->text(), rateText);
    QCOMPARE(app.Form1->Edit2->isEnabled(), rateEnabled);
    // The settings keep the value whole, whatever the box shows.
    QCOMPARE(app.Form1->Memo1.line(SettingsLine::FpsDefault), stored);
}

// Table rows stay one case per line.
// clang-format off
void RefreshTest::languageFollowsTheStoredCode_data()
{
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

    AppUnderTest app(settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, stored)));
    app.Form1->Button3Click();

    QCOMPARE(app.Form1->LanguageCode, languageCode);
    QCOMPARE(visibleCaptions(app), captions);
    QCOMPARE(app.Form1->Memo1.line(SettingsLine::LanguageSetting), stored);
    // Texts that no language touches.
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Scriptlotse"));
    QCOMPARE(app.Form1->Extras1->title(), QStringLiteral("Extras"));
    QCOMPARE(app.Form1->Deutsch1->text(), QStringLiteral("Deutsch"));
    QCOMPARE(app.Form1->English1->text(), QStringLiteral("English"));
    QCOMPARE(app.Form1->RadioButton2->text(), QStringLiteral("PAL"));
    QCOMPARE(app.Form1->RadioButton3->text(), QStringLiteral("NTSC"));
    QCOMPARE(app.Form1->SpeedButton2->toolTip(), QStringLiteral("Datei an VirtualDub übergeben"));
    QCOMPARE(app.settingsDialog()->RadioButton7->text(), QStringLiteral("C:\\"));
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
    lfcr.replace("\r\n", "\n\r");
    QByteArray seventeen = settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "deu"))
                           + "extra line\r\n";
    QByteArray headers = crlf;
    headers.replace("[fps Parameter]", "[anything]").replace("[Sprache]", "[Language]");
    QByteArray fewer = settingsBytes(SettingsFile::defaultLines().mid(0, 8));
    QByteArray binary = crlf;
    binary.replace("\r\n25\r\n", "\r\n2\xff\r\n").replace("[AutoStart VD]", QByteArray("[Auto\0Start]", 12));

    QTest::newRow("lone LF") << lf << "RadioButton2" << "25" << "eng";
    QTest::newRow("lone CR") << cr << "RadioButton2" << "25" << "eng";
    QTest::newRow("LF CR") << lfcr << "RadioButton4" << "[AutoStart VD]" << "";
    QTest::newRow("17 lines") << seventeen << "RadioButton2" << "25" << "deu";
    QTest::newRow("altered headers") << headers << "RadioButton2" << "25" << "eng";
    QTest::newRow("fewer than 16 lines") << fewer << "RadioButton2" << "25" << "";
    QTest::newRow("0 bytes") << QByteArray() << "RadioButton4" << "" << "";
    QTest::newRow("NUL and 0xFF") << binary << "RadioButton4" << QStringLiteral("2\u00ff") << "eng";
}
// clang-format on

void RefreshTest::oddFilesLoadLineByLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, checked);
    QFETCH(QString, rateText);
    QFETCH(QString, languageCode);

    AppUnderTest app(file);
    app.Form1->Button3Click();

    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::parse(file));
    QCOMPARE(checkedFrameRate(*app.Form1), checked);
    QCOMPARE(app.Form1->Edit2->text(), rateText);
    QCOMPARE(app.Form1->LanguageCode, languageCode);
    QVERIFY(app.desktop.messages.isEmpty());
    QVERIFY(app.desktop.errors.isEmpty());
    // The refresh only reads an existing file; it never rewrites it.
    QCOMPARE(app.settingsBytes(), file);
}

void RefreshTest::refreshTriggerReloadsTheFile()
{
    AppUnderTest app;
    app.Form1->Button3Click();
    app.writeSettings(settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "deu")));

    app.Form1->Button4->click();

    QCOMPARE(app.Form1->LanguageCode, QStringLiteral("deu"));
    QCOMPARE(visibleCaptions(app), GermanCaptions);
}

void RefreshTest::dialogsMadeLaterShowTheLastCaptions()
{
    AppUnderTest app(settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "deu")));
    app.Form1->Button3Click();
    app.writeSettings(settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "eng")));
    app.Form1->Button3Click();
    // Two refreshes ran, and neither dialog has been needed yet.
    QVERIFY(!app.Form1->findChild<TForm2 *>());
    QVERIFY(!app.Form1->findChild<TForm3 *>());

    // Made now, the settings dialog carries the captions of the last refresh, not its designed
    // German ones.
    QCOMPARE(visibleCaptions(app), EnglishCaptions);
    QCOMPARE(app.Form1->findChildren<TForm2 *>(), QList<TForm2 *>{app.settingsDialog()});
    QVERIFY(!app.Form1->findChild<TForm3 *>());
}

void RefreshTest::runningTwiceChangesNothing()
{
    AppUnderTest app(settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "deu")));
    app.Form1->Button3Click();
    const Snapshot once(app);
    app.Form1->Button3Click();
    QVERIFY(Snapshot(app) == once);
    QCOMPARE(app.settingsBytes(),
             settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "deu")));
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
    if (blocker == "directory")
        QVERIFY(QDir(app.dir.path()).mkdir("Skriptlotse.ini"));
    else
        QVERIFY(app.dir.remove());
    const Snapshot before(app);

    app.Form1->Button3Click();

    QCOMPARE(app.desktop.errors.size(), 1);
    QVERIFY2(app.desktop.errors.constFirst().contains(app.Form1->SettingsPath),
             qPrintable(app.desktop.errors.constFirst()));
    QVERIFY(app.desktop.messages.isEmpty());
    QVERIFY(Snapshot(app) == before);
    QCOMPARE(app.Form1->Memo1.lines(), QStringList{"Memo1"});
    QCOMPARE(app.Form1->Edit2->text(), QStringLiteral("Edit2"));
}

void RefreshTest::nextRefreshTriesAgainAfterAWriteFailure()
{
    AppUnderTest app;
    QVERIFY(QDir(app.dir.path()).mkdir("Skriptlotse.ini"));
    app.Form1->Button3Click();
    QCOMPARE(app.desktop.errors.size(), 1);

    QVERIFY(QDir(app.dir.path()).rmdir("Skriptlotse.ini"));
    app.Form1->Button4->click();

    QCOMPARE(app.desktop.errors.size(), 1);
    QCOMPARE(app.settingsBytes(), defaultSettingsBytes());
    QCOMPARE(app.Form1->LanguageCode, QStringLiteral("eng"));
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
    AppUnderTest app(settingsBytes(defaultLinesWith(SettingsLine::FpsDefault, "23.976")));
    app.Form1->Button3Click();
    const Snapshot loaded(app);
    QCOMPARE(app.Form1->LanguageCode, QStringLiteral("eng"));

    QVERIFY(QFile::remove(app.settingsPath()));
    std::optional<UnreadableFile> unreadable;
    if (kind == QLatin1String("unopenable")) {
        unreadable.emplace(app.settingsPath());
        QVERIFY(unreadable->isValid());
    } else if (kind == QLatin1String("fifo")) {
        if (QProcess::execute(QStringLiteral("mkfifo"), {app.settingsPath()}) != 0)
            QSKIP("no mkfifo here");
    } else if (kind == QLatin1String("device")) {
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), app.settingsPath()));
    } else {
        app.writeSettings(settingsBytes(defaultLinesWith(SettingsLine::FpsDefault, "25"))
                          + QByteArray(SettingsFile::MaximumSize, '\n'));
    }
    app.Form1->Button4->click();

    QCOMPARE(app.desktop.messages.size(), 1);
    QCOMPARE(app.desktop.messages.constFirst().caption, QStringLiteral("Fehler!"));
    QVERIFY(app.desktop.messages.constFirst().text.contains(QStringLiteral("Einstellungsdatei")));
    QVERIFY(app.desktop.messages.constFirst().text.contains(app.Form1->SettingsPath));
    QVERIFY(app.desktop.errors.isEmpty());
    QVERIFY(Snapshot(app) == loaded);

    // What the load refused, a language command's save leaves as it is, and says so.
    const QFileInfo before(app.settingsPath());
    const QByteArray bytesBefore =
        kind == QLatin1String("oversized") ? app.settingsBytes() : QByteArray();
    app.Form1->English1->trigger();
    QCOMPARE(app.desktop.errors.size(), 1);
    QVERIFY(app.desktop.errors.constFirst().startsWith("Cannot create file \""
                                                       + app.Form1->SettingsPath + "\". "));
    const QFileInfo after(app.settingsPath());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    if (kind == QLatin1String("oversized"))
        QCOMPARE(app.settingsBytes(), bytesBefore);
}

void RefreshTest::deletedStartDirectoryWritesNothing()
{
    // Started from a directory that is deleted before the windows exist: the settings path is
    // empty, so the refresh can only fail, and never puts a file anywhere else.
    if (onWindows())
        QSKIP("Windows does not delete a program's current directory");
    TemporaryStart start(std::nullopt);
    const QString startDir = start.dir.path();
    QVERIFY(QDir(startDir).removeRecursively());
    ProgramWindows windows;
    QVERIFY(windows.Form1->SettingsPath.isEmpty());

    windows.Form1->Button3Click();
    QCOMPARE(start.desktop.errors.size(), 1);
    QVERIFY(start.desktop.errors.constFirst().startsWith(QStringLiteral("Cannot create file")));
    QVERIFY(windows.Form1->Memo1.lines() == QStringList{QStringLiteral("Memo1")});
}

void RefreshTest::runsOnFirstActivationOnly()
{
    AppUnderTest app;
    app.Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(app.Form1.get()));
    QTRY_COMPARE(app.settingsBytes(), defaultSettingsBytes());
    QTRY_COMPARE(app.Form1->LanguageCode, QStringLiteral("eng"));

    // The user picks another rate; the file changes behind the program's back. Coming back
    // from another window must keep the choice and must not reload.
    app.Form1->RadioButton4->click();
    app.writeSettings(settingsBytes(defaultLinesWith(SettingsLine::LanguageSetting, "deu")));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    app.Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.Form1.get()));
    QCoreApplication::processEvents();

    QCOMPARE(checkedFrameRate(*app.Form1), QStringLiteral("RadioButton4"));
    QCOMPARE(app.Form1->LanguageCode, QStringLiteral("eng"));
    QCOMPARE(app.Form1->Beenden1->text(), QStringLiteral("Exit"));
}

QTEST_MAIN(RefreshTest)
#include "tst_refresh.moc"

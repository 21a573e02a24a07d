// The language commands: the interface switches at once, the choice is stored with every other
// setting as the settings dialog would show them, and survives a restart.
#include "SettingsDialogDriver.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The values a first start writes.
const SettingsValues Defaults = defaultValues();

} // namespace

// Apart from the comparison of the two caption tables, every test here builds an AppUnderTest,
// loads its settings with refreshSettings() and then looks at three places: the bytes of the
// settings file, the language and settings list held by the main window, and the captions on
// screen. A language command first sets captions from languageCommandCaptions(); when its save
// succeeds, a refresh replaces them with those of refreshCaptions(). So the table on screen tells
// whether that refresh ran.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data is not
    // a test of its own but fills the table for the slot of the same name.
    void commandStoresTheLanguageAndTheRefreshCaptionsShow_data();
    void commandStoresTheLanguageAndTheRefreshCaptionsShow();
    void commandCaptionsDifferFromTheRefreshInFourPlaces();
    void failedSaveLeavesTheCommandsOwnCaptions_data();
    void failedSaveLeavesTheCommandsOwnCaptions();
    void otherSettingsAreSavedAsTheDialogLoadsThem_data();
    void otherSettingsAreSavedAsTheDialogLoadsThem();
    void cancelledDialogEditsAreNotSaved();
    void mainWindowFrameRateIsResetToTheStoredOne();
    void emptyListGetsACompleteFile();
    void restartComesUpInTheChosenLanguage();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
};

void LanguageTest::commandStoresTheLanguageAndTheRefreshCaptionsShow_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("code");
    QTest::newRow("Deutsch after English") << u"eng"_s << u"deu"_s;
    QTest::newRow("English after Deutsch") << u"deu"_s << u"eng"_s;
    // The language stays what it was, so the file must come out byte for byte as it went in.
    QTest::newRow("Deutsch again") << u"deu"_s << u"deu"_s;
    // The stored value differs from the token only in its capitals, and the command has to replace
    // it with the lower-case "eng".
    QTest::newRow("English, no language before") << u"ENG"_s << u"eng"_s;
}

void LanguageTest::commandStoresTheLanguageAndTheRefreshCaptionsShow()
{
    QFETCH(QString, before);
    QFETCH(QString, code);

    AppUnderTest app(settingsWithValues(defaultsWith({{Setting::Language, before}})));
    // The command saves from the settings list, which this call fills. What happens with a list
    // that stayed empty is the matter of emptyListGetsACompleteFile().
    app.mainWindow->refreshSettings();
    languageCommand(app, code)->trigger();

    // The whole file is compared, so a lost, reordered or altered setting fails the test just as a
    // wrong language does.
    QCOMPARE(app.settingsBytes(), settingsWithValues(defaultsWith({{Setting::Language, code}})));
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), code);
    QCOMPARE(MainWindowProbe::storedValue(*app.mainWindow, Setting::Language), code);
    // The refresh after the save has put its own table over the command's.
    QCOMPARE(captionsOnScreen(app), captionsOfTable(refreshCaptions(), code));
    QCOMPARE(app.mainWindow->exitAction->text(), code == u"eng"_s ? u"Exit"_s : u"Beenden"_s);
    // The leading space matters: the refresh writes " Settings" and "Einstellungen", the command
    // "Settings" and " Einstellungen". This title alone therefore shows which table was applied
    // last, in either language.
    QCOMPARE(app.settingsDialog()->windowTitle(),
             code == u"eng"_s ? u" Settings"_s : u"Einstellungen"_s);
    // Never translated, never checked.
    QCOMPARE(languageCommand(app, SettingsToken::German)->text(), u"Deutsch"_s);
    QCOMPARE(languageCommand(app, SettingsToken::English)->text(), u"English"_s);
    QVERIFY(!languageCommand(app, SettingsToken::German)->isChecked()
            && !languageCommand(app, SettingsToken::English)->isChecked());
    QCOMPARE(app.mainWindow->windowTitle(), u"Scriptlotse"_s);
    QCOMPARE(app.settingsDialog()->driveCButton->text(), u"C:\\"_s);
    // The dialog was driven hidden.
    QVERIFY(!app.settingsDialog()->isVisible());
    QVERIFY(app.recorder.errors.isEmpty());
    QVERIFY(app.recorder.messages.isEmpty());
}

// The other tests tell the two caption tables apart by what is on screen, which works only while
// the tables differ in each language. This test pins down the exact differences, so a change to
// either table shows up here.
void LanguageTest::commandCaptionsDifferFromTheRefreshInFourPlaces()
{
    QStringList differences;
    for (const QString &code : {u"eng"_s, u"deu"_s}) {
        const QMap<QString, QString> refresh = captionsOfTable(refreshCaptions(), code);
        const QMap<QString, QString> command = captionsOfTable(languageCommandCaptions(), code);
        // Without equal keys the loop would miss captions found only in the refresh table, and one
        // found only in the command table would be compared with an empty string.
        QCOMPARE(command.keys(), refresh.keys());
        for (auto it = command.cbegin(); it != command.cend(); ++it) {
            // QMap runs through its keys in sorted order, which fixes the order of the expected
            // list. The text in quotes is the command's: for "eng MainWindow.exitAction" that is
            // "Close", where the refresh has "Exit".
            if (it.value() != refresh.value(it.key()))
                differences << u"%1 %2 \"%3\""_s.arg(code, it.key(), it.value());
        }
    }
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE(differences, (QStringList{"eng MainWindow.exitAction \"Close\"",
                                       "eng SettingsDialog.SettingsDialog \"Settings\"",
                                       "eng SettingsDialog.virtualDubBox \" VirtualDub location\"",
                                       "deu SettingsDialog.SettingsDialog \" Einstellungen\""}));
}

void LanguageTest::failedSaveLeavesTheCommandsOwnCaptions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << u"deu"_s << u"eng"_s;
    QTest::newRow("Deutsch") << u"eng"_s << u"deu"_s;
}

// The switch has to take effect in the window and in the settings list even though the file can't
// be written. Only the file and the captions of the refresh stay behind.
void LanguageTest::failedSaveLeavesTheCommandsOwnCaptions()
{
    QFETCH(QString, before);
    QFETCH(QString, code);

    AppUnderTest app(settingsWithValues(defaultsWith({{Setting::Language, before}})));
    app.mainWindow->refreshSettings();
    const QByteArray stored = app.settingsBytes();
    // This picks a rate other than the stored one. A refresh would set it back, as
    // mainWindowFrameRateIsResetToTheStoredOne() shows, so the button still being checked at the
    // end proves that none ran.
    clickOn(app.mainWindow->ntscButton);
    {
        // The inner scope ends the blocker's life right after the command, before the file is read
        // again for the comparison.
        SettingsFileBlocked blocked(app.dir.path());
        languageCommand(app, code)->trigger();
    }

    QCOMPARE(app.recorder.errors.size(), 1);
    QVERIFY2(app.recorder.errors.constFirst().contains(app.settingsPath()),
             qPrintable(app.recorder.errors.constFirst()));
    QCOMPARE(app.settingsBytes(), stored);
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), code);
    QCOMPARE(MainWindowProbe::storedValue(*app.mainWindow, Setting::Language), code);
    QCOMPARE(captionsOnScreen(app), captionsOfTable(languageCommandCaptions(), code));
    // No refresh ran: the user's frame rate in the main window stays.
    QVERIFY(app.mainWindow->ntscButton->isChecked());
    QVERIFY(!app.settingsDialog()->isVisible());
    QVERIFY(app.recorder.messages.isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void LanguageTest::otherSettingsAreSavedAsTheDialogLoadsThem_data()
{
    // Raw bytes rather than values, because the last row needs a file that no set of values would
    // give.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<SettingsValues>("written");

    const SettingsValues others = {{Setting::VirtualDubPath, "C:\\VD\\VirtualDub.exe"}, {Setting::AviSynthCheck, "false"}, {Setting::AutoStart, "true"}, {Setting::FrameRate, "0"}, {Setting::ScriptForward, "false"}, {Setting::ScriptDelete, "false"}, {Setting::Language, "eng"}, {Setting::ScriptTarget, "C:\\"}};
    QTest::newRow("other tokens, C:\\ kept") << settingsWithValues(others) << with(others, {{Setting::Language, "deu"}});
    QTest::newRow("other rate kept") << settingsWithValues(defaultsWith({{Setting::FrameRate, "29.97"}})) << defaultsWith({{Setting::FrameRate, "29.97"}, {Setting::Language, "deu"}});
    // Tokens count only in their exact spelling: "TRUE", "False" and "c:\\" are no more valid than
    // "yes" or an empty line. Each of them comes out as the default.
    QTest::newRow("no token in lines 3, 5, 9, 11, 15") << settingsWithValues({{Setting::VirtualDubPath, ""}, {Setting::AviSynthCheck, "yes"}, {Setting::AutoStart, "TRUE"}, {Setting::FrameRate, "25"}, {Setting::ScriptForward, ""}, {Setting::ScriptDelete, "False"}, {Setting::Language, "eng"}, {Setting::ScriptTarget, "c:\\"}}) << defaultsWith({{Setting::Language, "deu"}});
    // The save writes the file anew instead of patching one line, so neither the altered header
    // nor the extra line may be left in the result.
    QStringList altered = fileLinesWithValues(others) << "a 17th line";
    altered[2] = u"[AviSynth]"_s;
    QTest::newRow("altered header and a 17th line") << settingsBytes(altered) << with(others, {{Setting::Language, "deu"}});
}
// clang-format on

void LanguageTest::otherSettingsAreSavedAsTheDialogLoadsThem()
{
    QFETCH(QByteArray, stored);
    QFETCH(SettingsValues, written);

    AppUnderTest app(stored);
    app.mainWindow->refreshSettings();
    languageCommand(app, SettingsToken::German)->trigger();
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
}

// The command saves what the dialog loads from the settings. If it took what the widgets were left
// with after Cancel, these edits would turn up in the file.
void LanguageTest::cancelledDialogEditsAreNotSaved()
{
    AppUnderTest app;
    app.mainWindow->refreshSettings();
    QVERIFY(withSettingsDialog(app, [](SettingsDialog &dialog) {
        dialog.virtualDubPathEdit->setText(u"/not/saved.exe"_s);
        clickOn(dialog.aviSynthNoButton);
        clickOn(dialog.otherRateButton);
        clickOn(dialog.autoStartCheck);
        clickOn(dialog.onlyCreateScriptCheck);
        clickOn(dialog.driveCButton);
        clickOn(dialog.cancelButton);
    }));
    languageCommand(app, SettingsToken::German)->trigger();
    QCOMPARE(app.settingsBytes(), settingsWithValues(defaultsWith({{Setting::Language, "deu"}})));
}

void LanguageTest::mainWindowFrameRateIsResetToTheStoredOne()
{
    AppUnderTest app;
    app.mainWindow->refreshSettings();
    // The button fills in 23.976 but stores nothing. The refresh after the save therefore goes
    // back to the stored rate of 25 and its button.
    clickOn(app.mainWindow->ntscButton);
    QCOMPARE(app.mainWindow->otherRateEdit->text(), u"23.976"_s);

    languageCommand(app, SettingsToken::English)->trigger();
    QVERIFY(app.mainWindow->palButton->isChecked());
    QCOMPARE(app.mainWindow->otherRateEdit->text(), u"25"_s);
    QVERIFY(!app.mainWindow->otherRateEdit->isEnabled());
}

void LanguageTest::emptyListGetsACompleteFile()
{
    // A directory where the settings file belongs: the first refresh fails and the settings list
    // stays empty. The user clears the way and switches the language.
    AppUnderTest app;
    QVERIFY(QDir().mkdir(app.settingsPath()));
    app.mainWindow->refreshSettings();
    QVERIFY(MainWindowProbe::settingsLines(*app.mainWindow).isEmpty());
    // rmdir() removes only an empty directory, so this also proves that the failed refresh put
    // nothing inside.
    QVERIFY(QDir().rmdir(app.settingsPath()));

    languageCommand(app, SettingsToken::German)->trigger();
    // With nothing in the list to start from, the settings come out as defaults, except for the
    // frame rate, which is written as an empty value.
    const SettingsValues written =
        defaultsWith({{Setting::FrameRate, ""}, {Setting::Language, "deu"}});
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), fileLinesWithValues(written));
    QCOMPARE(captionsOnScreen(app), captionsOfTable(refreshCaptions(), u"deu"_s));
}

void LanguageTest::restartComesUpInTheChosenLanguage()
{
    AppUnderTest app;
    app.mainWindow->refreshSettings();
    languageCommand(app, SettingsToken::German)->trigger();

    // The program starts again in the same directory.
    ProgramWindows restarted;
    restarted.mainWindow->refreshSettings();
    QCOMPARE(MainWindowProbe::languageCode(*restarted.mainWindow), u"deu"_s);
    QCOMPARE(restarted.mainWindow->exitAction->text(), u"Beenden"_s);
    // No command ran in these windows, so the title is the refresh table's, without the leading
    // space of the command's own.
    QCOMPARE(settingsDialogOf(restarted)->windowTitle(), u"Einstellungen"_s);
    QCOMPARE(settingsDialogOf(restarted)->virtualDubBox->title(), u" Pfad zu VirtualDub "_s);
}

// Qt's own file dialog, as Qt draws it where the desktop has no dialog of its own: its labels and
// buttons as they read, without the marks of their shortcut letters (Qt gives "Open" one when it
// makes the dialog and none when it retranslates it).
QStringList fileDialogTexts(const QFileDialog &dialog)
{
    // These are the object names Qt uses inside its own dialog. The widgets exist only once
    // DontUseNativeDialog is set, so a caller has to set that option first; otherwise findChild()
    // returns null.
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
    QStringList texts = {dialog.findChild<QLabel *>(u"lookInLabel"_s)->text(),
                         dialog.findChild<QLabel *>(u"fileNameLabel"_s)->text(),
                         dialog.findChild<QLabel *>(u"fileTypeLabel"_s)->text(),
                         buttons->button(QDialogButtonBox::Open)->text(),
                         buttons->button(QDialogButtonBox::Cancel)->text()};
    for (QString &text : texts)
        text.remove(u'&');
    return texts;
}

void LanguageTest::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("texts");
    const QStringList german = {u"Suchen in:"_s, u"Dateiname:"_s, u"Dateien des Typs:"_s,
                                u"Öffnen"_s, u"Abbrechen"_s};
    const QStringList english = {u"Look in:"_s, u"File name:"_s, u"Files of type:"_s, u"Open"_s,
                                 u"Cancel"_s};
    QTest::newRow("Deutsch") << u"eng"_s << QStringList{u"deu"_s} << german;
    // Switching there and back shows that the German texts of Qt are taken out again and not
    // merely covered once.
    QTest::newRow("English after Deutsch")
        << u"eng"_s << QStringList{u"deu"_s, u"eng"_s} << english;
    // No command is triggered here: reading the stored language in refreshSettings() has to be
    // enough.
    QTest::newRow("stored Deutsch") << u"deu"_s << QStringList{} << german;
    QTest::newRow("English after stored Deutsch") << u"deu"_s << QStringList{u"eng"_s} << english;
}

void LanguageTest::qtTextsFollowTheLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, texts);

    AppUnderTest app(settingsWithValues(defaultsWith({{Setting::Language, stored}})));
    // This dialog is made before the settings are read, so it has to change its texts while it
    // exists. The one made after the commands gets its texts when it is built.
    QFileDialog openBefore(app.mainWindow.get());
    openBefore.setOption(QFileDialog::DontUseNativeDialog);
    app.mainWindow->refreshSettings();
    for (const QString &code : commands)
        languageCommand(app, code)->trigger();
    QFileDialog openedAfter(app.mainWindow.get());
    openedAfter.setOption(QFileDialog::DontUseNativeDialog);

    QCOMPARE(fileDialogTexts(openedAfter), texts);
    // A dialog that was already made follows when the switch reaches it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Qt posts the language change to windows instead of delivering it at once, and no event loop
    // runs in this test. Until the posted events are sent, the older dialog would still show its
    // former texts.
    QCOMPARE(fileDialogTexts(openBefore), texts);
    // The program's own texts keep their tables.
    QCOMPARE(captionsOnScreen(app),
             captionsOfTable(refreshCaptions(), MainWindowProbe::languageCode(*app.mainWindow)));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"

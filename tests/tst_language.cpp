// The language commands: the interface switches at once, the choice is stored with every other
// setting through the hidden settings dialog, and survives a restart.
#include "SettingsDialogDriver.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList Defaults = {"", "true", "false", "25", "true", "true", "eng", "same as video"};

QStringList with(QStringList values, qsizetype valueIndex, const QString &value)
{
    values[valueIndex] = value;
    return values;
}

QAction *command(const AppUnderTest &app, const QString &code)
{
    return code == SettingsToken::German ? app.Form1->Deutsch1 : app.Form1->English1;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void commandStoresTheLanguageAndTheRefreshCaptionsShow_data();
    void commandStoresTheLanguageAndTheRefreshCaptionsShow();
    void commandCaptionsDifferFromTheRefreshInFourPlaces();
    void failedSaveLeavesTheCommandsOwnCaptions_data();
    void failedSaveLeavesTheCommandsOwnCaptions();
    void otherSettingsAreSavedAsTheDialogLoadsThem_data();
    void otherSettingsAreSavedAsTheDialogLoadsThem();
    void cancelledDialogEditsAreNotSaved();
    void mainWindowFrameRateIsResetToTheStoredOne();
    void singleLineListGetsACompleteFile();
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
    QTest::newRow("Deutsch again") << u"deu"_s << u"deu"_s;
    QTest::newRow("English, no language before") << u"ENG"_s << u"eng"_s;
}

void LanguageTest::commandStoresTheLanguageAndTheRefreshCaptionsShow()
{
    QFETCH(QString, before);
    QFETCH(QString, code);

    AppUnderTest app(settingsWithValues(with(Defaults, 6, before)));
    app.Form1->Button3Click();
    command(app, code)->trigger();

    QCOMPARE(app.settingsBytes(), settingsWithValues(with(Defaults, 6, code)));
    QCOMPARE(app.Form1->LanguageCode, code);
    QCOMPARE(app.Form1->Memo1.line(SettingsLine::LanguageSetting), code);
    // The refresh after the save has put its own table over the command's.
    QCOMPARE(captionsOnScreen(app), captionsOfTable(refreshCaptions(), code));
    QCOMPARE(app.Form1->Beenden1->text(), code == u"eng"_s ? u"Exit"_s : u"Beenden"_s);
    QCOMPARE(app.settingsDialog()->windowTitle(),
             code == u"eng"_s ? u" Settings"_s : u"Einstellungen"_s);
    // Never translated, never checked.
    QCOMPARE(app.Form1->Deutsch1->text(), u"Deutsch"_s);
    QCOMPARE(app.Form1->English1->text(), u"English"_s);
    QVERIFY(!app.Form1->Deutsch1->isChecked() && !app.Form1->English1->isChecked());
    QCOMPARE(app.Form1->windowTitle(), u"Scriptlotse"_s);
    QCOMPARE(app.settingsDialog()->RadioButton7->text(), u"C:\\"_s);
    // The dialog was driven hidden.
    QVERIFY(!app.settingsDialog()->isVisible());
    QVERIFY(app.desktop.errors.isEmpty());
    QVERIFY(app.desktop.messages.isEmpty());
}

void LanguageTest::commandCaptionsDifferFromTheRefreshInFourPlaces()
{
    QStringList differences;
    for (const QString &code : {u"eng"_s, u"deu"_s}) {
        const QMap<QString, QString> refresh = captionsOfTable(refreshCaptions(), code);
        const QMap<QString, QString> command = captionsOfTable(languageCommandCaptions(), code);
        QCOMPARE(command.keys(), refresh.keys());
        for (auto it = command.cbegin(); it != command.cend(); ++it) {
            if (it.value() != refresh.value(it.key()))
                differences << u"%1 %2 \"%3\""_s.arg(code, it.key(), it.value());
        }
    }
    QCOMPARE(differences,
             (QStringList{"eng Form1.Beenden1 \"Close\"", "eng Form2.Form2 \"Settings\"",
                          "eng Form2.GroupBox1 \" VirtualDub location\"",
                          "deu Form2.Form2 \" Einstellungen\""}));
}

void LanguageTest::failedSaveLeavesTheCommandsOwnCaptions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << u"deu"_s << u"eng"_s;
    QTest::newRow("Deutsch") << u"eng"_s << u"deu"_s;
}

void LanguageTest::failedSaveLeavesTheCommandsOwnCaptions()
{
    QFETCH(QString, before);
    QFETCH(QString, code);

    AppUnderTest app(settingsWithValues(with(Defaults, 6, before)));
    app.Form1->Button3Click();
    const QByteArray stored = app.settingsBytes();
    clickOn(app.Form1->RadioButton3);
    {
        SettingsFileBlocked blocked(app.dir.path());
        command(app, code)->trigger();
    }

    QCOMPARE(app.desktop.errors.size(), 1);
    QVERIFY2(app.desktop.errors.constFirst().contains(app.settingsPath()),
             qPrintable(app.desktop.errors.constFirst()));
    QCOMPARE(app.settingsBytes(), stored);
    QCOMPARE(app.Form1->LanguageCode, code);
    QCOMPARE(app.Form1->Memo1.line(SettingsLine::LanguageSetting), code);
    QCOMPARE(captionsOnScreen(app), captionsOfTable(languageCommandCaptions(), code));
    // No refresh ran: the user's frame rate in the main window stays.
    QVERIFY(app.Form1->RadioButton3->isChecked());
    QVERIFY(!app.settingsDialog()->isVisible());
    QVERIFY(app.desktop.messages.isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void LanguageTest::otherSettingsAreSavedAsTheDialogLoadsThem_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("written");

    const QStringList others = {"C:\\VD\\VirtualDub.exe", "false", "true", "0", "false", "false",
                                "eng", "C:\\"};
    QTest::newRow("other tokens, C:\\ kept") << settingsWithValues(others) << with(others, 6, "deu");
    QTest::newRow("free rate kept") << settingsWithValues(with(Defaults, 3, "29.97")) << with(with(Defaults, 3, "29.97"), 6, "deu");
    QTest::newRow("no token in lines 3, 5, 9, 11, 15") << settingsWithValues({"", "yes", "TRUE", "25", "", "False", "eng", "c:\\"}) << with(Defaults, 6, "deu");
    QStringList altered = SettingsFile::completeLines(others) << "a 17th line";
    altered[2] = u"[AviSynth]"_s;
    QTest::newRow("altered header and a 17th line") << settingsBytes(altered) << with(others, 6, "deu");
}
// clang-format on

void LanguageTest::otherSettingsAreSavedAsTheDialogLoadsThem()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, written);

    AppUnderTest app(stored);
    app.Form1->Button3Click();
    app.Form1->Deutsch1->trigger();
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
}

void LanguageTest::cancelledDialogEditsAreNotSaved()
{
    AppUnderTest app;
    app.Form1->Button3Click();
    QVERIFY(withSettingsDialog(app, [](TForm2 &dialog) {
        dialog.Edit1->setText(u"/not/saved.exe"_s);
        clickOn(dialog.RadioButton2);
        clickOn(dialog.RadioButton6);
        clickOn(dialog.CheckBox1);
        clickOn(dialog.CheckBox2);
        clickOn(dialog.RadioButton7);
        clickOn(dialog.Button2);
    }));
    app.Form1->Deutsch1->trigger();
    QCOMPARE(app.settingsBytes(), settingsWithValues(with(Defaults, 6, "deu")));
}

void LanguageTest::mainWindowFrameRateIsResetToTheStoredOne()
{
    AppUnderTest app;
    app.Form1->Button3Click();
    clickOn(app.Form1->RadioButton3);
    QCOMPARE(app.Form1->Edit2->text(), u"23.976"_s);

    app.Form1->English1->trigger();
    QVERIFY(app.Form1->RadioButton2->isChecked());
    QCOMPARE(app.Form1->Edit2->text(), u"25"_s);
    QVERIFY(!app.Form1->Edit2->isEnabled());
}

void LanguageTest::singleLineListGetsACompleteFile()
{
    // A directory where the settings file belongs: the first refresh fails and the settings list
    // keeps its one designed line. The user clears the way and switches the language.
    AppUnderTest app;
    QVERIFY(QDir().mkdir(app.settingsPath()));
    app.Form1->Button3Click();
    QCOMPARE(app.Form1->Memo1.count(), 1);
    QVERIFY(QDir().rmdir(app.settingsPath()));

    app.Form1->Deutsch1->trigger();
    const QStringList written = {"", "true", "false", "", "true", "true", "deu", "same as video"};
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::completeLines(written));
    QCOMPARE(captionsOnScreen(app), captionsOfTable(refreshCaptions(), u"deu"_s));
}

void LanguageTest::restartComesUpInTheChosenLanguage()
{
    AppUnderTest app;
    app.Form1->Button3Click();
    app.Form1->Deutsch1->trigger();

    // The program starts again in the same directory.
    ProgramWindows restarted;
    restarted.Form1->Button3Click();
    QCOMPARE(restarted.Form1->LanguageCode, u"deu"_s);
    QCOMPARE(restarted.Form1->Beenden1->text(), u"Beenden"_s);
    QCOMPARE(restarted.settingsDialog()->windowTitle(), u"Einstellungen"_s);
    QCOMPARE(restarted.settingsDialog()->GroupBox1->title(), u" Pfad zu VirtualDub "_s);
}

// Qt's own file dialog, as Qt draws it where the desktop has no dialog of its own: its labels and
// buttons as they read, without the marks of their shortcut letters (Qt gives "Open" one when it
// makes the dialog and none when it retranslates it).
QStringList fileDialogTexts(const QFileDialog &dialog)
{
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
    QTest::newRow("English after Deutsch")
        << u"eng"_s << QStringList{u"deu"_s, u"eng"_s} << english;
    QTest::newRow("stored Deutsch") << u"deu"_s << QStringList{} << german;
    QTest::newRow("English after stored Deutsch") << u"deu"_s << QStringList{u"eng"_s} << english;
}

void LanguageTest::qtTextsFollowTheLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, texts);

    AppUnderTest app(settingsWithValues(with(Defaults, 6, stored)));
    QFileDialog openBefore(app.Form1.get());
    openBefore.setOption(QFileDialog::DontUseNativeDialog);
    app.Form1->Button3Click();
    for (const QString &code : commands)
        command(app, code)->trigger();
    QFileDialog openedAfter(app.Form1.get());
    openedAfter.setOption(QFileDialog::DontUseNativeDialog);

    QCOMPARE(fileDialogTexts(openedAfter), texts);
    // A dialog that was already made follows when the switch reaches it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(fileDialogTexts(openBefore), texts);
    // The program's own texts keep their tables.
    QCOMPARE(captionsOnScreen(app), captionsOfTable(refreshCaptions(), app.Form1->LanguageCode));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"

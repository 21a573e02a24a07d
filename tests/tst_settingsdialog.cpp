// The settings dialog, opened from the menu and used as the user does: what it shows, what Apply
// writes, what Cancel leaves, browsing for VirtualDub, and the failures.
#include "SettingsDialogDriver.h"

#include "platform/QtPlatform.h"
#include "ui/FrameRateChoice.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The values a first start writes.
const SettingsValues Defaults = defaultValues();
// Differs from the defaults in seven of the eight settings, so loading it flips every two-token
// setting. Language stays "eng", because another code would change the captions as well.
const SettingsValues OtherTokens = {
    {Setting::VirtualDubPath, "C:\\Programme\\VirtualDub\\VirtualDub.exe"},
    {Setting::AviSynthCheck, "false"},
    {Setting::AutoStart, "true"},
    {Setting::FrameRate, "0"},
    {Setting::ScriptForward, "false"},
    {Setting::ScriptDelete, "false"},
    {Setting::Language, "eng"},
    {Setting::ScriptTarget, "C:\\"}};

// The state text lists edit boxes as name=text and buttons by name only when checked, so an
// unchecked box shows up by its absence. The rate box carries the stored rate even while a preset
// such as PAL disables it.
const QString DefaultsShown =
    u"virtualDubPathEdit= aviSynthYesButton palButton sameAsVideoButton otherRateEdit=25(disabled)"_s;
// The two script check boxes are inverted: "false" for ScriptForward checks onlyCreateScriptCheck
// and "false" for ScriptDelete checks keepScriptCheck. AutoStart is direct, so "true" checks
// autoStartCheck. Rate "0" selects noRateButton.
const QString OtherTokensShown =
    u"virtualDubPathEdit=C:\\Programme\\VirtualDub\\VirtualDub.exe aviSynthNoButton "
    u"autoStartCheck noRateButton onlyCreateScriptCheck keepScriptCheck driveCButton "
    u"otherRateEdit=0(disabled)"_s;

// Starts the program on a settings file with these values and runs the first refresh.
struct StartedOn : AppUnderTest
{
    // The base receives the complete file content, header lines included, so the file exists
    // before the refresh reads it. Tests that need a raw or missing file use AppUnderTest directly
    // and refresh themselves.
    explicit StartedOn(const SettingsValues &values) : AppUnderTest(settingsWithValues(values))
    {
        // Fills the main window's settings list from the file. The dialog shows what this list
        // holds, so a dialog opened without a refresh would have no stored values to show.
        mainWindow->refreshSettings();
    }
};

} // namespace

// Each test builds its own program and settings file, so the tests share no state and may run in
// any order. Checks on an open dialog sit in a lambda given to withSettingsDialog; a failed
// QVERIFY or QCOMPARE there leaves just the lambda, so the outer function still goes on.
class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredValuesAndApplyWritesThemBack_data();
    void showsStoredValuesAndApplyWritesThemBack();
    void valuesWithoutTokenKeepTheLastLoadedState();
    void applyWritesTheUsersEditsAndRefreshesTheMainWindow();
    void otherRateIsTypedThroughTheKeyFilter();
    void cancelWritesNothingAndTheNextOpeningReloads();
    void headerLinesAndLineCountAreRestoredOnApply_data();
    void headerLinesAndLineCountAreRestoredOnApply();
    void emptyListAfterAFailedStartGivesACompleteFile();
    void unwritableSettingsFileKeepsTheDialogOpen();
    void browse_data();
    void browse();
    void browseFilterMatchesAnyLetterCase_data();
    void browseFilterMatchesAnyLetterCase();
    void realBrowseDialogFindsVirtualDubInAnyLetterCase();
    void everySettingHasTheControlsTheTableNames();
    void windowAsDesigned();
    void enterPressesTheFocusedButtonOnly_data();
    void enterPressesTheFocusedButtonOnly();
};

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::showsStoredValuesAndApplyWritesThemBack_data()
{
    // A row gives the file before the start, the dialog state after opening, and the file after
    // Apply without an edit. Where stored and written are equal, opening and applying must lose
    // nothing; the rows where they differ show what gets normalised.
    QTest::addColumn<SettingsValues>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<SettingsValues>("written");

    QTest::newRow("defaults") << Defaults << DefaultsShown << Defaults;
    QTest::newRow("the other token of each") << OtherTokens << OtherTokensShown << OtherTokens;
    // The rate picks the button by its text: "0", "25" and "23.976" each have their own, and other
    // text falls to otherRateButton, which also enables the rate box.
    QTest::newRow("NTSC") << defaultsWith({{Setting::FrameRate, "23.976"}}) << u"virtualDubPathEdit= aviSynthYesButton ntscButton sameAsVideoButton otherRateEdit=23.976(disabled)"_s << defaultsWith({{Setting::FrameRate, "23.976"}});
    QTest::newRow("other rate") << defaultsWith({{Setting::FrameRate, "30"}}) << u"virtualDubPathEdit= aviSynthYesButton otherRateButton sameAsVideoButton otherRateEdit=30"_s << defaultsWith({{Setting::FrameRate, "30"}});
    // An empty rate is not "no rate": "0" selects noRateButton, while empty text counts as another
    // rate and leaves the box enabled and empty.
    QTest::newRow("empty rate") << defaultsWith({{Setting::FrameRate, ""}}) << u"virtualDubPathEdit= aviSynthYesButton otherRateButton sameAsVideoButton otherRateEdit="_s << defaultsWith({{Setting::FrameRate, ""}});
    // The comparison is exact. With its trailing space "25 " is not the PAL token, and the space
    // has to survive the round trip.
    QTest::newRow("PAL token and a space") << defaultsWith({{Setting::FrameRate, "25 "}}) << u"virtualDubPathEdit= aviSynthYesButton otherRateButton sameAsVideoButton otherRateEdit=25 "_s << defaultsWith({{Setting::FrameRate, "25 "}});
    // The key filter acts on typing only. Loading puts "30fps" into the box unfiltered, and Apply
    // writes it back unchanged.
    QTest::newRow("rate the key filter refuses") << defaultsWith({{Setting::FrameRate, "30fps"}}) << u"virtualDubPathEdit= aviSynthYesButton otherRateButton sameAsVideoButton otherRateEdit=30fps"_s << defaultsWith({{Setting::FrameRate, "30fps"}});
    const QString spaced = u"C:\\Program Files (x86)\\VirtualDub\\VirtualDub.exe"_s;
    QTest::newRow("path with spaces") << defaultsWith({{Setting::VirtualDubPath, spaced}}) << u"virtualDubPathEdit=%1 aviSynthYesButton palButton sameAsVideoButton "
                                         u"otherRateEdit=25(disabled)"_s.arg(spaced) << defaultsWith({{Setting::VirtualDubPath, spaced}});
    // The designed state stands in for values that are neither token.
    QTest::newRow("no token in lines 3, 5, 9, 11, 15") << SettingsValues{{Setting::VirtualDubPath, ""}, {Setting::AviSynthCheck, "TRUE"}, {Setting::AutoStart, "yes"}, {Setting::FrameRate, "25"}, {Setting::ScriptForward, "False"}, {Setting::ScriptDelete, " true"}, {Setting::Language, "eng"}, {Setting::ScriptTarget, "same as Video"}} << DefaultsShown << Defaults;
    // Numbers, an empty value, a foreign word and another drive all count as unknown. On a dialog
    // that has loaded nothing before, they leave the designed state, which happens to equal the
    // defaults.
    QTest::newRow("no token, opposite shapes") << SettingsValues{{Setting::VirtualDubPath, ""}, {Setting::AviSynthCheck, "0"}, {Setting::AutoStart, "1"}, {Setting::FrameRate, "25"}, {Setting::ScriptForward, ""}, {Setting::ScriptDelete, "ja"}, {Setting::Language, "eng"}, {Setting::ScriptTarget, "D:\\"}} << DefaultsShown << Defaults;
    // Without a language in force the language line is written empty.
    QTest::newRow("language in other letter case") << defaultsWith({{Setting::Language, "Eng"}}) << DefaultsShown << defaultsWith({{Setting::Language, ""}});
    // Values of any length come back whole, past the edit boxes' usual limit of 32,767.
    const QString longPath = "/" + QString(40000, u'v') + "/VirtualDub.exe";
    // The path comes to 40,016 characters and the rate to 40,000. With the default limit of
    // QLineEdit the boxes would cut both, and Apply would then store the shortened text.
    const QString longRate = QString(40000, u'9');
    QTest::newRow("values longer than 32,767 characters") << defaultsWith({{Setting::VirtualDubPath, longPath}, {Setting::FrameRate, longRate}}) << u"virtualDubPathEdit=%1 aviSynthYesButton otherRateButton sameAsVideoButton otherRateEdit=%2"_s.arg(longPath, longRate) << defaultsWith({{Setting::VirtualDubPath, longPath}, {Setting::FrameRate, longRate}});
}
// clang-format on

void SettingsDialogTest::showsStoredValuesAndApplyWritesThemBack()
{
    QFETCH(SettingsValues, stored);
    QFETCH(QString, shown);
    QFETCH(SettingsValues, written);

    StartedOn app(stored);
    QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
        // Compared before the click, as the controls must already be right on opening and not
        // become so through Apply.
        QCOMPARE(dialogState(dialog), shown);
        clickOn(dialog.applyButton);
        QVERIFY(!dialog.isVisible());
    }));
    // Compares the whole file byte for byte, so header lines, order and line ends count as much as
    // the values do.
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
    // Unknown tokens are replaced silently; falling back to another state is not reported as an
    // error.
    QVERIFY(app.recorder.errors.isEmpty());
}

// A value that is neither token leaves its control as the previous load set it, because the same
// dialog object serves both openings. "TRUE" for AviSynthCheck therefore shows aviSynthNoButton
// here, left over from the earlier "false", and not the default aviSynthYesButton.
void SettingsDialogTest::valuesWithoutTokenKeepTheLastLoadedState()
{
    StartedOn app(OtherTokens);
    // Opening and cancelling is enough to load the controls. Without this step they would still be
    // in the designed state and the second opening would show the defaults.
    QVERIFY(withSettingsDialog(app, [](SettingsDialog &dialog) { clickOn(dialog.cancelButton); }));

    // The file changes behind the program's back; the next refresh loads it.
    const SettingsValues noTokens = {
        {Setting::VirtualDubPath, ""},     {Setting::AviSynthCheck, "TRUE"},
        {Setting::AutoStart, "yes"},       {Setting::FrameRate, "25"},
        {Setting::ScriptForward, "False"}, {Setting::ScriptDelete, " true"},
        {Setting::Language, "eng"},        {Setting::ScriptTarget, "same as Video"}};
    app.writeSettings(settingsWithValues(noTokens));
    app.mainWindow->refreshSettings();

    // Path and rate are free text and have no unknown values, so they do follow the new file: the
    // path becomes empty and the rate goes from 0 to 25. The other controls keep the first load.
    const QString lastLoaded = u"virtualDubPathEdit= aviSynthNoButton autoStartCheck palButton "
                               u"onlyCreateScriptCheck keepScriptCheck "
                               u"driveCButton otherRateEdit=25(disabled)"_s;
    QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
        QCOMPARE(dialogState(dialog), lastLoaded);
        clickOn(dialog.applyButton);
    }));
    // Apply writes what the controls show, not what the file held, so "TRUE" becomes "false" and
    // "yes" becomes "true".
    QCOMPARE(app.settingsBytes(), settingsWithValues({{Setting::VirtualDubPath, ""},
                                                      {Setting::AviSynthCheck, "false"},
                                                      {Setting::AutoStart, "true"},
                                                      {Setting::FrameRate, "25"},
                                                      {Setting::ScriptForward, "false"},
                                                      {Setting::ScriptDelete, "false"},
                                                      {Setting::Language, "eng"},
                                                      {Setting::ScriptTarget, "C:\\"}}));
}

// Follows one edit of every setting the dialog offers along the whole path: control, file,
// settings list, main window. Each edit leaves the default, so a setting that was not written
// would show in the comparison.
void SettingsDialogTest::applyWritesTheUsersEditsAndRefreshesTheMainWindow()
{
    StartedOn app(Defaults);
    QVERIFY(withSettingsDialog(app, [](SettingsDialog &dialog) {
        dialog.virtualDubPathEdit->setFocus();
        // Sent as key presses so that the box's own input handling takes part. The box starts
        // empty, so the typed text is the whole path.
        QTest::keyClicks(dialog.virtualDubPathEdit, u"/opt/vd/VirtualDub.exe"_s);
        clickOn(dialog.aviSynthNoButton);
        clickOn(dialog.autoStartCheck);
        clickOn(dialog.ntscButton);
        clickOn(dialog.onlyCreateScriptCheck);
        clickOn(dialog.keepScriptCheck);
        clickOn(dialog.driveCButton);
        clickOn(dialog.applyButton);
        QVERIFY(!dialog.isVisible());
    }));

    // Checking the two script boxes stores "false" for both, since they are phrased the opposite
    // way to their settings. The language is not edited here and must come through unchanged.
    const SettingsValues applied = {{Setting::VirtualDubPath, "/opt/vd/VirtualDub.exe"},
                                    {Setting::AviSynthCheck, "false"},
                                    {Setting::AutoStart, "true"},
                                    {Setting::FrameRate, "23.976"},
                                    {Setting::ScriptForward, "false"},
                                    {Setting::ScriptDelete, "false"},
                                    {Setting::Language, "eng"},
                                    {Setting::ScriptTarget, "C:\\"}};
    QCOMPARE(app.settingsBytes(), settingsWithValues(applied));
    // The refresh has reloaded the file and set the main window's frame rate from it.
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), fileLinesWithValues(applied));
    QVERIFY(app.mainWindow->ntscButton->isChecked());
    QCOMPARE(app.mainWindow->otherRateEdit->text(), u"23.976"_s);
    // A preset rate fills the main window's box but keeps it disabled, the same rule as in the
    // dialog.
    QVERIFY(!app.mainWindow->otherRateEdit->isEnabled());
}

// The filter drops single characters and not the whole input. From "29,97 fps.97" the comma, the
// space and the letters vanish, leaving 2997 and then .97, which gives "2997.97".
void SettingsDialogTest::otherRateIsTypedThroughTheKeyFilter()
{
    StartedOn app(Defaults);
    QVERIFY(withSettingsDialog(app, [](SettingsDialog &dialog) {
        clickOn(dialog.otherRateButton);
        QVERIFY(dialog.otherRateEdit->isEnabled());
        // Switching from PAL to another rate keeps the preset's text as a starting point and does
        // not clear the box.
        QCOMPARE(dialog.otherRateEdit->text(), u"25"_s);
        dialog.otherRateEdit->setFocus();
        // Puts the cursor behind "25" with nothing selected, so that the two Backspaces remove one
        // digit each and the typing starts in an empty box.
        dialog.otherRateEdit->end(false);
        QTest::keyClick(dialog.otherRateEdit, Qt::Key_Backspace);
        QTest::keyClick(dialog.otherRateEdit, Qt::Key_Backspace);
        QTest::keyClicks(dialog.otherRateEdit, u"29,97 fps.97"_s);
        QCOMPARE(dialog.otherRateEdit->text(), u"2997.97"_s);
        clickOn(dialog.applyButton);
    }));
    QCOMPARE(app.settingsBytes(),
             settingsWithValues(defaultsWith({{Setting::FrameRate, "2997.97"}})));
    // "2997.97" matches no preset, so the refresh after Apply selects the free rate in the main
    // window too.
    QVERIFY(app.mainWindow->otherRateButton->isChecked());
    QCOMPARE(app.mainWindow->otherRateEdit->text(), u"2997.97"_s);
}

void SettingsDialogTest::cancelWritesNothingAndTheNextOpeningReloads()
{
    StartedOn app(Defaults);
    // The user's frame rate in the main window survives a cancelled dialog.
    clickOn(app.mainWindow->ntscButton);
    // Taken after the click in the main window, so the later comparison covers what the dialog
    // does and nothing else.
    const QByteArray before = app.settingsBytes();

    QVERIFY(withSettingsDialog(app, [](SettingsDialog &dialog) {
        dialog.virtualDubPathEdit->setText(u"/somewhere/else.exe"_s);
        clickOn(dialog.aviSynthNoButton);
        clickOn(dialog.noRateButton);
        clickOn(dialog.keepScriptCheck);
        clickOn(dialog.driveCButton);
        clickOn(dialog.cancelButton);
        QVERIFY(!dialog.isVisible());
    }));
    QCOMPARE(app.settingsBytes(), before);
    // The list in memory must be untouched as well as the file, because a later opening is filled
    // from it.
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), fileLinesWithValues(Defaults));
    // The file still says 25, so a refresh would have switched this to PAL. The NTSC button
    // staying checked shows that Cancel runs none.
    QVERIFY(app.mainWindow->ntscButton->isChecked());

    // The controls kept the abandoned edits when the dialog was hidden. Opening has to load them
    // afresh, or a later Apply would write edits the user had cancelled.
    QVERIFY(withSettingsDialog(
        app, [](SettingsDialog &dialog) { QCOMPARE(dialogState(dialog), DefaultsShown); }));
}

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::headerLinesAndLineCountAreRestoredOnApply_data()
{
    QTest::addColumn<QByteArray>("stored");
    // The file alternates header and value lines: eight settings make 16 lines, with headers at
    // even indexes from 0 and values at odd ones. Stepping by two changes the headers and spares
    // the values.
    QStringList altered = fileLinesWithValues(OtherTokens);
    for (qsizetype i = 0; i < altered.size(); i += 2)
        altered[i] = u"[Eintrag %1]"_s.arg(i);
    QTest::newRow("altered header lines") << settingsBytes(altered);
    // Lines after the 16th belong to no setting. They must neither disturb loading nor be carried
    // into the written file.
    QTest::newRow("a 17th line") << settingsBytes(fileLinesWithValues(OtherTokens) << "extra");
    QTest::newRow("three extra blank lines") << settingsBytes(fileLinesWithValues(OtherTokens) << "" << "" << "");
    // Joined by hand, since settingsBytes would put in the program's usual line ends. Reading
    // accepts a lone LF, while Apply writes the usual ends again.
    QStringList loneLf = fileLinesWithValues(OtherTokens);
    QTest::newRow("lone LF line ends") << (loneLf.join(u'\n') + u'\n').toUtf8();
}
// clang-format on

void SettingsDialogTest::headerLinesAndLineCountAreRestoredOnApply()
{
    QFETCH(QByteArray, stored);
    AppUnderTest app(stored);
    app.mainWindow->refreshSettings();
    QVERIFY(withSettingsDialog(app, [](SettingsDialog &dialog) { clickOn(dialog.applyButton); }));
    // Every row stores the values of OtherTokens in a damaged frame, so one expected file serves
    // them all. It also shows that Apply builds the file anew and does not patch the old lines.
    QCOMPARE(app.settingsBytes(), settingsWithValues(OtherTokens));
}

void SettingsDialogTest::emptyListAfterAFailedStartGivesACompleteFile()
{
    // A directory where the settings file belongs: the first refresh cannot write the default
    // file and the settings list stays empty.
    AppUnderTest app;
    // Creating the directory fails if something already has that name, so this also confirms that
    // no settings file exists yet.
    QVERIFY(QDir().mkdir(app.settingsPath()));
    app.mainWindow->refreshSettings();
    QCOMPARE(app.recorder.errors.size(), 1);
    QVERIFY(MainWindowProbe::settingsLines(*app.mainWindow).isEmpty());
    // With no language loaded the code stays empty, which is why the file written below has an
    // empty language line and not "eng".
    QVERIFY(MainWindowProbe::languageCode(*app.mainWindow).isEmpty());

    QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
        // Without a list the token controls keep the designed state, but the rate reads as empty
        // text. That selects otherRateButton, unlike a default file, which would select PAL.
        QCOMPARE(
            dialogState(dialog),
            u"virtualDubPathEdit= aviSynthYesButton otherRateButton sameAsVideoButton otherRateEdit="_s);
        // The user clears the way, then applies.
        QVERIFY(QDir().rmdir(app.settingsPath()));
        clickOn(dialog.applyButton);
        QVERIFY(!dialog.isVisible());
    }));
    const SettingsValues written =
        defaultsWith({{Setting::FrameRate, ""}, {Setting::Language, ""}});
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow), fileLinesWithValues(written));
    // Still the one error from the start: neither the write nor the refresh that follows it
    // reported another.
    QCOMPARE(app.recorder.errors.size(), 1);
}

// When the write fails, Apply stops there: it reports the error, leaves the dialog open and skips
// the refresh. File, settings list and main window must all be as they were.
void SettingsDialogTest::unwritableSettingsFileKeepsTheDialogOpen()
{
    StartedOn app(defaultsWith({{Setting::Language, "deu"}}));
    const QByteArray before = app.settingsBytes();
    const QMap<QString, QString> captionsBefore = captionsOnScreen(app);
    // Makes the main window differ from the stored 25, so that a refresh, which would select PAL
    // again, could be noticed afterwards.
    clickOn(app.mainWindow->ntscButton);

    {
        // The block lasts to the closing brace of this scope, so it ends before the file is read
        // for the comparison and before the app itself is destroyed.
        SettingsFileBlocked blocked(app.dir.path());
        QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
            clickOn(dialog.aviSynthNoButton);
            clickOn(dialog.applyButton);
            QVERIFY(dialog.isVisible());
            QCOMPARE(app.recorder.errors.size(), 1);
            // The message must name the file, so that the user can tell what could not be written.
            QVERIFY2(app.recorder.errors.constFirst().contains(app.settingsPath()),
                     qPrintable(app.recorder.errors.constFirst()));
            // The edits are still there for another try.
            QVERIFY(dialog.aviSynthNoButton->isChecked());
            clickOn(dialog.cancelButton);
        }));
    }

    // The failed attempt must not have emptied or shortened the existing file.
    QCOMPARE(app.settingsBytes(), before);
    QCOMPARE(MainWindowProbe::settingsLines(*app.mainWindow),
             fileLinesWithValues(defaultsWith({{Setting::Language, "deu"}})));
    // No refresh ran: the main window keeps the user's frame rate and every caption stays.
    QVERIFY(app.mainWindow->ntscButton->isChecked());
    QCOMPARE(captionsOnScreen(app), captionsBefore);
    QVERIFY(app.recorder.messages.isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::browse_data()
{
    // An empty optional stands for a cancelled file dialog. The path column is both the text
    // expected in the box after browsing and the value Apply then stores.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("path");
    QTest::newRow("chosen") << std::optional<QString>(u"/opt/vd/VirtualDub.exe"_s) << u"/opt/vd/VirtualDub.exe"_s;
    QTest::newRow("cancelled") << std::optional<QString>() << u"typed by hand"_s;
}
// clang-format on

void SettingsDialogTest::browse()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, path);

    StartedOn app(Defaults);
    const QByteArray before = app.settingsBytes();
    // The answer has to be queued before the click, because the recorder replies from this queue
    // in place of a real file dialog.
    app.recorder.openFileAnswers.enqueue(answer);
    QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
        // Gives the cancelled case something to lose: a cancel must leave this text alone and not
        // clear the box.
        dialog.virtualDubPathEdit->setText(u"typed by hand"_s);
        clickOn(dialog.browseButton);
        QCOMPARE(dialog.virtualDubPathEdit->text(), path);
        // Nothing is stored before Apply.
        QCOMPARE(app.settingsBytes(), before);
        clickOn(dialog.applyButton);
    }));
    // Comparing the whole list also proves that one click asks for a file exactly once. The filter
    // is a chain of label and pattern pairs separated by bars.
    QCOMPARE(app.recorder.openFileFilters,
             QStringList{u"VirtualDub|virtualdub.exe|Andere|*.exe"_s});
    QCOMPARE(app.settingsBytes(),
             settingsWithValues(defaultsWith({{Setting::VirtualDubPath, path}})));
}

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::browseFilterMatchesAnyLetterCase_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("anyCase");
    // Labels are copied and only patterns change. Each letter becomes a class of both cases, so
    // "exe" turns into "[eE][xX][eE]", while dots, stars and bars stay.
    QTest::newRow("VirtualDub") << u"VirtualDub|virtualdub.exe|Andere|*.exe"_s << u"VirtualDub|[vV][iI][rR][tT][uU][aA][lL][dD][uU][bB].[eE][xX][eE]"
                                   u"|Andere|*.[eE][xX][eE]"_s;
    // Several patterns may share one entry, split by semicolons. Digits have no case and stay
    // bare, so "MP4" gives "[mM][pP]4".
    QTest::newRow("several patterns") << u"Video|*.avi; *.MP4|All|*.*"_s << u"Video|*.[aA][vV][iI]; *.[mM][pP]4|All|*.*"_s;
    // Letters inside an existing class are not expanded, since a class nested in a class would
    // break the pattern.
    QTest::newRow("character class kept") << u"Any|*.[ab]"_s << u"Any|*.[ab]"_s;
}
// clang-format on

void SettingsDialogTest::browseFilterMatchesAnyLetterCase()
{
    QFETCH(QString, filter);
    QFETCH(QString, anyCase);
    QCOMPARE(anyLetterCaseFilter(filter), anyCase);
}

void SettingsDialogTest::realBrowseDialogFindsVirtualDubInAnyLetterCase()
{
    // Qt's own file dialog, as the real desktop opens it, with the browse filter.
    if (onWindows())
        QSKIP("Windows shows its own file dialog, which matches in any letter case by itself");
    AppUnderTest app;
    // Two names match the first filter entry. The others probe its edges: a longer suffix, a
    // prefix, another program and a text file. Both spellings of VirtualDub must exist side by
    // side, which needs a file system that tells letter case apart.
    for (const char *name : {"VirtualDub.exe", "VIRTUALDUB.EXE", "virtualdub.exe.bak",
                             "MyVirtualDub.exe", "Setup.EXE", "readme.txt"}) {
        QFile file(app.path(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Reads the names from the dialog's own list view, below its current directory. If the view is
    // not found the result is empty, so the waits below time out and do not crash. Sorting is case
    // sensitive, which puts "VIRTUALDUB.EXE" before "VirtualDub.exe".
    const auto listed = [](QFileDialog *dialog) {
        const auto *view = dialog->findChild<QListView *>(u"listView"_s);
        QStringList names;
        for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    QStringList firstEntry;
    QStringList secondEntry;
    QTimer inDialog;
    inDialog.setSingleShot(true);
    // openFile blocks until the dialog closes, so the user's part has to run from a timer inside
    // the dialog's own event loop. The lists are kept in outer variables and compared after the
    // call has returned.
    connect(&inDialog, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A failed check must not leave the dialog waiting.
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                QMetaObject::invokeMethod(dialog, "reject");
        });
        // The file list is filled in the background, so the names may not be there at once.
        // Waiting for at least two, not exactly two, lets a surplus name show up in the comparison
        // later.
        QVERIFY(QTest::qWaitFor([&] { return listed(dialog).size() >= 2; }, 5000));
        firstEntry = listed(dialog);
        // The second entry takes any program file, so the list grows from two names to four:
        // "MyVirtualDub.exe" and "Setup.EXE" join.
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        QVERIFY(QTest::qWaitFor([&] { return listed(dialog).size() >= 4; }, 5000));
        secondEntry = listed(dialog);
        // The user types the name and presses Return.
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, u"VirtualDub.exe"_s);
        QTest::keyClick(name, Qt::Key_Return);
    });
    // A timeout of zero does not fire here but once an event loop runs, which is inside openFile.
    inDialog.start(0);

    // Uses the real platform class in place of the recorder, as the recorder would open no dialog.
    QtPlatform realPlatform;
    const std::optional<QString> chosen =
        realPlatform.openFile(app.settingsDialog(), app.settingsDialog()->VirtualDubFilter);
    QCOMPARE(firstEntry, (QStringList{"VIRTUALDUB.EXE", "VirtualDub.exe"}));
    QCOMPARE(secondEntry,
             (QStringList{"MyVirtualDub.exe", "Setup.EXE", "VIRTUALDUB.EXE", "VirtualDub.exe"}));
    QCOMPARE(chosen.value_or(u"(cancelled)"_s),
             QDir::toNativeSeparators(app.path(u"VirtualDub.exe"_s)));
}

// findChild returns null for an unknown name and for a wrong type alike, so one lookup per control
// covers both mistakes. The table's name is passed as the message, so a failure says which control
// it was.
void SettingsDialogTest::everySettingHasTheControlsTheTableNames()
{
    // The dialog finds its controls by the names in the settings table: a name the window does
    // not hold, or a control of the wrong kind, shows and saves nothing.
    AppUnderTest app;
    const SettingsDialog &dialog = *app.settingsDialog();
    for (const SettingRow &row : SettingsTable) {
        const QString control = QLatin1String(row.control);
        switch (row.kind) {
        case SettingKind::Path:
        case SettingKind::Rate:
            QVERIFY2(dialog.findChild<QLineEdit *>(control), row.control);
            break;
        case SettingKind::TokenPair:
            // The first control of a pair may be a check box or a radio button, hence the common
            // base class. A check box shows both tokens by itself and has no offControl; where
            // there is one, it must be a radio button.
            QVERIFY2(dialog.findChild<QAbstractButton *>(control), row.control);
            if (row.offControl)
                QVERIFY2(dialog.findChild<QRadioButton *>(QLatin1String(row.offControl)),
                         row.offControl);
            break;
        // The language has a row in the table but no control in this dialog to look for.
        case SettingKind::Language:
            break;
        }
    }
}

void SettingsDialogTest::windowAsDesigned()
{
    StartedOn app(Defaults);
    app.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow.get()));
    // Compares the centres of the outer frames. An offset of one pixel in one direction passes,
    // since halving an odd size rounds; (1, 1) adds up to 2 and fails.
    const auto centredOnMainWindow = [&app](const SettingsDialog &dialog) {
        const QPoint offset =
            dialog.frameGeometry().center() - app.mainWindow->frameGeometry().center();
        if (offset.manhattanLength() <= 1)
            return true;
        qWarning("off centre by %d, %d", offset.x(), offset.y());
        return false;
    };

    QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
        const Qt::WindowFlags flags = dialog.windowFlags();
        // The window type is a group of bits, so it is masked and compared as a whole; testing
        // single flags could also match other types that share bits.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(dialog.size(), QSize(377, 296));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        QVERIFY(centredOnMainWindow(dialog));

        QCOMPARE(dialog.font().pixelSize(), 11);
        QCOMPARE(dialog.onlyCreateScriptCheck->font().pixelSize(), 11);
        QCOMPARE(dialog.virtualDubPathEdit->font().pixelSize(), 9);
        QCOMPARE(dialog.sameAsVideoButton->font().pixelSize(), 9);
        QVERIFY(dialog.browseButton->font().bold());
        QCOMPARE(dialog.browseButton->font().pixelSize(), 9);

        // Tab order: the dialog's own row, each group box's controls in their own order (Tab
        // stops on the checked button of a radio group; the arrow keys reach the others).
        QStringList order;
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at its start. Widgets that take no focus are skipped. browseButton is not in the
        // expected order, so it must not accept the focus.
        QWidget *next = dialog.virtualDubPathEdit;
        do {
            if (next->focusPolicy() != Qt::NoFocus)
                order << next->objectName();
            next = next->nextInFocusChain();
        } while (next != dialog.virtualDubPathEdit);
        QCOMPARE(order, (QStringList{"virtualDubPathEdit", "applyButton", "aviSynthYesButton",
                                     "aviSynthNoButton", "noRateButton", "palButton",
                                     "otherRateEdit", "ntscButton", "otherRateButton",
                                     "autoStartCheck", "onlyCreateScriptCheck", "keepScriptCheck",
                                     "cancelButton", "driveCButton", "sameAsVideoButton"}));

        // Neither button is the default or the cancel button: Return and Escape do nothing.
        QVERIFY(!dialog.applyButton->isDefault() && !dialog.cancelButton->isDefault());
        dialog.virtualDubPathEdit->setFocus();
        QTest::keyClick(dialog.virtualDubPathEdit, Qt::Key_Escape);
        QTest::keyClick(dialog.virtualDubPathEdit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // The user drags the dialog aside before closing it.
        dialog.move(0, 0);
    }));
    // The dialog was left open by Return and closed without Apply, so nothing may have been
    // written.
    QCOMPARE(app.settingsBytes(), settingsWithValues(Defaults));

    // The next opening centres it again, on the main window where that is now.
    app.mainWindow->move(app.mainWindow->pos() + QPoint(60, 40));
    // A remembered position would fail here: the dialog was dragged to the corner and the main
    // window has moved by (60, 40) since the last centring.
    QVERIFY(withSettingsDialog(
        app, [&](SettingsDialog &dialog) { QVERIFY(centredOnMainWindow(dialog)); }));
}

// The closes column refers to Return alone, as Escape must leave the dialog open in every row. The
// writes column separates Apply from Cancel, which both close it.
void SettingsDialogTest::enterPressesTheFocusedButtonOnly_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("writes");

    QTest::newRow("Apply") << u"applyButton"_s << true << true;
    QTest::newRow("Cancel") << u"cancelButton"_s << true << false;
    QTest::newRow("path box") << u"virtualDubPathEdit"_s << false << false;
    QTest::newRow("check box") << u"autoStartCheck"_s << false << false;
    QTest::newRow("radio button") << u"sameAsVideoButton"_s << false << false;
}

void SettingsDialogTest::enterPressesTheFocusedButtonOnly()
{
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    QFETCH(bool, writes);

    StartedOn app(Defaults);
    app.mainWindow->show();
    // Starts with the failing value, so the check after the dialog cannot pass if the lambda never
    // got as far as pressing Escape.
    bool closedByEscape = true;
    bool closedByEnter = false;
    QVERIFY(withSettingsDialog(app, [&](SettingsDialog &dialog) {
        // An edit not yet stored makes a write visible in the file; with the defaults unchanged,
        // Apply and Cancel would leave the same bytes.
        dialog.virtualDubPathEdit->setText(u"vd.exe"_s);
        dialog.findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
        // No cancel button: Escape leaves the dialog open wherever the focus is.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        closedByEscape = !dialog.isVisible();
        // Sent to whichever widget has the focus after Escape. A focused button has to react to
        // Return itself, because the dialog has no default button to pass it on to.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        closedByEnter = !dialog.isVisible();
    }));
    QVERIFY(!closedByEscape);
    QCOMPARE(closedByEnter, closes);
    QCOMPARE(app.settingsBytes(),
             settingsWithValues(writes ? defaultsWith({{Setting::VirtualDubPath, u"vd.exe"_s}})
                                       : Defaults));
}

// Creates the application object and runs the private slots, pairing each test with its _data
// function by name. The moc output is included below because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"

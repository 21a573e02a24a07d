// The settings dialog, opened from the menu and used as the user does: what it shows, what Apply
// writes, what Cancel leaves, browsing for VirtualDub, and the failures.
#include "SettingsDialogDriver.h"

#include "platform/QtPlatform.h"
#include "ui/FrameRateChoice.h"

#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList Defaults = {"", "true", "false", "25", "true", "true", "eng", "same as video"};
const QStringList OtherTokens = {"C:\\Programme\\VirtualDub\\VirtualDub.exe",
                                 "false",
                                 "true",
                                 "0",
                                 "false",
                                 "false",
                                 "eng",
                                 "C:\\"};

const QString DefaultsShown = u"Edit1= RadioButton1 RadioButton4 RadioButton9 Edit2=25(disabled)"_s;
const QString OtherTokensShown = u"Edit1=C:\\Programme\\VirtualDub\\VirtualDub.exe RadioButton2 "
                                 u"CheckBox1 RadioButton3 CheckBox2 CheckBox3 RadioButton7 "
                                 u"Edit2=0(disabled)"_s;

QStringList with(QStringList values, qsizetype valueIndex, const QString &value)
{
    values[valueIndex] = value;
    return values;
}

// Starts the program on a settings file with these values and runs the first refresh.
struct StartedOn : AppUnderTest
{
    explicit StartedOn(const QStringList &values) : AppUnderTest(settingsWithValues(values))
    {
        Form1->Button3Click();
    }
};

} // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredValuesAndApplyWritesThemBack_data();
    void showsStoredValuesAndApplyWritesThemBack();
    void valuesWithoutTokenKeepTheLastLoadedState();
    void applyWritesTheUsersEditsAndRefreshesTheMainWindow();
    void freeRateIsTypedThroughTheKeyFilter();
    void cancelWritesNothingAndTheNextOpeningReloads();
    void headerLinesAndLineCountAreRestoredOnApply_data();
    void headerLinesAndLineCountAreRestoredOnApply();
    void singleLineListAfterAFailedStartGivesACompleteFile();
    void unwritableSettingsFileKeepsTheDialogOpen();
    void browse_data();
    void browse();
    void browseFilterMatchesAnyLetterCase_data();
    void browseFilterMatchesAnyLetterCase();
    void realBrowseDialogFindsVirtualDubInAnyLetterCase();
    void windowAsDesigned();
    void enterPressesTheFocusedButtonOnly_data();
    void enterPressesTheFocusedButtonOnly();
};

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::showsStoredValuesAndApplyWritesThemBack_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("defaults") << Defaults << DefaultsShown << Defaults;
    QTest::newRow("the other token of each") << OtherTokens << OtherTokensShown << OtherTokens;
    QTest::newRow("NTSC") << with(Defaults, 3, "23.976") << u"Edit1= RadioButton1 RadioButton5 RadioButton9 Edit2=23.976(disabled)"_s << with(Defaults, 3, "23.976");
    QTest::newRow("free rate") << with(Defaults, 3, "30") << u"Edit1= RadioButton1 RadioButton6 RadioButton9 Edit2=30"_s << with(Defaults, 3, "30");
    QTest::newRow("empty rate") << with(Defaults, 3, "") << u"Edit1= RadioButton1 RadioButton6 RadioButton9 Edit2="_s << with(Defaults, 3, "");
    QTest::newRow("PAL token and a space") << with(Defaults, 3, "25 ") << u"Edit1= RadioButton1 RadioButton6 RadioButton9 Edit2=25 "_s << with(Defaults, 3, "25 ");
    QTest::newRow("rate the key filter refuses") << with(Defaults, 3, "30fps") << u"Edit1= RadioButton1 RadioButton6 RadioButton9 Edit2=30fps"_s << with(Defaults, 3, "30fps");
    const QString spaced = u"C:\\Program Files (x86)\\VirtualDub\\VirtualDub.exe"_s;
    QTest::newRow("path with spaces") << with(Defaults, 0, spaced) << u"Edit1=%1 RadioButton1 RadioButton4 RadioButton9 "
                                         u"Edit2=25(disabled)"_s.arg(spaced) << with(Defaults, 0, spaced);
    // The designed state stands in for values that are neither token.
    QTest::newRow("no token in lines 3, 5, 9, 11, 15") << QStringList{"", "TRUE", "yes", "25", "False", " true", "eng", "same as Video"} << DefaultsShown << Defaults;
    QTest::newRow("no token, opposite shapes") << QStringList{"", "0", "1", "25", "", "ja", "eng", "D:\\"} << DefaultsShown << Defaults;
    // Without a language in force the language line is written empty.
    QTest::newRow("language in other letter case") << with(Defaults, 6, "Eng") << DefaultsShown << with(Defaults, 6, "");
    // Values of any length come back whole, past the edit boxes' usual limit of 32,767.
    const QString longPath = "/" + QString(40000, u'v') + "/VirtualDub.exe";
    const QString longRate = QString(40000, u'9');
    QTest::newRow("values longer than 32,767 characters") << with(with(Defaults, 0, longPath), 3, longRate) << u"Edit1=%1 RadioButton1 RadioButton6 RadioButton9 Edit2=%2"_s.arg(longPath, longRate) << with(with(Defaults, 0, longPath), 3, longRate);
}
// clang-format on

void SettingsDialogTest::showsStoredValuesAndApplyWritesThemBack()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, written);

    StartedOn app(stored);
    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
        QCOMPARE(dialogState(dialog), shown);
        clickOn(dialog.Button1);
        QVERIFY(!dialog.isVisible());
    }));
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
    QVERIFY(app.desktop.errors.isEmpty());
}

void SettingsDialogTest::valuesWithoutTokenKeepTheLastLoadedState()
{
    StartedOn app(OtherTokens);
    QVERIFY(withSettingsDialog(app, [](TForm2 &dialog) { clickOn(dialog.Button2); }));

    // The file changes behind the program's back; the next refresh loads it.
    const QStringList noTokens = {"",      "TRUE",  "yes", "25",
                                  "False", " true", "eng", "same as Video"};
    app.writeSettings(settingsWithValues(noTokens));
    app.Form1->Button4->click();

    const QString lastLoaded = u"Edit1= RadioButton2 CheckBox1 RadioButton4 CheckBox2 CheckBox3 "
                               u"RadioButton7 Edit2=25(disabled)"_s;
    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
        QCOMPARE(dialogState(dialog), lastLoaded);
        clickOn(dialog.Button1);
    }));
    QCOMPARE(app.settingsBytes(),
             settingsWithValues({"", "false", "true", "25", "false", "false", "eng", "C:\\"}));
}

void SettingsDialogTest::applyWritesTheUsersEditsAndRefreshesTheMainWindow()
{
    StartedOn app(Defaults);
    QVERIFY(withSettingsDialog(app, [](TForm2 &dialog) {
        dialog.Edit1->setFocus();
        QTest::keyClicks(dialog.Edit1, u"/opt/vd/VirtualDub.exe"_s);
        clickOn(dialog.RadioButton2);
        clickOn(dialog.CheckBox1);
        clickOn(dialog.RadioButton5);
        clickOn(dialog.CheckBox2);
        clickOn(dialog.CheckBox3);
        clickOn(dialog.RadioButton7);
        clickOn(dialog.Button1);
        QVERIFY(!dialog.isVisible());
    }));

    const QStringList applied = {
        "/opt/vd/VirtualDub.exe", "false", "true", "23.976", "false", "false", "eng", "C:\\"};
    QCOMPARE(app.settingsBytes(), settingsWithValues(applied));
    // The refresh has reloaded the file and set the main window's frame rate from it.
    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::completeLines(applied));
    QVERIFY(app.Form1->RadioButton3->isChecked());
    QCOMPARE(app.Form1->Edit2->text(), u"23.976"_s);
    QVERIFY(!app.Form1->Edit2->isEnabled());
}

void SettingsDialogTest::freeRateIsTypedThroughTheKeyFilter()
{
    StartedOn app(Defaults);
    QVERIFY(withSettingsDialog(app, [](TForm2 &dialog) {
        clickOn(dialog.RadioButton6);
        QVERIFY(dialog.Edit2->isEnabled());
        QCOMPARE(dialog.Edit2->text(), u"25"_s);
        dialog.Edit2->setFocus();
        dialog.Edit2->end(false);
        QTest::keyClick(dialog.Edit2, Qt::Key_Backspace);
        QTest::keyClick(dialog.Edit2, Qt::Key_Backspace);
        QTest::keyClicks(dialog.Edit2, u"29,97 fps.97"_s);
        QCOMPARE(dialog.Edit2->text(), u"2997.97"_s);
        clickOn(dialog.Button1);
    }));
    QCOMPARE(app.settingsBytes(), settingsWithValues(with(Defaults, 3, "2997.97")));
    QVERIFY(app.Form1->RadioButton4->isChecked());
    QCOMPARE(app.Form1->Edit2->text(), u"2997.97"_s);
}

void SettingsDialogTest::cancelWritesNothingAndTheNextOpeningReloads()
{
    StartedOn app(Defaults);
    // The user's frame rate in the main window survives a cancelled dialog.
    clickOn(app.Form1->RadioButton3);
    const QByteArray before = app.settingsBytes();

    QVERIFY(withSettingsDialog(app, [](TForm2 &dialog) {
        dialog.Edit1->setText(u"/somewhere/else.exe"_s);
        clickOn(dialog.RadioButton2);
        clickOn(dialog.RadioButton3);
        clickOn(dialog.CheckBox3);
        clickOn(dialog.RadioButton7);
        clickOn(dialog.Button2);
        QVERIFY(!dialog.isVisible());
    }));
    QCOMPARE(app.settingsBytes(), before);
    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::completeLines(Defaults));
    QVERIFY(app.Form1->RadioButton3->isChecked());

    QVERIFY(withSettingsDialog(
        app, [](TForm2 &dialog) { QCOMPARE(dialogState(dialog), DefaultsShown); }));
}

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::headerLinesAndLineCountAreRestoredOnApply_data()
{
    QTest::addColumn<QByteArray>("stored");
    QStringList altered = SettingsFile::completeLines(OtherTokens);
    for (qsizetype i = 0; i < altered.size(); i += 2)
        altered[i] = u"[Eintrag %1]"_s.arg(i);
    QTest::newRow("altered header lines") << settingsBytes(altered);
    QTest::newRow("a 17th line") << settingsBytes(SettingsFile::completeLines(OtherTokens) << "extra");
    QTest::newRow("three extra blank lines") << settingsBytes(SettingsFile::completeLines(OtherTokens) << "" << "" << "");
    QStringList loneLf = SettingsFile::completeLines(OtherTokens);
    QTest::newRow("lone LF line ends") << (loneLf.join(u'\n') + u'\n').toUtf8();
}
// clang-format on

void SettingsDialogTest::headerLinesAndLineCountAreRestoredOnApply()
{
    QFETCH(QByteArray, stored);
    AppUnderTest app(stored);
    app.Form1->Button3Click();
    QVERIFY(withSettingsDialog(app, [](TForm2 &dialog) { clickOn(dialog.Button1); }));
    QCOMPARE(app.settingsBytes(), settingsWithValues(OtherTokens));
}

void SettingsDialogTest::singleLineListAfterAFailedStartGivesACompleteFile()
{
    // A directory where the settings file belongs: the first refresh cannot write the default
    // file and the settings list keeps its one designed line.
    AppUnderTest app;
    QVERIFY(QDir().mkdir(app.settingsPath()));
    app.Form1->Button3Click();
    QCOMPARE(app.desktop.errors.size(), 1);
    QCOMPARE(app.Form1->Memo1.count(), 1);
    QVERIFY(app.Form1->LanguageCode.isEmpty());

    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
        QCOMPARE(dialogState(dialog), u"Edit1= RadioButton1 RadioButton6 RadioButton9 Edit2="_s);
        // The user clears the way, then applies.
        QVERIFY(QDir().rmdir(app.settingsPath()));
        clickOn(dialog.Button1);
        QVERIFY(!dialog.isVisible());
    }));
    const QStringList written = {"", "true", "false", "", "true", "true", "", "same as video"};
    QCOMPARE(app.settingsBytes(), settingsWithValues(written));
    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::completeLines(written));
    QCOMPARE(app.desktop.errors.size(), 1);
}

void SettingsDialogTest::unwritableSettingsFileKeepsTheDialogOpen()
{
    StartedOn app(with(Defaults, 6, "deu"));
    const QByteArray before = app.settingsBytes();
    const QMap<QString, QString> captionsBefore = captionsOnScreen(app);
    clickOn(app.Form1->RadioButton3);

    {
        SettingsFileBlocked blocked(app.dir.path());
        QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
            clickOn(dialog.RadioButton2);
            clickOn(dialog.Button1);
            QVERIFY(dialog.isVisible());
            QCOMPARE(app.desktop.errors.size(), 1);
            QVERIFY2(app.desktop.errors.constFirst().contains(app.settingsPath()),
                     qPrintable(app.desktop.errors.constFirst()));
            // The edits are still there for another try.
            QVERIFY(dialog.RadioButton2->isChecked());
            clickOn(dialog.Button2);
        }));
    }

    QCOMPARE(app.settingsBytes(), before);
    QCOMPARE(app.Form1->Memo1.lines(), SettingsFile::completeLines(with(Defaults, 6, "deu")));
    // No refresh ran: the main window keeps the user's frame rate and every caption stays.
    QVERIFY(app.Form1->RadioButton3->isChecked());
    QCOMPARE(captionsOnScreen(app), captionsBefore);
    QVERIFY(app.desktop.messages.isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::browse_data()
{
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
    app.desktop.openFileAnswers.enqueue(answer);
    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
        dialog.Edit1->setText(u"typed by hand"_s);
        clickOn(dialog.SpeedButton1);
        QCOMPARE(dialog.Edit1->text(), path);
        // Nothing is stored before Apply.
        QCOMPARE(app.settingsBytes(), before);
        clickOn(dialog.Button1);
    }));
    QCOMPARE(app.desktop.openFileFilters, QStringList{u"VirtualDub|virtualdub.exe|Andere|*.exe"_s});
    QCOMPARE(app.settingsBytes(), settingsWithValues(with(Defaults, 0, path)));
}

// Table rows stay one case per line.
// clang-format off
void SettingsDialogTest::browseFilterMatchesAnyLetterCase_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("anyCase");
    QTest::newRow("VirtualDub") << u"VirtualDub|virtualdub.exe|Andere|*.exe"_s << u"VirtualDub|[vV][iI][rR][tT][uU][aA][lL][dD][uU][bB].[eE][xX][eE]"
                                   u"|Andere|*.[eE][xX][eE]"_s;
    QTest::newRow("several patterns") << u"Video|*.avi; *.MP4|All|*.*"_s << u"Video|*.[aA][vV][iI]; *.[mM][pP]4|All|*.*"_s;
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
    for (const char *name : {"VirtualDub.exe", "VIRTUALDUB.EXE", "virtualdub.exe.bak",
                             "MyVirtualDub.exe", "Setup.EXE", "readme.txt"}) {
        QFile file(app.path(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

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
    connect(&inDialog, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A failed check must not leave the dialog waiting.
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                QMetaObject::invokeMethod(dialog, "reject");
        });
        QVERIFY(QTest::qWaitFor([&] { return listed(dialog).size() >= 2; }, 5000));
        firstEntry = listed(dialog);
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
    inDialog.start(0);

    QtPlatform desktop;
    const std::optional<QString> chosen =
        desktop.openFile(app.settingsDialog(), app.settingsDialog()->OpenDialog1Filter);
    QCOMPARE(firstEntry, (QStringList{"VIRTUALDUB.EXE", "VirtualDub.exe"}));
    QCOMPARE(secondEntry,
             (QStringList{"MyVirtualDub.exe", "Setup.EXE", "VIRTUALDUB.EXE", "VirtualDub.exe"}));
    QCOMPARE(chosen.value_or(u"(cancelled)"_s),
             QDir::toNativeSeparators(app.path(u"VirtualDub.exe"_s)));
}

void SettingsDialogTest::windowAsDesigned()
{
    StartedOn app(Defaults);
    app.Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.Form1.get()));
    const auto centredOnMainWindow = [&app](const TForm2 &dialog) {
        const QPoint offset = dialog.frameGeometry().center() - app.Form1->frameGeometry().center();
        if (offset.manhattanLength() <= 1)
            return true;
        qWarning("off centre by %d, %d", offset.x(), offset.y());
        return false;
    };

    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(dialog.size(), QSize(377, 296));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        QVERIFY(centredOnMainWindow(dialog));

        QCOMPARE(dialog.font().pixelSize(), 11);
        QCOMPARE(dialog.CheckBox2->font().pixelSize(), 11);
        QCOMPARE(dialog.Edit1->font().pixelSize(), 9);
        QCOMPARE(dialog.RadioButton9->font().pixelSize(), 9);
        QVERIFY(dialog.SpeedButton1->font().bold());
        QCOMPARE(dialog.SpeedButton1->font().pixelSize(), 9);

        // Tab order: the dialog's own row, each group box's controls in their own order (Tab
        // stops on the checked button of a radio group; the arrow keys reach the others).
        QStringList order;
        QWidget *next = dialog.Edit1;
        do {
            if (next->focusPolicy() != Qt::NoFocus)
                order << next->objectName();
            next = next->nextInFocusChain();
        } while (next != dialog.Edit1);
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "RadioButton1", "RadioButton2",
                                     "RadioButton3", "RadioButton4", "Edit2", "RadioButton5",
                                     "RadioButton6", "CheckBox1", "CheckBox2", "CheckBox3",
                                     "Button2", "RadioButton7", "RadioButton9"}));

        // Neither button is the default or the cancel button: Return and Escape do nothing.
        QVERIFY(!dialog.Button1->isDefault() && !dialog.Button2->isDefault());
        dialog.Edit1->setFocus();
        QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // The user drags the dialog aside before closing it.
        dialog.move(0, 0);
    }));
    QCOMPARE(app.settingsBytes(), settingsWithValues(Defaults));

    // The next opening centres it again, on the main window where that is now.
    app.Form1->move(app.Form1->pos() + QPoint(60, 40));
    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) { QVERIFY(centredOnMainWindow(dialog)); }));
}

void SettingsDialogTest::enterPressesTheFocusedButtonOnly_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("writes");

    QTest::newRow("Apply") << u"Button1"_s << true << true;
    QTest::newRow("Cancel") << u"Button2"_s << true << false;
    QTest::newRow("path box") << u"Edit1"_s << false << false;
    QTest::newRow("check box") << u"CheckBox1"_s << false << false;
    QTest::newRow("radio button") << u"RadioButton9"_s << false << false;
}

void SettingsDialogTest::enterPressesTheFocusedButtonOnly()
{
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    QFETCH(bool, writes);

    StartedOn app(Defaults);
    app.Form1->show();
    bool closedByEscape = true;
    bool closedByEnter = false;
    QVERIFY(withSettingsDialog(app, [&](TForm2 &dialog) {
        dialog.Edit1->setText(u"vd.exe"_s);
        dialog.findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
        // No cancel button: Escape leaves the dialog open wherever the focus is.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        closedByEscape = !dialog.isVisible();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        closedByEnter = !dialog.isVisible();
    }));
    QVERIFY(!closedByEscape);
    QCOMPARE(closedByEnter, closes);
    QCOMPARE(app.settingsBytes(),
             settingsWithValues(writes ? with(Defaults, 0, u"vd.exe"_s) : Defaults));
}

QTEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"

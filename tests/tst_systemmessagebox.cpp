// The message boxes of the real desktop as the system shows them: on Windows the platform's own
// box (caption, text with its line breaks, one OK button, no icon, owned by the window it was
// asked for), elsewhere Qt's with the same content and an icon for errors.
#include "SystemBoxProbe.h"
#include "ThisSystem.h"

#include "platform/QtPlatform.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class SystemMessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheBoxAsAsked_data();
    void showsTheBoxAsAsked();
};

void SystemMessageBoxTest::showsTheBoxAsAsked_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("icon");

    QTest::newRow("message, each LF CR pair one line break")
        << false << QStringLiteral("Script written:\n\rC:\\Videos\\Urlaub.avs\n\r\n\rDone.")
        << QStringLiteral("Hinweis")
        << QStringLiteral("Script written:\nC:\\Videos\\Urlaub.avs\n\nDone.") << false;
    QTest::newRow("message, German letters and an empty caption")
        << false << QStringLiteral("Prüfen auf AviSynth: »avisynth.dll« fehlt") << QString()
        << QStringLiteral("Prüfen auf AviSynth: »avisynth.dll« fehlt") << false;
    QTest::newRow("error box, the program's name as its caption")
        << true << QStringLiteral("Cannot create file \"C:\\x\\Skriptlotse.ini\".")
        << QStringLiteral("Scriptlotse")
        << QStringLiteral("Cannot create file \"C:\\x\\Skriptlotse.ini\".") << !onWindows();
}

void SystemMessageBoxTest::showsTheBoxAsAsked()
{
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, shownText);
    QFETCH(bool, icon);

    QApplication::setApplicationName(QStringLiteral("Scriptlotse"));
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Scriptlotse"));
    owner.show();
    QtPlatform realPlatform;
    SystemBoxProbe probe;
    if (error)
        realPlatform.errorBox(&owner, text);
    else
        realPlatform.messageBox(&owner, text, caption);

    const ShownBox &shown = probe.shown();
    QVERIFY2(shown.found, "no message box of the system came up");
    QCOMPARE(shown.caption, caption);
    QCOMPARE(shown.text, shownText);
    QCOMPARE(shown.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.owner, &owner);
}

QTEST_MAIN(SystemMessageBoxTest)
#include "tst_systemmessagebox.moc"

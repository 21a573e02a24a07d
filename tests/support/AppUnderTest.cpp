#include "AppUnderTest.h"

#include "ui/Startup.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QTest>

TemporaryStart::TemporaryStart(const std::optional<QByteArray> &settingsFile)
    : m_previousDir(QDir::currentPath())
{
    QVERIFY2(dir.isValid(), "no temporary directory");
    if (settingsFile)
        writeSettings(*settingsFile);
    QDir::setCurrent(dir.path());
    prepareApplication();
}

TemporaryStart::~TemporaryStart()
{
    QDir::setCurrent(m_previousDir);
}

QByteArray TemporaryStart::settingsBytes() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TemporaryStart::writeSettings(const QByteArray &bytes) const
{
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QList<const QObject *> captionedControls(const ProgramWindows &windows)
{
    const TForm1 &f1 = *windows.Form1;
    const TForm2 &f2 = *windows.settingsDialog();
    return {f1.Einstellungen1,
            f1.Beenden1,
            f1.Language1,
            f1.Einstellungen2,
            f1.Hilfe1,
            f1.ber1,
            &f2,
            f2.GroupBox1,
            f2.GroupBox3,
            f2.RadioButton3,
            f2.RadioButton6,
            f2.RadioButton9,
            f2.GroupBox2,
            f2.GroupBox6,
            f2.CheckBox1,
            f2.CheckBox2,
            f2.CheckBox3,
            f2.Button1,
            f2.RadioButton1,
            f2.RadioButton2,
            f1.RadioButton1,
            f1.RadioButton4,
            f1.GroupBox1,
            f2.Button2};
}

QString captionOf(const QObject *control)
{
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    if (const auto *groupBox = qobject_cast<const QGroupBox *>(control))
        return groupBox->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return qobject_cast<const QWidget *>(control)->windowTitle();
}

/*
 * Gives a test start a temporary directory as its current one and restores the previous one
 * afterwards. The settings file is written before prepareApplication() runs, so it is already in
 * place for whatever is created later. The caption functions list the controls in a fixed order
 * and read each one's text according to its type.
 */
#include "AppUnderTest.h"

#include "PrivateCaches.h"
#include "ui/Startup.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QTest>

namespace {

// The caches a start makes (the design font's folder and fontconfig's cache of it) go to a
// temporary directory of the test process, before the test's application touches any font.
struct TemporaryCaches
{
    // The member dir is constructed before this body runs, so its path is ready here.
    TemporaryCaches() { keepCachesIn(dir.path()); }
    QTemporaryDir dir;
};
// Constructed during static initialisation, before main() can create the application; its
// directory is removed at normal exit.
const TemporaryCaches temporaryCaches;

} // namespace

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
    // Runs before the member dir is destroyed: Windows does not delete a directory that is still a
    // process's current one.
    QDir::setCurrent(m_previousDir);
}

QByteArray TemporaryStart::settingsBytes() const
{
    QFile file(settingsPath());
    // A file that cannot be opened and an empty file both give an empty array.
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
    const MainWindow &f1 = *windows.mainWindow;
    const SettingsDialog &f2 = *settingsDialogOf(windows);
    return {f1.fileMenu,
            f1.exitAction,
            f1.languageMenu,
            f1.settingsAction,
            f1.helpMenu,
            f1.aboutAction,
            &f2,
            f2.virtualDubBox,
            f2.frameRateBox,
            f2.noRateButton,
            f2.otherRateButton,
            f2.sameAsVideoButton,
            f2.aviSynthBox,
            f2.scriptDirectoryBox,
            f2.autoStartCheck,
            f2.onlyCreateScriptCheck,
            f2.keepScriptCheck,
            f2.applyButton,
            f2.aviSynthYesButton,
            f2.aviSynthNoButton,
            f1.noRateButton,
            f1.otherRateButton,
            f1.videoFileBox,
            f2.cancelButton};
}

QString captionOf(const QObject *control)
{
    // Menus, group boxes and buttons are widgets too, so they are tried before the plain QWidget
    // cast at the end, which would read their window title instead.
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    if (const auto *groupBox = qobject_cast<const QGroupBox *>(control))
        return groupBox->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    // Whatever gets this far has to be a widget, as the cast's result is used directly.
    return qobject_cast<const QWidget *>(control)->windowTitle();
}

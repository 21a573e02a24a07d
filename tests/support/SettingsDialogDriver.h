#pragma once

// Driving the settings dialog as a user does, and reading what both windows show.
#include "AppUnderTest.h"
#include "ThisSystem.h"
#include "core/CaptionTable.h"
#include "core/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

// Opens the settings dialog from the main window's menu (Extras > Settings) and runs `whileOpen`
// on it once its modal loop runs. A dialog still open afterwards is cancelled, so that a failed
// check never leaves the test waiting. Returns whether `whileOpen` ran on the open modal dialog.
inline bool withSettingsDialog(AppUnderTest &app,
                               const std::function<void(SettingsDialog &)> &whileOpen)
{
    bool ranOnOpenDialog = false;
    QTimer inModalLoop;
    inModalLoop.setSingleShot(true);
    QObject::connect(&inModalLoop, &QTimer::timeout, app.settingsDialog(), [&] {
        ranOnOpenDialog = QApplication::activeModalWidget() == app.settingsDialog();
        whileOpen(*app.settingsDialog());
        if (app.settingsDialog()->isVisible())
            app.settingsDialog()->reject();
    });
    inModalLoop.start(0);
    app.mainWindow->settingsAction->trigger();
    return ranOnOpenDialog;
}

// A click with the mouse, on the left end of the button where every kind has its face or box.
inline void clickOn(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// What the dialog's controls show, in one line: the path, the checked buttons and boxes in
// design order, and the rate box with "(disabled)" when it is.
inline QString dialogState(const SettingsDialog &dialog)
{
    QStringList parts{QStringLiteral("virtualDubPathEdit=") + dialog.virtualDubPathEdit->text()};
    for (const QAbstractButton *button : std::initializer_list<const QAbstractButton *>{
             dialog.aviSynthYesButton, dialog.aviSynthNoButton, dialog.autoStartCheck,
             dialog.noRateButton, dialog.palButton, dialog.ntscButton, dialog.otherRateButton,
             dialog.onlyCreateScriptCheck, dialog.keepScriptCheck, dialog.driveCButton,
             dialog.sameAsVideoButton}) {
        if (button->isChecked())
            parts << button->objectName();
    }
    parts << QStringLiteral("otherRateEdit=") + dialog.otherRateEdit->text()
                 + (dialog.otherRateEdit->isEnabled() ? QString() : QStringLiteral("(disabled)"));
    return parts.join(u' ');
}

// Every caption that a language sets, keyed "MainWindow.exitAction",
// "SettingsDialog.virtualDubBox", ...
inline QMap<QString, QString> captionsOnScreen(const AppUnderTest &app)
{
    const SettingsDialog &f2 = *app.settingsDialog();
    QMap<QString, QString> captions;
    for (const QObject *control : captionedControls(app)) {
        const QString window =
            control == &f2 || f2.isAncestorOf(qobject_cast<const QWidget *>(control))
                ? QStringLiteral("SettingsDialog.")
                : QStringLiteral("MainWindow.");
        captions.insert(window + control->objectName(), captionOf(control));
    }
    return captions;
}

// The captions that a table gives for a language, keyed as captionsOnScreen() keys them; the
// table's accessible texts are no captions.
inline QMap<QString, QString> captionsOfTable(const QList<CaptionRow> &rows, const QString &code)
{
    QMap<QString, QString> captions;
    for (const CaptionRow &row : rows) {
        if (row.kind != CaptionRow::Caption)
            continue;
        const QString window = row.window == CaptionRow::MainWindow
                                   ? QStringLiteral("MainWindow.")
                                   : QStringLiteral("SettingsDialog.");
        captions.insert(window + QLatin1String(row.control), row.text(code));
    }
    return captions;
}

// Nothing can be written at the settings path while this lives, even as root. On POSIX the start
// directory is moved away, and back when this goes, with whatever it held. Windows cannot move the
// current directory; there the file is held open the way an editor holds it, which lets nobody
// replace it.
class SettingsFileBlocked
{
public:
    explicit SettingsFileBlocked(const QString &startDir)
        : m_startDir(startDir), m_away(startDir + QStringLiteral(".away"))
    {
        if (onWindows()) {
            m_holder.setFileName(QDir(startDir).filePath(SettingsFile::FileName));
            QVERIFY(m_holder.open(QIODevice::ReadOnly));
        } else {
            QVERIFY(QDir().rename(m_startDir, m_away));
        }
    }
    ~SettingsFileBlocked()
    {
        if (!onWindows())
            QDir().rename(m_away, m_startDir);
    }

    SettingsFileBlocked(const SettingsFileBlocked &) = delete;
    SettingsFileBlocked &operator=(const SettingsFileBlocked &) = delete;

private:
    QString m_startDir;
    QString m_away;
    QFile m_holder;
};

// A settings file with the fixed header lines and these values; a setting left out is empty.
inline QByteArray settingsWithValues(const SettingsValues &values)
{
    return settingsBytes(fileLinesWithValues(values));
}

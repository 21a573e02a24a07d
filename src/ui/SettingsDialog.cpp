#include "ui/SettingsDialog.h"

#include "core/SettingsFile.h"
#include "core/SettingsState.h"
#include "platform/Platform.h"
#include "ui/Fonts.h"
#include "ui/FrameRateChoice.h"
#include "ui/KeyboardAccess.h"
#include "ui/RadioGroups.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>

#include <limits>

namespace {

const QString &tokenFor(bool checked, const QString &whenChecked, const QString &otherwise)
{
    return checked ? whenChecked : otherwise;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget *mainWindow, const SettingsState &state)
    : QDialog(mainWindow), m_state(state)
{
    setupUi(this);
    // A tool window of fixed size with a caption bar and no close box: the two push buttons
    // close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(tahoma(11));
    for (QWidget *small : std::initializer_list<QWidget *>{
             virtualDubPathEdit, noRateButton, palButton, otherRateEdit, ntscButton,
             otherRateButton, driveCButton, sameAsVideoButton, aviSynthYesButton, aviSynthNoButton})
        small->setFont(tahoma(9));
    browseButton->setFont(tahoma(9, true));
    // The boxes show stored values, which may be of any length; an apply writes back what they
    // hold, so they must not cut a value at Qt's default limit of 32,767 characters.
    for (QLineEdit *value : {virtualDubPathEdit, otherRateEdit})
        value->setMaxLength(std::numeric_limits<int>::max());
    setFixedSize(377, 296);
    keepCentred(this, mainWindow);

    m_frameRates = new FrameRateChoice(noRateButton, palButton, ntscButton, otherRateButton,
                                       otherRateEdit, this);
    connect(m_frameRates, &FrameRateChoice::selectionChanged, m_frameRates,
            &FrameRateChoice::syncRateEdit);
    keepCheckedRadioButtonsAsTabStops(this);
    connect(applyButton, &QPushButton::clicked, this, &SettingsDialog::apply);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browseButton, &QToolButton::clicked, this, &SettingsDialog::browseForVirtualDub);
    // The browse button takes no focus; a key of its own stands in for it.
    addButtonKeys(browseButton, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    nameGroupsByTheirCaptions(this);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each opening loads the controls afresh. Focus coming back from a message box or the browse
    // dialog shows nothing, and a window restored by the desktop is no opening either.
    if (!event->spontaneous())
        loadSettings();
}

void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    // Neither push button is the dialog's cancel button, so Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Nor is either the default button: Enter presses a push button that has the focus, and
    // does nothing anywhere else. (Qt's auto-default buttons would make the first of them the
    // dialog's default button, pressed by Enter in the path box too.)
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SettingsDialog::loadSettings()
{
    using namespace SettingsToken;
    const SettingsList &settings = m_state.settings;
    const auto holds = [&settings](Setting setting, const QString &token) {
        return settings.holds(setting, token);
    };

    virtualDubPathEdit->setText(settings.value(Setting::VirtualDubPath));
    otherRateEdit->setText(settings.value(Setting::FrameRate));

    // A value that is neither token leaves its controls as they are.
    if (holds(Setting::AviSynthCheck, True))
        aviSynthYesButton->setChecked(true);
    if (holds(Setting::AviSynthCheck, False))
        aviSynthNoButton->setChecked(true);

    if (holds(Setting::AutoStart, False))
        autoStartCheck->setChecked(false);
    if (holds(Setting::AutoStart, True))
        autoStartCheck->setChecked(true);

    m_frameRates->selectStored(settings.value(Setting::FrameRate));

    // The two check boxes below are worded in reverse: ticked means "false".
    if (holds(Setting::ScriptForward, False))
        onlyCreateScriptCheck->setChecked(true);
    if (holds(Setting::ScriptForward, True))
        onlyCreateScriptCheck->setChecked(false);

    if (holds(Setting::ScriptDelete, False))
        keepScriptCheck->setChecked(true);
    if (holds(Setting::ScriptDelete, True))
        keepScriptCheck->setChecked(false);

    if (holds(Setting::ScriptTarget, SameAsVideo))
        sameAsVideoButton->setChecked(true);
    if (holds(Setting::ScriptTarget, DriveC))
        driveCButton->setChecked(true);
}

SettingsValues SettingsDialog::settingsValues() const
{
    using namespace SettingsToken;
    QString target;
    if (driveCButton->isChecked())
        target = DriveC;
    if (sameAsVideoButton->isChecked())
        target = SameAsVideo;
    return {
        {Setting::VirtualDubPath, virtualDubPathEdit->text()},
        {Setting::AviSynthCheck, tokenFor(aviSynthYesButton->isChecked(), True, False)},
        {Setting::AutoStart, tokenFor(autoStartCheck->isChecked(), True, False)},
        {Setting::FrameRate, otherRateEdit->text()},
        {Setting::ScriptForward, tokenFor(onlyCreateScriptCheck->isChecked(), False, True)},
        {Setting::ScriptDelete, tokenFor(keepScriptCheck->isChecked(), False, True)},
        {Setting::Language, m_state.languageCode},
        {Setting::ScriptTarget, target},
    };
}

void SettingsDialog::apply()
{
    const QString error =
        SettingsFile::save(m_state.filePath, SettingsFile::completeLines(settingsValues()));
    if (!error.isEmpty()) {
        // The dialog stays open with the user's edits; the settings list is untouched.
        platform().errorBox(isVisible() ? this : parentWidget(), error);
        return;
    }
    emit settingsSaved();
    accept();
}

void SettingsDialog::browseForVirtualDub()
{
    if (const std::optional<QString> chosen = platform().openFile(this, VirtualDubFilter))
        virtualDubPathEdit->setText(*chosen);
}

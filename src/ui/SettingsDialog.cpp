#include "ui/SettingsDialog.h"

#include "platform/Platform.h"
#include "settings/ProgramSettings.h"
#include "ui/Fonts.h"
#include "ui/FrameRateChoice.h"
#include "ui/KeyboardAccess.h"
#include "ui/RadioGroups.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>
#include <limits>

SettingsDialog::SettingsDialog(QWidget *mainWindow, ProgramSettings &settings)
    : QDialog(mainWindow), m_settings(settings)
{
    setupUi(this);
    m_choiceControls = {{
        {Setting::AviSynthCheck, aviSynthYesButton, aviSynthNoButton},
        {Setting::AutoStart, autoStartCheck, nullptr},
        {Setting::ScriptForward, onlyCreateScriptCheck, nullptr},
        {Setting::ScriptDelete, keepScriptCheck, nullptr},
        {Setting::ScriptTarget, sameAsVideoButton, driveCButton},
    }};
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
    // Each opening shows the settings afresh. Focus coming back from a message box or the browse
    // dialog shows nothing, and a window restored by the desktop is no opening either.
    if (!event->spontaneous())
        showSettings();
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

const SettingsDialog::ChoiceControls &SettingsDialog::controlsFor(Setting setting) const
{
    return *std::find_if(
        m_choiceControls.cbegin(), m_choiceControls.cend(),
        [setting](const ChoiceControls &controls) { return controls.setting == setting; });
}

void SettingsDialog::showSettings()
{
    const SettingsValues shown = m_settings.shownValues();
    virtualDubPathEdit->setText(shown.value(Setting::VirtualDubPath));
    otherRateEdit->setText(shown.value(Setting::FrameRate));
    m_frameRates->selectStored(shown.value(Setting::FrameRate));
    for (const TokenChoice &choice : tokenChoices()) {
        const ChoiceControls &controls = controlsFor(choice.setting);
        const bool on = shown.value(choice.setting) == choice.on;
        controls.on->setChecked(on);
        if (controls.off)
            controls.off->setChecked(!on);
    }
}

SettingsValues SettingsDialog::settingsValues() const
{
    SettingsValues values = {
        {Setting::VirtualDubPath, virtualDubPathEdit->text()},
        {Setting::FrameRate, otherRateEdit->text()},
    };
    for (const TokenChoice &choice : tokenChoices())
        values.insert(choice.setting,
                      controlsFor(choice.setting).on->isChecked() ? choice.on : choice.off);
    return values;
}

void SettingsDialog::apply()
{
    if (const std::optional<SettingsNotice> failed = m_settings.save(settingsValues())) {
        // The dialog stays open with the user's edits; the settings list is untouched.
        platform().errorBox(isVisible() ? this : parentWidget(), failed->error);
        return;
    }
    accept();
}

void SettingsDialog::browseForVirtualDub()
{
    if (const std::optional<QString> chosen = platform().openFile(this, VirtualDubFilter))
        virtualDubPathEdit->setText(*chosen);
}

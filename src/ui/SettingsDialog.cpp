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

#include <limits>

namespace {

template <typename Control>
Control *controlNamed(const QWidget *dialog, const char *name)
{
    return name ? dialog->findChild<Control *>(QLatin1String(name)) : nullptr;
}

} // namespace

// The controls the settings table names for `row`. A name the window lacks leaves its control
// empty, which a test of the table finds.
SettingsDialog::SettingControls SettingsDialog::controlsNamedIn(const QWidget *dialog,
                                                                const SettingRow &row)
{
    if (row.kind == SettingKind::TokenPair)
        return {nullptr, controlNamed<QAbstractButton>(dialog, row.control),
                controlNamed<QAbstractButton>(dialog, row.offControl)};
    return {controlNamed<QLineEdit>(dialog, row.control), nullptr, nullptr};
}

SettingsDialog::SettingsDialog(QWidget *mainWindow, ProgramSettings &settings)
    : QDialog(mainWindow), m_settings(settings)
{
    setupUi(this);
    for (const SettingRow &row : SettingsTable)
        m_controls.at(std::size_t(row.setting)) = controlsNamedIn(this, row);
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

void SettingsDialog::showSettings()
{
    const SettingsValues shown = m_settings.shownValues();
    for (const SettingRow &row : SettingsTable) {
        const SettingControls &controls = m_controls.at(std::size_t(row.setting));
        const QString value = shown.value(row.setting);
        switch (row.kind) {
        case SettingKind::Rate:
            controls.text->setText(value);
            m_frameRates->selectStored(value);
            break;
        case SettingKind::Path:
            controls.text->setText(value);
            break;
        case SettingKind::TokenPair: {
            const bool on = value == QLatin1String(row.on);
            controls.on->setChecked(on);
            if (controls.off)
                controls.off->setChecked(!on);
            break;
        }
        case SettingKind::Language:
            break;
        }
    }
}

SettingsValues SettingsDialog::settingsValues() const
{
    SettingsValues values;
    for (const SettingRow &row : SettingsTable) {
        const SettingControls &controls = m_controls.at(std::size_t(row.setting));
        switch (row.kind) {
        case SettingKind::Path:
        case SettingKind::Rate:
            values.insert(row.setting, controls.text->text());
            break;
        case SettingKind::TokenPair:
            values.insert(row.setting, QLatin1String(controls.on->isChecked() ? row.on : row.off));
            break;
        case SettingKind::Language:
            break;
        }
    }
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

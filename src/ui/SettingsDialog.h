#pragma once

#include "core/SettingsList.h"
#include "ui_SettingsDialog.h"

#include <QDialog>

class FrameRateChoice;
struct SettingsState;

// The settings dialog: shows seven of the eight settings, writes the whole settings file on
// apply and tells the main window, which keeps the settings, that they were saved.
class SettingsDialog : public QDialog, public Ui::SettingsDialog
{
    Q_OBJECT

public:
    // The dialog is a child of `mainWindow`, and centred on it; `state` holds the settings as
    // last loaded, the language in use and the settings file's path.
    SettingsDialog(QWidget *mainWindow, const SettingsState &state);

    // The filter of the browse dialog for the VirtualDub program.
    static inline const QString VirtualDubFilter =
        QStringLiteral("VirtualDub|virtualdub.exe|Andere|*.exe");

    // The eight settings as the controls and the language in use hold them.
    SettingsValues settingsValues() const;

public slots:
    // Loads the controls from the settings as last loaded. Runs each time the dialog opens.
    void loadSettings();
    // Writes the settings file from the controls, says so, closes.
    void apply();
    // Lets the user browse for the VirtualDub program.
    void browseForVirtualDub();

signals:
    // The settings file was written: the settings are to be loaded again.
    void settingsSaved();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const SettingsState &m_state;
    FrameRateChoice *m_frameRates = nullptr;
};

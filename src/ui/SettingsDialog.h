#pragma once

#include "core/SettingsList.h"
#include "ui_SettingsDialog.h"

#include <QDialog>

#include <array>

class FrameRateChoice;
class ProgramSettings;

// The settings dialog: shows seven of the eight settings and hands the edited values to the
// program's settings on apply.
class SettingsDialog : public QDialog, public Ui::SettingsDialog
{
    Q_OBJECT

public:
    // The dialog is a child of `mainWindow`, and centred on it; it shows and saves `settings`.
    SettingsDialog(QWidget *mainWindow, ProgramSettings &settings);

    // The filter of the browse dialog for the VirtualDub program.
    static inline const QString VirtualDubFilter =
        QStringLiteral("VirtualDub|virtualdub.exe|Andere|*.exe");

    // The seven settings as the controls hold them.
    SettingsValues settingsValues() const;

public slots:
    // Shows the settings as last loaded in the controls. Runs each time the dialog opens.
    void showSettings();
    // Saves the settings from the controls and closes; on failure says why and stays open.
    void apply();
    // Lets the user browse for the VirtualDub program.
    void browseForVirtualDub();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls of a setting shown as a choice of two tokens: the one that stands for its
    // "on" token, and the other radio button of the pair (none for a check box).
    struct ChoiceControls
    {
        Setting setting;
        QAbstractButton *on;
        QAbstractButton *off;
    };
    const ChoiceControls &controlsFor(Setting setting) const;

    ProgramSettings &m_settings;
    FrameRateChoice *m_frameRates = nullptr;
    std::array<ChoiceControls, 5> m_choiceControls;
};

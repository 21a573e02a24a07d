#pragma once

#include "core/CaptionTable.h"
#include "core/SettingsList.h"
#include "ui_SettingsDialog.h"

#include <QDialog>

#include <array>

class FrameRateChoice;
class QLineEdit;
class ProgramSettings;

// The settings dialog: shows every setting of the settings table that has a control (all but the
// language) on the control the table names, and hands the edited values to the program's
// settings on apply.
class SettingsDialog : public QDialog, public Ui::SettingsDialog
{
    Q_OBJECT

public:
    // The dialog is a child of `mainWindow`, and centred on it; it shows and saves `settings`.
    SettingsDialog(QWidget *mainWindow, ProgramSettings &settings);

    // The filter of the browse dialog for the VirtualDub program.
    static inline const QString &VirtualDubFilter =
        fileDialogFilter(FileDialogFilter::VirtualDub).in(0);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    // Shows the settings as last loaded in the controls. Runs each time the dialog opens.
    void showSettings();
    // Saves the settings from the controls and closes; on failure says why and stays open.
    void apply();
    // Lets the user browse for the VirtualDub program.
    void browseForVirtualDub();

private:
    // The settings as the controls hold them.
    SettingsValues settingsValues() const;

    // A setting's controls, as the settings table names them: the text box of a path or rate,
    // the button of a token pair that stands for its "on" token and the pair's other radio
    // button (none for a check box). None for the language, which has no control.
    struct SettingControls
    {
        QLineEdit *text = nullptr;
        QAbstractButton *on = nullptr;
        QAbstractButton *off = nullptr;
    };
    static SettingControls controlsNamedIn(const QWidget *dialog, const SettingRow &row);

    ProgramSettings &m_settings;
    FrameRateChoice *m_frameRates = nullptr;
    std::array<SettingControls, SettingsCount> m_controls;
};

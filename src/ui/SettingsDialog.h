#pragma once

#include "ui_SettingsDialog.h"

#include <QDialog>
#include <QStringList>

class FrameRateChoice;
class SettingsHost;

// The settings dialog: shows seven of the eight settings, writes the whole settings file on
// apply and lets its host, the main window, reload it.
class TForm2 : public QDialog, public Ui::TForm2
{
    Q_OBJECT

public:
    // The dialog is a child of `mainWindow`, and centred on it; `host` keeps the settings.
    TForm2(QWidget *mainWindow, SettingsHost &host);

    // The filter of the browse dialog for the VirtualDub program.
    const QString OpenDialog1Filter = QStringLiteral("VirtualDub|virtualdub.exe|Andere|*.exe");

    // The eight values of the settings file as the controls and the language code hold them, in
    // file order (value line 1, 3, ... 15).
    QStringList settingsValues() const;

public slots:
    // Loads the controls from the host's settings list. Runs each time the dialog opens.
    void FormActivate();
    // Writes the settings file from the controls, runs the host's refresh, closes.
    void Button1Click();
    // Closes without writing.
    void Button2Click();
    // Lets the user browse for the VirtualDub program.
    void SpeedButton1Click();
    // The frame-rate choice handler.
    void RadioButton3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    SettingsHost &m_host;
    FrameRateChoice *m_frameRates = nullptr;
};

#pragma once

#include "ui_Unit2.h"

#include <QDialog>

class FrameRateChoice;
class TForm1;

// The settings dialog: shows seven of the eight settings, writes the whole settings file on
// apply and lets the main window reload it.
class TForm2 : public QDialog, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(TForm1 *mainWindow);

    TForm1 *Form1;

public slots:
    // Loads the controls from the main window's settings list.
    void FormActivate();
    // Writes the settings file from the controls, runs the main window's refresh, closes.
    void Button1Click();
    // Closes without writing.
    void Button2Click();
    // Lets the user browse for the VirtualDub program.
    void SpeedButton1Click();
    // The frame-rate choice handler.
    void RadioButton3Click();

private:
    FrameRateChoice *m_frameRates = nullptr;
};

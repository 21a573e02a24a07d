// The main window's video and frame-rate choice, the hand-off and the exit.
#include "app/Unit1.h"

#include "app/FrameRateChoice.h"

#include <QApplication>

void TForm1::SpeedButton1Click()
{
    // Filled in with the video choice.
}

void TForm1::RadioButton1Click()
{
    m_frameRates->syncRateEdit();
}

void TForm1::Edit1Change()
{
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::WindowText));
    Edit1->setPalette(palette);
}

void TForm1::SpeedButton2Click()
{
    // Filled in with the hand-off.
}

void TForm1::Beenden1Click()
{
    close();
}

void TForm1::FormClose()
{
    // Filled in with the script clean-up.
}

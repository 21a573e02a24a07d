/*
 * Builds the dialog from its form, sets its fonts and fixed size, and routes button clicks and
 * frame-rate selections to the slots.
 */
#include "settings/Unit2.h"

#include "app/Fonts.h"
#include "app/FrameRateChoice.h"
#include "app/Unit1.h"

TForm2::TForm2(TForm1 *mainWindow) : QDialog(mainWindow), Form1(mainWindow)
{
    setupUi(this);
    setObjectName(QStringLiteral("Form2"));
    setFont(tahoma(11));
    for (QWidget *small : std::initializer_list<QWidget *>{
             Edit1, RadioButton3, RadioButton4, Edit2, RadioButton5, RadioButton6, RadioButton7,
             RadioButton9, RadioButton1, RadioButton2})
        small->setFont(tahoma(9));
    SpeedButton1->setFont(tahoma(9, true));
    setFixedSize(377, 296);

    // Comes after setupUi, as the constructor connects to the four radio buttons and puts an event
    // filter on Edit2 at once. The dialog, as parent, deletes it.
    m_frameRates = new FrameRateChoice(RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                                       Edit2, this);
    connect(m_frameRates, &FrameRateChoice::selectionChanged, this, &TForm2::RadioButton3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
}

void TForm2::FormActivate()
{
    // Filled in with the settings dialog.
}

void TForm2::Button1Click()
{
    // Filled in with the settings dialog.
}

void TForm2::Button2Click()
{
    close();
}

void TForm2::SpeedButton1Click()
{
    // Filled in with the settings dialog.
}

void TForm2::RadioButton3Click()
{
    // FrameRateChoice has already run this for the same signal, its own connection being older;
    // repeating it gives the same text and enabled state.
    m_frameRates->syncRateEdit();
}

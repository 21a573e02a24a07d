#pragma once

#include "core/Script.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QRadioButton;

// Whether a typed character may go into the free-rate box: backspace, the full stop and the
// digits. Everything else, control characters included, is swallowed.
bool isFreeRateCharacter(QChar typed);

// The frame-rate choice: four radio buttons (no rate, PAL, NTSC, free) and the free-rate box.
// The main window and the settings dialog each have one.
class FrameRateChoice : public QObject
{
    Q_OBJECT

public:
    FrameRateChoice(QRadioButton *noRate, QRadioButton *pal, QRadioButton *ntsc,
                    QRadioButton *freeRate, QLineEdit *rateEdit, QObject *parent = nullptr);

    // Brings the box in line with the selected button: a fixed rate puts its token in the
    // disabled box; the free choice enables the box and keeps its text.
    void syncRateEdit();

    // Selects the choice for a stored frame-rate token; any other text becomes the free rate.
    void selectStored(const QString &token);

    // The rate of the checked button; None while no button is checked.
    FrameRate checkedRate() const;

signals:
    // A button became selected, by the user or by the program.
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *m_noRate;
    QRadioButton *m_pal;
    QRadioButton *m_ntsc;
    QRadioButton *m_free;
    QLineEdit *m_edit;
};

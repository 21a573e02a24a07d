#pragma once

#include "core/Script.h"

#include <QObject>
#include <QString>

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QRadioButton;

// Whether a typed character may go into the other-rate box: backspace, the full stop and the
// digits. Everything else, control characters included, is swallowed.
bool isOtherRateCharacter(QChar typed);

// Text that arrives in the other-rate box in one piece (from an input method, or dropped) with
// every character the key filter would swallow taken out.
QString otherRateCharacters(const QString &text);

// The frame-rate choice: four radio buttons (no rate, PAL, NTSC, other rate) and the other-rate
// box, which follows the selection. The main window and the settings dialog each have one.
class FrameRateChoice : public QObject
{
    Q_OBJECT

public:
    FrameRateChoice(QRadioButton *noRate, QRadioButton *pal, QRadioButton *ntsc,
                    QRadioButton *otherRate, QLineEdit *rateEdit, QObject *parent = nullptr);

    // Brings the box in line with the selected button: a fixed rate puts its token in the
    // disabled box; the other choice enables the box and keeps its text.
    void syncRateEdit();

    // Selects the choice for a stored frame-rate token; any other text becomes the other rate.
    void selectStored(const QString &token);

    // The rate of the checked button; Unchosen while no button is checked.
    FrameRate checkedRate() const;

signals:
    // A button became selected, by the user or by the program.
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterKey(const QKeyEvent *key) const;
    bool filterInputMethod(const QInputMethodEvent *input);
    bool filterDrop(QDropEvent *drop);

private:
    QRadioButton *m_noRate;
    QRadioButton *m_pal;
    QRadioButton *m_ntsc;
    QRadioButton *m_otherRate;
    QLineEdit *m_edit;
};

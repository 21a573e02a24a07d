#include "ui/FrameRateChoice.h"

#include "core/SettingsList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

bool isFreeRateCharacter(QChar typed)
{
    return typed == QChar(8) || typed == u'.' || (typed >= u'0' && typed <= u'9');
}

FrameRateChoice::FrameRateChoice(QRadioButton *noRate, QRadioButton *pal, QRadioButton *ntsc,
                                 QRadioButton *freeRate, QLineEdit *rateEdit, QObject *parent)
    : QObject(parent), m_noRate(noRate), m_pal(pal), m_ntsc(ntsc), m_free(freeRate),
      m_edit(rateEdit)
{
    for (QRadioButton *button : {m_noRate, m_pal, m_ntsc, m_free}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                emit selectionChanged();
        });
    }
    m_edit->installEventFilter(this);
}

void FrameRateChoice::syncRateEdit()
{
    if (m_noRate->isChecked()) {
        m_edit->setText(SettingsToken::NoFrameRate);
        m_edit->setEnabled(false);
    }
    if (m_pal->isChecked()) {
        m_edit->setText(SettingsToken::Pal);
        m_edit->setEnabled(false);
    }
    if (m_ntsc->isChecked()) {
        m_edit->setText(SettingsToken::Ntsc);
        m_edit->setEnabled(false);
    }
    if (m_free->isChecked())
        m_edit->setEnabled(true);
}

void FrameRateChoice::selectStored(const QString &token)
{
    m_edit->setText(token);
    m_free->setChecked(true);
    m_edit->setEnabled(true);
    if (token == SettingsToken::Pal)
        m_pal->setChecked(true);
    else if (token == SettingsToken::Ntsc)
        m_ntsc->setChecked(true);
    else if (token == SettingsToken::NoFrameRate)
        m_noRate->setChecked(true);
    else
        return;
    m_edit->setEnabled(false);
    m_edit->setText(token);
}

FrameRate FrameRateChoice::checkedRate() const
{
    if (m_noRate->isChecked())
        return FrameRate::NoRate;
    if (m_pal->isChecked())
        return FrameRate::Pal;
    if (m_ntsc->isChecked())
        return FrameRate::Ntsc;
    if (m_free->isChecked())
        return FrameRate::Free;
    return FrameRate::None;
}

bool FrameRateChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The clipboard shortcuts type control characters, which the filter swallows like any
        // other; keys that type no character (arrows, Home, End, Delete) keep their role, and so
        // do Tab and Shift+Tab, which move on to the next control before they could type.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
            || key->matches(QKeySequence::Paste))
            return true;
        const bool movesFocus = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool typesCharacter =
            !key->text().isEmpty() && key->key() != Qt::Key_Delete && !movesFocus;
        if (typesCharacter && !isFreeRateCharacter(key->text().front()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

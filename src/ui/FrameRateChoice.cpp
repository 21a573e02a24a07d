#include "ui/FrameRateChoice.h"

#include "core/SettingsList.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>

bool isOtherRateCharacter(QChar typed)
{
    return typed == QChar(8) || typed == u'.' || (typed >= u'0' && typed <= u'9');
}

QString otherRateCharacters(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        // A backspace passes the key filter as a key, not as a character of the text.
        if (isOtherRateCharacter(c) && c != QChar(8))
            kept += c;
    }
    return kept;
}

FrameRateChoice::FrameRateChoice(QRadioButton *noRate, QRadioButton *pal, QRadioButton *ntsc,
                                 QRadioButton *otherRate, QLineEdit *rateEdit, QObject *parent)
    : QObject(parent), m_noRate(noRate), m_pal(pal), m_ntsc(ntsc), m_otherRate(otherRate),
      m_edit(rateEdit)
{
    for (QRadioButton *button : {m_noRate, m_pal, m_ntsc, m_otherRate}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                emit selectionChanged();
        });
    }
    // The box follows every selection, the user's or the program's.
    connect(this, &FrameRateChoice::selectionChanged, this, &FrameRateChoice::syncRateEdit);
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
    if (m_otherRate->isChecked())
        m_edit->setEnabled(true);
}

void FrameRateChoice::selectStored(const QString &token)
{
    m_edit->setText(token);
    m_otherRate->setChecked(true);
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
    if (m_otherRate->isChecked())
        return FrameRate::Other;
    return FrameRate::Unchosen;
}

bool FrameRateChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return filterKey(static_cast<const QKeyEvent *>(event));
        case QEvent::InputMethod:
            return filterInputMethod(static_cast<const QInputMethodEvent *>(event));
        case QEvent::Drop:
            return filterDrop(static_cast<QDropEvent *>(event));
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool FrameRateChoice::filterKey(const QKeyEvent *key) const
{
    // The clipboard shortcuts type control characters, which the filter swallows like any
    // other; keys that type no character (arrows, Home, End, Delete) keep their role, and so
    // do Tab and Shift+Tab, which move on to the next control before they could type.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
        || key->matches(QKeySequence::Paste))
        return true;
    const bool movesFocus = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool typesCharacter =
        !key->text().isEmpty() && key->key() != Qt::Key_Delete && !movesFocus;
    return typesCharacter && !isOtherRateCharacter(key->text().front());
}

bool FrameRateChoice::filterInputMethod(const QInputMethodEvent *input)
{
    // An input method commits its text in one piece; each character of it passes or is
    // swallowed as if typed. What it shows while composing is not the box's text yet.
    const QString kept = otherRateCharacters(input->commitString());
    if (kept == input->commitString())
        return false;
    QInputMethodEvent filtered(input->preeditString(), input->attributes());
    filtered.setCommitString(kept, input->replacementStart(), input->replacementLength());
    QCoreApplication::sendEvent(m_edit, &filtered);
    return true;
}

bool FrameRateChoice::filterDrop(QDropEvent *drop)
{
    if (!drop->mimeData()->hasText())
        return false;
    const QString text = drop->mimeData()->text();
    const QString kept = otherRateCharacters(text);
    if (kept == text)
        return false;
    if (kept.isEmpty()) {
        drop->ignore();
        return true;
    }
    // The box takes the dropped text whole; it gets the characters that pass instead.
    QMimeData keptData;
    keptData.setText(kept);
    QDropEvent filtered(drop->position(), drop->possibleActions(), &keptData, drop->buttons(),
                        drop->modifiers());
    filtered.setDropAction(drop->dropAction());
    QCoreApplication::sendEvent(m_edit, &filtered);
    drop->setDropAction(filtered.dropAction());
    drop->setAccepted(filtered.isAccepted());
    return true;
}

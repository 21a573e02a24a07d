#include "ui/WindowTexts.h"

#include "platform/QtTexts.h"
#include "ui/KeyboardAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>

namespace {

// True when `object` lies in `window` itself and not in a dialog below it: the settings dialog
// is a child of the main window and has controls of the same names.
bool belongsToWindow(const QObject *object, const QWidget *window)
{
    for (const QObject *parent = object->parent(); parent && parent != window;
         parent = parent->parent()) {
        if (qobject_cast<const QDialog *>(parent))
            return false;
    }
    return true;
}

// The control a row names: the window itself for the window's own name.
QObject *rowTarget(QWidget *window, const char *name)
{
    const QString objectName = QLatin1String(name);
    if (window->objectName() == objectName)
        return window;
    const QList<QObject *> candidates = window->findChildren<QObject *>(objectName);
    for (QObject *candidate : candidates) {
        if (belongsToWindow(candidate, window))
            return candidate;
    }
    return nullptr;
}

// The controls of `window` (itself included) by object name, the first of each name in the order
// rowTarget() looks at them.
QHash<QByteArray, QPointer<QObject>> namedControls(QWidget *window)
{
    QHash<QByteArray, QPointer<QObject>> controls;
    controls.insert(window->objectName().toUtf8(), window);
    for (QObject *candidate : window->findChildren<QObject *>()) {
        const QString name = candidate->objectName();
        if (name.isEmpty() || !belongsToWindow(candidate, window))
            continue;
        const QByteArray key = name.toUtf8();
        if (!controls.contains(key))
            controls.insert(key, candidate);
    }
    return controls;
}

} // namespace

void setCaption(QObject *control, const QString &text)
{
    // Screen readers hear of every new name at once: a running one answers from what it was
    // told last. Qt tells them of a button's new text itself; a new accessible name is told too.
    auto *action = qobject_cast<QAction *>(control);
    if (auto *menu = qobject_cast<QMenu *>(control))
        action = menu->menuAction();
    if (action) {
        if (action->text() == text)
            return;
        if (text != nameOfCaption(text))
            nameMenuEntryByItsWords(action);
        action->setText(text);
        announceNameChange(action);
    } else if (auto *groupBox = qobject_cast<QGroupBox *>(control)) {
        groupBox->setTitle(text);
        groupBox->setAccessibleName(nameOfCaption(text));
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *widget = qobject_cast<QWidget *>(control); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
        widget->setAccessibleName(nameOfCaption(text));
    }
}

void WindowTexts::addWindow(CaptionRow::Window which, QWidget *window, const QString &languageCode)
{
    m_windows.at(which) = window;
    m_controls.at(which) = namedControls(window);
    for (auto caption = m_captions.cbegin(); caption != m_captions.cend(); ++caption) {
        if (caption.key().first != which)
            continue;
        if (QObject *control = rowControl(which, caption.key().second.constData()))
            setCaption(control, caption.value());
    }
    for (const CaptionRow &row : accessibleTexts(which))
        setRowText(row, row.text(languageCode));
}

void WindowTexts::show(const QList<CaptionRow> &rows, const QString &languageCode)
{
    showQtTextsIn(languageCode);
    for (const CaptionRow &row : rows) {
        const QString &text = row.text(languageCode);
        if (row.kind == CaptionRow::Caption)
            m_captions.insert({row.window, QByteArray(row.control)}, text);
        setRowText(row, text);
    }
}

void WindowTexts::setRowText(const CaptionRow &row, const QString &text) const
{
    QWidget *window = m_windows.at(row.window);
    // A window not yet made gets its texts when it is added.
    if (!window)
        return;
    QObject *control = rowControl(row.window, row.control);
    auto *widget = qobject_cast<QWidget *>(control);
    switch (row.kind) {
    case CaptionRow::Caption:
        if (control)
            setCaption(control, text);
        break;
    case CaptionRow::AccessibleName:
        if (widget)
            widget->setAccessibleName(text);
        break;
    case CaptionRow::AccessibleDescription:
        if (widget)
            widget->setAccessibleDescription(text);
        break;
    case CaptionRow::ToolTip:
        if (widget)
            widget->setToolTip(text);
        break;
    }
}

QObject *WindowTexts::rowControl(CaptionRow::Window which, const char *name) const
{
    const QPointer<QObject> known = m_controls.at(which).value(QByteArray(name));
    return known ? known.data() : rowTarget(m_windows.at(which), name);
}

/*
 * Decides how links, key-operated buttons, padded menu entries and a main window's central widget
 * appear to screen readers. Four factories, registered once, are asked by Qt when an object first
 * needs an accessible interface, and they recognise their objects by a named child action, a
 * property or the parent window. Qt caches what a factory returns, so an object marked after its
 * first query would keep the old interface unless that one is deleted, which the drop functions
 * and nameMenuEntryByItsWords() do. Names of windows and group boxes are plain strings copied from
 * their captions.
 */
#include "ui/ScreenReaderNames.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// Marks a menu entry whose caption is padded on screen, and so is named by its words.
const char *const NamedByWordsProperty = "namedByCaptionWords";

// The key bindings a screen reader reads for an action's keys.
QStringList keyBindings(const QAction *action)
{
    QStringList bindings;
    for (const QKeySequence &key : action->shortcuts())
        bindings << key.toString(QKeySequence::NativeText);
    return bindings;
}

// A link label as screen readers see it: a link named by its text, activated by its action.
class AccessibleLinkLabel : public QAccessibleWidget
{
public:
    AccessibleLinkLabel(QLabel *label, QAction *activation)
        : QAccessibleWidget(label, QAccessible::Link), m_activation(activation)
    {}

    QString text(QAccessible::Text t) const override
    {
        // A name set on the label with setAccessibleName() wins over its text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        // The press action comes first, followed by what the base class offers, such as taking the
        // focus.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            m_activation->trigger();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return keyBindings(m_activation);
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    QAction *m_activation;
};

// A button that takes no focus and is clicked by keys of its window instead: a push button whose
// press action has those keys as its key bindings.
class AccessibleKeyButton : public QAccessibleWidget
{
public:
    AccessibleKeyButton(QAbstractButton *button, QAction *keys)
        : QAccessibleWidget(button, QAccessible::Button), m_keys(keys)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The base class knows nothing of buttons, so the pressed state is added from the button
        // itself.
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // The press goes through the button's own click(); m_keys only supplies the key bindings
        // to read out.
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return keyBindings(m_keys);
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAction *m_keys;
};

// `text` without the ampersands that mark a mnemonic; "&&" stands for one ampersand.
QString withoutMnemonics(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the ampersand and copies the character after it unseen, so "&Save && exit" becomes
        // "Save & exit". An ampersand at the very end has nothing to mark and is kept.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

// The menus and menu bars that show `action`.
QList<QWidget *> menusShowing(const QAction *action)
{
    QList<QWidget *> menus;
    for (QObject *shown : action->associatedObjects()) {
        // An action's associated objects can also be other widgets, such as tool buttons, which
        // are no menus.
        if (qobject_cast<QMenu *>(shown) || qobject_cast<QMenuBar *>(shown))
            menus << static_cast<QWidget *>(shown);
    }
    return menus;
}

// A menu entry as screen readers see it, named by its caption's words: what Qt's own menu entries
// are, whose name is the caption as it stands, padding spaces included.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleMenuEntry(QAction *action, QWidget *owner) : m_action(action), m_owner(owner) {}

    // Both pointers clear themselves when their objects are destroyed, so an entry that outlives
    // its action or menu turns invalid. text(), rect() and state() dereference them unchecked and
    // rely on callers asking here first.
    bool isValid() const override { return m_action && m_owner; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QAccessibleInterface *owner = parent();
        return owner ? owner->window() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface *child(int index) const override
    {
        // The submenu, if there is one, is the entry's single child, at index 0; childCount() and
        // indexOfChild() follow the same rule.
        return index == 0 && m_action->menu()
                   ? QAccessible::queryAccessibleInterface(m_action->menu())
                   : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // The mnemonic marks go first, then the padding: "  &File  " is read as "File".
        if (t == QAccessible::Name)
            return nameOfCaption(withoutMnemonics(m_action->text()));
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    // The name follows from the action's caption, so a request to set it is ignored.
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // actionGeometry() counts from the owner's top-left corner, while screen readers expect
        // screen coordinates. An entry at (10, 0) in a menu bar that starts at (100, 200) on the
        // screen is reported at (110, 200).
        QRect area;
        if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            area = bar->actionGeometry(m_action);
        else if (auto *menu = qobject_cast<QMenu *>(m_owner))
            area = menu->actionGeometry(m_action);
        return area.translated(m_owner->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An entry in a closed menu counts as invisible even when its action is visible.
        state.invisible = !m_owner->isVisible() || !m_action->isVisible();
        if (auto *menu = qobject_cast<QMenu *>(m_owner))
            state.focused = menu->activeAction() == m_action;
        else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            state.focused = bar->activeAction() == m_action;
        state.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        // A separator can't be chosen, so it is reported as disabled whatever its action says.
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        state.hasPopup = m_action->menu() != nullptr;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the action methods below only through this cast; without it the entry would
        // offer no actions.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override
    {
        if (m_action->isSeparator())
            return {};
        // An entry with a submenu offers to show it instead of a press.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &actionName) override
    {
        if (!m_action->isEnabled())
            return;
        if (actionName == pressAction()) {
            m_action->trigger();
        } else if (actionName == showMenuAction()) {
            // Showing works as a toggle: a submenu already open is hidden, otherwise the entry
            // becomes the active one of its menu or menu bar.
            if (m_action->menu() && m_action->menu()->isVisible())
                m_action->menu()->hide();
            else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
                bar->setActiveAction(m_action);
            else if (auto *menu = qobject_cast<QMenu *>(m_owner))
                menu->setActiveAction(m_action);
        }
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // The shortcuts trigger the action, so they belong to the press and not to showing a
        // submenu.
        return actionName == pressAction() ? keyBindings(m_action) : QStringList();
    }

private:
    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};

QAccessibleInterface *menuEntryInterface(const QString &, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    // Null leaves the object to Qt's other factories, so unmarked actions keep Qt's own menu
    // entries.
    if (!action || !action->property(NamedByWordsProperty).toBool())
        return nullptr;
    const QList<QWidget *> menus = menusShowing(action);
    // An action has one cached interface even if several menus show it; the first of them serves
    // as its parent and gives its position.
    return menus.isEmpty() ? nullptr : new AccessibleMenuEntry(action, menus.constFirst());
}

QAccessibleInterface *keyButtonInterface(const QString &, QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button)
        return nullptr;
    // Only a direct child counts, so the keys of a widget nested inside the button aren't taken
    // for its own.
    auto *keys = button->findChild<QAction *>(ButtonKeysName, Qt::FindDirectChildrenOnly);
    return keys ? new AccessibleKeyButton(button, keys) : nullptr;
}

// Drops an interface Qt made for `widget` before it had one of the kind `Wanted`: the next screen
// reader query makes the right one.
template <typename Wanted>
void dropInterfaceMadeBefore(QWidget *widget)
{
    // The query makes an interface if none is cached yet, and one that is already of the wanted
    // kind stays. Call this after the named action has become a child of the widget, or the next
    // query would make the old kind again.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<Wanted *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface *linkLabelInterface(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (!label)
        return nullptr;
    auto *activation = label->findChild<QAction *>(LinkActionName, Qt::FindDirectChildrenOnly);
    return activation ? new AccessibleLinkLabel(label, activation) : nullptr;
}

// A main window's central widget holds its controls: a pane, where Qt would make a plain widget
// a filler that screen readers take for nothing.
QAccessibleInterface *centralWidgetInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *mainWindow = widget ? qobject_cast<QMainWindow *>(widget->parentWidget()) : nullptr;
    // The main window's other children, such as its menu bar, are left to Qt.
    if (!mainWindow || mainWindow->centralWidget() != widget)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Pane);
}

} // namespace

void dropLinkInterfaceMadeBefore(QLabel *label)
{
    // The interface classes are local to this file's unnamed namespace, so callers elsewhere need
    // this function to name the template's argument for them.
    dropInterfaceMadeBefore<AccessibleLinkLabel>(label);
}

void dropKeyButtonInterfaceMadeBefore(QAbstractButton *button)
{
    dropInterfaceMadeBefore<AccessibleKeyButton>(button);
}

void installAccessibleInterfaces()
{
    // A static local is initialised once, so repeated calls, such as those from
    // nameMenuEntryByItsWords(), don't register the factories again.
    static const bool installed = [] {
        QAccessible::installFactory(linkLabelInterface);
        QAccessible::installFactory(keyButtonInterface);
        QAccessible::installFactory(centralWidgetInterface);
        QAccessible::installFactory(menuEntryInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameMenuEntryByItsWords(QAction *action)
{
    installAccessibleInterfaces();
    if (action->property(NamedByWordsProperty).toBool())
        return;
    // The mark must be set before the query below, because menuEntryInterface() looks for it. An
    // entry first made by that query is then of the right kind and is kept.
    action->setProperty(NamedByWordsProperty, true);
    // An entry that a screen reader has asked for already has Qt's interface; the next query
    // makes this one. Without a screen reader none has been asked for.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(action);
    if (made && !dynamic_cast<AccessibleMenuEntry *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announceNameChange(const QAction *action)
{
    // Without a screen reader there is no one to tell, and no interface need be made.
    if (!QAccessible::isActive())
        return;
    for (QWidget *shown : menusShowing(action)) {
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(shown);
        // The loop condition also covers a menu without an interface, which is skipped.
        for (int i = 0; menu && i < menu->childCount(); ++i) {
            QAccessibleInterface *entry = menu->child(i);
            // Entries are matched by their action, since their positions and names may have
            // changed.
            if (entry && entry->object() == action) {
                QAccessibleEvent nameChanged(entry, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&nameChanged);
            }
        }
    }
}

QString nameOfCaption(const QString &caption)
{
    // Only the ends are trimmed; spaces between words stay.
    return caption.trimmed();
}

void nameGroupsByTheirCaptions(QWidget *window)
{
    // A title without padding is left to Qt, which names the window by it. The names set here are
    // copies, so a later change of title or caption needs another call.
    if (window->windowTitle() != nameOfCaption(window->windowTitle()))
        window->setAccessibleName(nameOfCaption(window->windowTitle()));
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        // A box without a caption keeps whatever accessible name it was given elsewhere.
        if (!box->title().isEmpty())
            box->setAccessibleName(nameOfCaption(box->title()));
    }
}

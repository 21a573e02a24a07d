#include "ui/KeyboardAccess.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMainWindow>

namespace {

const QString LinkActionName = QStringLiteral("linkActivation");

// A link label as screen readers see it: a link named by its text, activated by its action.
class AccessibleLinkLabel : public QAccessibleWidget
{
public:
    AccessibleLinkLabel(QLabel *label, QAction *activation)
        : QAccessibleWidget(label, QAccessible::Link), m_activation(activation)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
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
            return {m_activation->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    QAction *m_activation;
};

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
    if (!mainWindow || mainWindow->centralWidget() != widget)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Pane);
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(linkLabelInterface);
        QAccessible::installFactory(centralWidgetInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QAction *addWindowKey(QWidget *window, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

QAction *makeLinkLabel(QLabel *label, const QKeySequence &key)
{
    installAccessibleInterfaces();
    // The action lives in the label, where the screen reader interface finds it, and works in
    // the label's window.
    auto *activation = new QAction(label);
    activation->setObjectName(LinkActionName);
    activation->setShortcut(key);
    activation->setShortcutContext(Qt::WindowShortcut);
    label->window()->addAction(activation);
    // An interface Qt made for the label before, while it was a plain label, is dropped: the
    // next screen reader query makes the link's.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<AccessibleLinkLabel *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    return activation;
}

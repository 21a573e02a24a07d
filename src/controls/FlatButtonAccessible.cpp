/*
 * Gives Qt's accessibility an interface for a flat button, through a factory registered on the
 * first install call. Each query reads the button at that moment and builds on what
 * QAccessibleWidget answers, so no button state is kept here.
 */
#include "controls/FlatButtonAccessible.h"

#include "controls/FlatButton.h"

#include <QRegularExpression>

namespace {

QAccessibleInterface *flatButtonInterface(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<FlatButton *>(object))
        return new FlatButtonAccessible(button);
    // For an object of another class, null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

FlatButtonAccessible::FlatButtonAccessible(FlatButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{}

FlatButton *FlatButtonAccessible::flatButton() const
{
    // The cast holds because the constructor accepts nothing but a FlatButton.
    return static_cast<FlatButton *>(widget());
}

QString FlatButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && flatButton()->accessibleName().isEmpty()) {
        // What the button shows: its caption's first line.
        static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
        return flatButton()->caption().section(lineBreak, 0, 0);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State FlatButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = flatButton()->isPressed();
    state.hotTracked = flatButton()->isHot();
    return state;
}

QStringList FlatButtonAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void FlatButtonAccessible::doAction(const QString &actionName)
{
    // The signal is emitted directly, so no mouseDown or mouseUp goes with it and the pressed
    // state stays as it was. For a disabled button the request goes to the base class instead.
    if (actionName == pressAction() && flatButton()->isEnabled())
        emit flatButton()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

void installFlatButtonAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(flatButtonInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

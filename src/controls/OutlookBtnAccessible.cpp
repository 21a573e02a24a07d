/*
 * Connects TOutlookBtn to Qt's accessibility: the factory wraps a button in an interface, which
 * then answers from the button's current caption and its pressed and hot flags, leaving the rest
 * to QAccessibleWidget.
 */
#include "controls/OutlookBtnAccessible.h"

#include "controls/OutlookBtn.h"

#include <QRegularExpression>

namespace {

QAccessibleInterface *outlookBtnInterface(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<TOutlookBtn *>(object))
        return new OutlookBtnAccessible(button);
    return nullptr;
}

} // namespace

OutlookBtnAccessible::OutlookBtnAccessible(TOutlookBtn *button)
    : QAccessibleWidget(button, QAccessible::Button)
{}

TOutlookBtn *OutlookBtnAccessible::flatButton() const
{
    return static_cast<TOutlookBtn *>(widget());
}

QString OutlookBtnAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && flatButton()->accessibleName().isEmpty()) {
        // What the button shows: its caption's first line.
        static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
        // Cut at the first break, as drawCaption does, so the spoken name matches the painted
        // line: "Open\r\nfile" gives "Open", and a caption that begins with a break gives an empty
        // name.
        return flatButton()->caption().section(lineBreak, 0, 0);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State OutlookBtnAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = flatButton()->isPressed();
    state.hotTracked = flatButton()->isHot();
    return state;
}

QStringList OutlookBtnAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void OutlookBtnAccessible::doAction(const QString &actionName)
{
    // This reaches the same clicked handlers as a left release over the button, but skips the
    // mouse handlers and their flags.
    if (actionName == pressAction() && flatButton()->isEnabled())
        emit flatButton()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

void installOutlookBtnAccessibility()
{
    // The initialiser of a local static runs once, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(outlookBtnInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

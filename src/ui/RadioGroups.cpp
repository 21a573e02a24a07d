/*
 * Keeps Tab and the focus in step with the checked button of each radio group. One function sets
 * the tab stops and hooks each button's toggled signal to renew them; the other moves a focus left
 * behind on an unchecked button. Both take a group to be the auto-exclusive buttons directly under
 * one parent.
 */
#include "ui/RadioGroups.h"

#include <QRadioButton>

#include <algorithm>

namespace {

QList<QRadioButton *> groupOf(const QWidget *parent)
{
    QList<QRadioButton *> group = parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    group.removeIf([](const QRadioButton *button) { return !button->autoExclusive(); });
    return group;
}

void moveTabStop(const QWidget *parent)
{
    const QList<QRadioButton *> group = groupOf(parent);
    const bool anyChecked = std::any_of(group.cbegin(), group.cend(),
                                        [](const QRadioButton *b) { return b->isChecked(); });
    for (QRadioButton *button : group) {
        // With nothing checked every button stays reachable by Tab; only the Tab bit changes, so
        // focus by click is kept.
        const bool tabStop = !anyChecked || button->isChecked();
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void keepCheckedRadioButtonsAsTabStops(QWidget *window)
{
    for (QRadioButton *button : window->findChildren<QRadioButton *>()) {
        // The search also finds buttons in child dialogs, which are windows of their own.
        if (button->window() != window)
            continue;
        const QWidget *parent = button->parentWidget();
        QObject::connect(button, &QRadioButton::toggled, parent, [parent] { moveTabStop(parent); });
        moveTabStop(parent);
    }
}

void keepFocusOnCheckedRadioButton(QWidget *window)
{
    auto *focus = qobject_cast<QRadioButton *>(window->focusWidget());
    // Buttons that aren't auto-exclusive belong to no group here.
    if (!focus || focus->isChecked() || !focus->autoExclusive())
        return;
    const QList<QRadioButton *> group = groupOf(focus->parentWidget());
    const auto checked = std::find_if(group.cbegin(), group.cend(),
                                      [](const QRadioButton *b) { return b->isChecked(); });
    if (checked != group.cend())
        (*checked)->setFocus(Qt::OtherFocusReason);
}

#pragma once

#include <QAccessibleWidget>

class FlatButton;

// What a screen reader sees of the flat button: a push button named by its caption (unless it has
// an accessible name of its own), pressed while the mouse holds it down, with a press action that
// clicks it.
class FlatButtonAccessible : public QAccessibleWidget
{
public:
    explicit FlatButtonAccessible(FlatButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    FlatButton *flatButton() const;
};

// Lets Qt's accessibility find the interface above for every flat button. Installed once per
// process, by the window that shows flat buttons (a second call changes nothing).
void installFlatButtonAccessibility();

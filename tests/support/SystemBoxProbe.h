#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A message box as the system showed it, read from the box itself.
struct ShownBox
{
    bool found = false; // false: no system box came up (nothing else below is set)
    QString caption;
    QString text;
    QStringList buttons; // their captions, without mnemonic marks
    bool icon = false;
    QWidget *owner = nullptr; // the program's window that owns the box, if any
};

// Reads and then closes (as with its OK button) the next system message box that comes up on this
// thread while the event loop runs. Should none come up, any other modal window is closed after a
// while so that the test goes on, and `found` stays false.
class SystemBoxProbe
{
public:
    SystemBoxProbe();
    ~SystemBoxProbe();
    SystemBoxProbe(const SystemBoxProbe &) = delete;
    SystemBoxProbe &operator=(const SystemBoxProbe &) = delete;

    const ShownBox &shown() const { return box; }

private:
    ShownBox box;
};

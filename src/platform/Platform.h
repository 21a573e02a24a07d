#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

// The seam between the program and the desktop: everything that blocks on the user (message
// boxes, the file dialog) or hands something to the user's programs (links) goes through here, so
// that tests can put a recording fake in its place. The system's facts, without windows, are the
// other seam (System.h).
//
// After every modal prompt the window that asked is the active window again, with the focus
// where it was (or on the window's first tab stop): window managers and the systems' own dialogs
// do not always hand the activation back, and a keyboard user would be left with no focus at
// all. The prompts themselves are the show...() members that an implementation provides.
class Platform
{
public:
    virtual ~Platform();

    // Modal message box with one OK button and no icon. The text keeps its LF CR pairs; the real
    // box shows each pair as one line break.
    void messageBox(QWidget *owner, const QString &text, const QString &caption);

    // The application's error box for a failure that ended a handler (a file that cannot be
    // written, a program that cannot be started). The text names what failed.
    void errorBox(QWidget *owner, const QString &text);

    // Modal file-open dialog. The filter is a list of "name|patterns" pairs joined by '|', the
    // first entry preselected; the patterns are separated by ';'. Returns the chosen file's full
    // path in the program's path form, or nothing when the user cancels.
    std::optional<QString> openFile(QWidget *owner, const QString &filter);

    // Hands a mailto: or web link to the user's programs.
    virtual void openLink(const QUrl &url) = 0;

protected:
    // The prompts as the desktop shows them, each described at its public member above.
    virtual void showMessageBox(QWidget *owner, const QString &text, const QString &caption) = 0;
    virtual void showErrorBox(QWidget *owner, const QString &text) = 0;
    virtual std::optional<QString> showOpenFileDialog(QWidget *owner, const QString &filter) = 0;

private:
    friend Platform &platform();
    // The tests' recording platform puts itself here while it lives; not owned.
    friend class RecordingPlatform;
    static inline Platform *standIn = nullptr;
};

// The platform in use: the real desktop unless a test has put another one in its place.
Platform &platform();

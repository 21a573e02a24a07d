#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

// The one seam between the program and the desktop: everything that blocks on the user or leaves
// the process goes through here, so that tests can put a recording fake in its place.
//
// Paths handed to the file operations are in the program's own form: on Windows plain Windows
// paths; elsewhere native paths, or drive paths such as "C:\x" that are resolved through the
// Wine prefix (see nativePath()).
class Platform
{
public:
    virtual ~Platform();

    // Modal message box with one OK button and no icon. The text keeps its LF CR pairs; the real
    // box shows each pair as one line break.
    virtual void messageBox(QWidget *owner, const QString &text, const QString &caption) = 0;

    // The application's error box for a failure that ended a handler (a file that cannot be
    // written, a program that cannot be started). The text names what failed.
    virtual void errorBox(QWidget *owner, const QString &text) = 0;

    // Modal file-open dialog. The filter is a list of "name|patterns" pairs joined by '|', the
    // first entry preselected; the patterns are separated by ';'. Returns the chosen file's full
    // path in the program's path form, or nothing when the user cancels.
    virtual std::optional<QString> openFile(QWidget *owner, const QString &filter) = 0;

    // Starts a program detached, without waiting for it. Returns why it could not be started (a
    // sentence for the error box), or an empty text when it started; the caller reports it.
    virtual QString startProgram(const QString &program, const QString &argument,
                                 const QString &workingDirectory) = 0;

    // Hands a mailto: or web link to the user's programs.
    virtual void openLink(const QUrl &url) = 0;

    // The Windows system directory (on Linux: the Wine prefix's system32).
    virtual QString systemDirectory() const = 0;

    // The system directory of 32-bit programs on a 64-bit Windows, SysWOW64 (on Linux: the Wine
    // prefix's syswow64); empty where there is none.
    virtual QString wow64SystemDirectory() const = 0;

    // True for an existing file that is not a directory.
    virtual bool fileExists(const QString &path) const = 0;

    // Deletes a file; the result is the caller's to ignore.
    virtual bool deleteFile(const QString &path) = 0;

    // The path as this system's file functions need it.
    virtual QString nativePath(const QString &path) const = 0;
};

// The platform in use: the real desktop unless a test has installed another one.
Platform &platform();

// Installs a platform (a test fake); nullptr restores the real one. Does not take ownership.
void setPlatform(Platform *replacement);

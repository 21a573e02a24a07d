#pragma once

#include "platform/Platform.h"

// The real desktop: Qt's message box and file dialog, detached processes, QDesktopServices.
// The system-specific parts (system directory, path forms, how a program is started) live in
// SystemPaths.h, with one implementation per operating system.
class QtPlatform : public Platform
{
public:
    void messageBox(QWidget *owner, const QString &text, const QString &caption) override;
    void errorBox(QWidget *owner, const QString &text) override;
    std::optional<QString> openFile(QWidget *owner, const QString &filter) override;
    QString startProgram(const QString &program, const QString &argument,
                         const QString &workingDirectory) override;
    void openLink(const QUrl &url) override;
    QString systemDirectory() const override;
    QString wow64SystemDirectory() const override;
    bool fileExists(const QString &path) const override;
    bool deleteFile(const QString &path) override;
    QString nativePath(const QString &path) const override;
};

// How a message text with LF CR pairs is shown: each pair as one line break.
QString displayedMessageText(const QString &text);

// Turns a "name|patterns|name|patterns" filter into Qt's name filters ("name (p1 p2)").
QStringList qtNameFilters(const QString &filter);

// The same filter with "*.*" written as "*": Windows lists every file under "*.*", other systems
// only names with a full stop, and many names there have none.
QString everyFileFilter(const QString &filter);

// The same filter with every letter of its patterns matched in either case ("a.exe" becomes
// "[aA].[eE][xX][eE]"), for file dialogs that compare names case-sensitively. Patterns that
// already hold a character class are left as they are.
QString anyLetterCaseFilter(const QString &filter);

#pragma once

#include "platform/Platform.h"

// The real desktop: the system's message box (SystemMessageBox.h), Qt's file dialog,
// QDesktopServices; the real system below it.
class QtPlatform : public Platform
{
public:
    void openLink(const QUrl &url) override;

protected:
    void showMessageBox(QWidget *owner, const QString &text, const QString &caption) override;
    void showErrorBox(QWidget *owner, const QString &text) override;
    std::optional<QString> showOpenFileDialog(QWidget *owner, const QString &filter) override;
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

#pragma once

#include <QString>

class QWidget;

// The system's own modal message box with one OK button, owned by `owner` (nullptr: no owner):
// on Windows the platform's MessageBoxW without an icon, as the program's boxes are designed;
// elsewhere Qt's message box, where an error shows Qt's error icon. The text is shown as given;
// '\n' breaks a line.
enum class SystemBoxKind { Message, Error };
void showSystemMessageBox(QWidget *owner, const QString &text, const QString &caption,
                          SystemBoxKind kind);

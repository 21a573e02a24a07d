#pragma once

#include <QString>

class QWidget;

// The system's own modal message box with one OK button, owned by `owner` (nullptr: no owner):
// on Windows the platform's MessageBoxW, elsewhere Qt's message box. A message has no icon; an
// error shows the system's error icon. The text is shown as given; '\n' breaks a line.
enum class SystemBoxKind { Message, Error };
void showSystemMessageBox(QWidget *owner, const QString &text, const QString &caption,
                          SystemBoxKind kind);

#pragma once

#include "handoff/Handoff.h"
#include "settings/ProgramSettings.h"

class QWidget;

// Shows what a step of the hand-off returned: the error box, or the message box in the language
// `languageCode`.
void showHandoffNotice(QWidget *owner, const HandoffNotice &notice, const QString &languageCode);

// Shows what a settings step returned: the error box, or its message box.
void showSettingsNotice(QWidget *owner, const SettingsNotice &notice);

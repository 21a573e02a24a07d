/*
 * Reports the outcome of a hand-off or settings step in a single platform box, where an error
 * takes the place of the message.
 */
#include "ui/Notices.h"

#include "platform/Platform.h"

void showHandoffNotice(QWidget *owner, const HandoffNotice &notice, const QString &languageCode)
{
    if (!notice.error.isEmpty()) {
        platform().errorBox(owner, notice.error);
        return;
    }
    // A notice that handoffMessage() has no text for shows nothing.
    if (const std::optional<MessageBoxText> box =
            handoffMessage(notice.message, languageCode, notice.details))
        platform().messageBox(owner, box->text, box->caption);
}

void showSettingsNotice(QWidget *owner, const SettingsNotice &notice)
{
    if (!notice.error.isEmpty())
        platform().errorBox(owner, notice.error);
    else
        platform().messageBox(owner, notice.message.text, notice.message.caption);
}

#include "core/HandoffMessages.h"

#include "core/SettingsList.h"

#include <array>

QString startFailureText(const QString &program)
{
    return QStringLiteral("Cannot start \"%1\".").arg(program);
}

namespace {

// Where a message goes when the language is neither German nor English.
enum class OtherLanguage { EmptyBox, NoBox };

struct MessageRow
{
    HandoffMessage message;
    QString germanCaption;
    QString germanText;
    QString englishCaption;
    QString englishText;
    OtherLanguage otherLanguage;
    QString otherCaption;
};

const QString Paragraph = QStringLiteral("\n\r\n\r");

// "%1" in a text stands for the script's path.
const std::array<MessageRow, 6> &messageTable()
{
    static const std::array<MessageRow, 6> rows = {{
        {HandoffMessage::AviSynthMissing, QStringLiteral("Error!"),
         QStringLiteral("   AviSynth konnte nicht gefunden werden, bitte Installieren!") + Paragraph
             + QString(34, u' ') + AviSynthAddress + Paragraph
             + QStringLiteral("Diese Prüfung kann unter \"Einstellungen\" abgeschaltet werden."),
         QStringLiteral("Error!"),
         QString(12, u' ') + QStringLiteral("Could not found AviSynth, pleas Install!")
             + QString(9, u' ') + Paragraph + QString(29, u' ') + AviSynthAddress + Paragraph
             + QString(12, u' ') + QStringLiteral("You can disable this check in \"Settings\"."),
         OtherLanguage::EmptyBox, QStringLiteral("Error!")},
        {HandoffMessage::VirtualDubMissing,
         QStringLiteral("Hinweis!"),
         QStringLiteral("Bitte Pfad zu VirtualDub, unter Extras-Einstellungen angeben!"),
         QStringLiteral("Note!"),
         QStringLiteral("Pleas indicate VirtualDub location, in Extras-Settings!"),
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::VideoMissing,
         QStringLiteral("Hinweis!"),
         QStringLiteral("Video-Datei konnte nicht gefunden werden!"),
         QStringLiteral("Note!"),
         QStringLiteral("Could not found video file!"),
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::QuoteInVideoPath,
         QStringLiteral("Hinweis!"),
         QStringLiteral("Der Pfad der Video-Datei enthält ein Anführungszeichen (\") und kann "
                        "nicht in ein AVS-Script geschrieben werden!"),
         QStringLiteral("Note!"),
         QStringLiteral("The video file's path contains a double quote (\") and cannot be "
                        "written into an AVS script!"),
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptWouldReplaceVideo,
         QStringLiteral("Hinweis!"),
         QStringLiteral("Das AVS-Script hätte denselben Namen wie die gewählte Datei und würde sie "
                        "überschreiben. Es wird nicht erzeugt!"),
         QStringLiteral("Note!"),
         QStringLiteral("The AVS-Script would have the same name as the chosen file and would "
                        "overwrite it. It is not created!"),
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptWritten, QStringLiteral("Note!"),
         QStringLiteral("Folgendes AVS-Script wurde erzeugt:") + Paragraph + QStringLiteral("%1")
             + Paragraph
             + QStringLiteral("Dieses Script wird nicht beim Beenden von Scriptlotse gelöscht!"),
         QStringLiteral("Note!"),
         QStringLiteral("Following AVS-Script has ben created:") + Paragraph + QStringLiteral("%1")
             + Paragraph
             + QStringLiteral("This script will not be deleted after closing Scriptlotse!"),
         OtherLanguage::EmptyBox, QStringLiteral("Note!")},
    }};
    return rows;
}

} // namespace

std::optional<MessageBoxText> handoffMessage(HandoffMessage message, const QString &languageCode,
                                             const QString &scriptPath)
{
    for (const MessageRow &row : messageTable()) {
        if (row.message != message)
            continue;
        const auto withPath = [&](const QString &text) {
            return text.contains(QStringLiteral("%1")) ? text.arg(scriptPath) : text;
        };
        if (languageCode == SettingsToken::German)
            return MessageBoxText{withPath(row.germanText), row.germanCaption};
        if (languageCode == SettingsToken::English)
            return MessageBoxText{withPath(row.englishText), row.englishCaption};
        if (row.otherLanguage == OtherLanguage::EmptyBox)
            return MessageBoxText{QString(), row.otherCaption};
        return std::nullopt;
    }
    return std::nullopt;
}

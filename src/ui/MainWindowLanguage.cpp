// The main window's language commands.
#include "ui/MainWindow.h"

#include "core/CaptionTable.h"
#include "ui/SettingsDialog.h"

namespace {

// Switches the interface to the language at once, then saves every setting with the new
// language through the hidden settings dialog, whose apply runs the refresh.
void switchLanguage(TForm1 &Form1, const QString &languageCode)
{
    Form1.applyLanguage(languageCommandCaptions(), LanguageCommandCaptionsBeforeLanguageLine,
                        languageCode);

    TForm2 *settings = Form1.settingsDialog();
    settings->FormActivate();
    settings->Button1Click();
}

} // namespace

void TForm1::English1Click()
{
    switchLanguage(*this, SettingsToken::English);
}

void TForm1::Deutsch1Click()
{
    switchLanguage(*this, SettingsToken::German);
}

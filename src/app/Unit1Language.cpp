// The main window's language commands.
#include "app/Unit1.h"

#include "app/CaptionTable.h"
#include "settings/Unit2.h"

#include <QDialog>

namespace {

// True when `object` lies in `window` itself and not in a dialog below it: the settings dialog
// is a child of the main window and has controls of the same names.
bool belongsToWindow(const QObject *object, const QWidget *window)
{
    for (const QObject *parent = object->parent(); parent && parent != window;
         parent = parent->parent()) {
        if (qobject_cast<const QDialog *>(parent))
            return false;
    }
    return true;
}

QObject *captionTarget(QWidget *window, const char *name)
{
    const QString objectName = QLatin1String(name);
    if (window->objectName() == objectName)
        return window;
    const QList<QObject *> candidates = window->findChildren<QObject *>(objectName);
    for (QObject *candidate : candidates) {
        if (belongsToWindow(candidate, window))
            return candidate;
    }
    return nullptr;
}

// Switches the interface to the language at once, then saves every setting with the new
// language through the hidden settings dialog, whose apply runs the refresh.
void switchLanguage(TForm1 &Form1, const QString &languageCode)
{
    Form1.LanguageCode = languageCode;
    const QList<CaptionRow> &rows = languageCommandCaptions();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == LanguageCommandCaptionsBeforeLanguageLine)
            Form1.Memo1.replaceLine(SettingsLine::LanguageSetting, languageCode);
        const CaptionRow &row = rows.at(i);
        QWidget *window = row.window == CaptionRow::MainWindow ? static_cast<QWidget *>(&Form1)
                                                               : Form1.Form2;
        if (!window)
            continue;
        if (QObject *control = captionTarget(window, row.control))
            setCaption(control, row.text(languageCode));
    }

    if (!Form1.Form2)
        return;
    Form1.Form2->FormActivate();
    Form1.Form2->Button1Click();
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

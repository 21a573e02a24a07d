/*
 * Turns the program's own message texts and "name|patterns" filters into the forms Qt takes, and
 * shows the prompts with them. Platform's public members call the show functions here and give the
 * focus back once these return, so each one blocks until the user has answered. A filter for the
 * file dialog is rewritten while still one string, and qtNameFilters() comes last because it
 * breaks that string up into Qt's list.
 */
#include "platform/QtPlatform.h"

#include "platform/SystemMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>

QString displayedMessageText(const QString &text)
{
    // Only LF followed by CR counts as a pair: "a\n\r\n\rb" becomes "a\n\nb", and a lone LF stays.
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return shown;
}

QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // A last name without patterns is dropped: "A|*.a|B" has three parts, so the loop ends after
    // "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            pattern = pattern.trimmed();
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' '));
    }
    return filters;
}

QString everyFileFilter(const QString &filter)
{
    QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        QStringList patterns = parts.at(i).split(u';');
        for (QString &pattern : patterns) {
            // Only a whole "*.*" changes: "*.avs;*.*" becomes "*.avs;*", while "*.*.bak" stays.
            if (pattern.trimmed() == QLatin1String("*.*"))
                pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        }
        parts[i] = patterns.join(u';');
    }
    return parts.join(u'|');
}

QString anyLetterCaseFilter(const QString &filter)
{
    QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        // One '[' leaves the whole entry alone, its other patterns included, since brackets added
        // inside a class would break it.
        if (parts.at(i).contains(u'['))
            continue;
        QString pattern;
        for (const QChar c : std::as_const(parts[i])) {
            const QChar lower = c.toLower();
            const QChar upper = c.toUpper();
            // Digits, '*', '.', ';' and spaces have no case and pass through unbracketed.
            if (lower == upper) {
                pattern += c;
                continue;
            }
            pattern += u'[';
            pattern += lower;
            pattern += upper;
            pattern += u']';
        }
        parts[i] = pattern;
    }
    return parts.join(u'|');
}

void QtPlatform::showMessageBox(QWidget *owner, const QString &text, const QString &caption)
{
    showSystemMessageBox(owner ? owner : QApplication::activeWindow(), displayedMessageText(text),
                         caption, SystemBoxKind::Message);
}

void QtPlatform::showErrorBox(QWidget *owner, const QString &text)
{
    showSystemMessageBox(owner ? owner : QApplication::activeWindow(), text,
                         QApplication::applicationName(), SystemBoxKind::Error);
}

std::optional<QString> QtPlatform::showOpenFileDialog(QWidget *owner, const QString &filter)
{
    QFileDialog dialog(owner);
    // Like the desktop's own open dialog by default, a typed name of a file that does not exist
    // is taken too; the caller checks for the file when it needs it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Keeps patterns such as "*.[eE][xX][eE]" out of the list the user reads.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
#ifdef Q_OS_WIN
    dialog.setNameFilters(qtNameFilters(filter));
#else
    // GTK's file chooser, which Qt uses on GNOME desktops, matches patterns in exact letter case;
    // Windows and Qt's own dialog match in any case, and "virtualdub.exe" must find VirtualDub.exe.
    dialog.setNameFilters(qtNameFilters(anyLetterCaseFilter(everyFileFilter(filter))));
#endif
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void QtPlatform::openLink(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

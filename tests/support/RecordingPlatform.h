#pragma once

#include "platform/QtPlatform.h"
#include "platform/System.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// A desktop that never blocks: message boxes, error boxes and links are recorded, file dialogs
// answer from a queue (cancel when it is empty), program starts are recorded and answered with
// `startFailure`. File operations are the real ones. Installs itself while it lives.
class RecordingPlatform : public QtPlatform, public System
{
public:
    struct Message
    {
        QString text;
        QString caption;
    };
    struct Start
    {
        QString program;
        QString argument;
        QString workingDirectory;
    };

    RecordingPlatform();
    ~RecordingPlatform() override;

    QString startProgram(const QString &program, const QString &argument,
                         const QString &workingDirectory) override;
    void openLink(const QUrl &url) override;
    QString systemDirectory() const override;
    QString wow64SystemDirectory() const override;

    // The system directories, when a test puts them in its own directory; else the real ones.
    QString systemDirectoryAnswer;
    QString wow64SystemDirectoryAnswer;
    // When set, every prompt leaves the program as a window manager that hands the activation to
    // nobody does: no active window, no focus.
    bool promptsLoseTheActivation = false;
    // Answers for the next file dialogs; std::nullopt is a cancel.
    QQueue<std::optional<QString>> openFileAnswers;
    // Why every start fails; empty, every start succeeds.
    QString startFailure;

    QList<Message> messages;
    QStringList errors;
    QStringList openFileFilters;
    QList<Start> starts;
    QList<QUrl> links;

protected:
    void showMessageBox(QWidget *owner, const QString &text, const QString &caption) override;
    void showErrorBox(QWidget *owner, const QString &text) override;
    std::optional<QString> showOpenFileDialog(QWidget *owner, const QString &filter) override;

private:
    void closePrompt() const;
};

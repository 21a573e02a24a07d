/*
 * Takes the program's desktop calls, notes their arguments in lists and answers at once from
 * fields the test fills beforehand. The constructor registers the object in two static pointers
 * and the destructor sets both to null, so a second instance alive at the same time would displace
 * the first. Each of the three prompts records first and then goes through closePrompt().
 */
#include "RecordingPlatform.h"

#include <QApplication>

RecordingPlatform::RecordingPlatform()
{
    Platform::standIn = this;
    System::standIn = this;
}

RecordingPlatform::~RecordingPlatform()
{
    System::standIn = nullptr;
    Platform::standIn = nullptr;
}

void RecordingPlatform::closePrompt() const
{
    if (promptsLoseTheActivation)
        QApplication::setActiveWindow(nullptr);
}

void RecordingPlatform::showMessageBox(QWidget *, const QString &text, const QString &caption)
{
    messages.append({text, caption});
    closePrompt();
}

void RecordingPlatform::showErrorBox(QWidget *, const QString &text)
{
    errors.append(text);
    closePrompt();
}

std::optional<QString> RecordingPlatform::showOpenFileDialog(QWidget *, const QString &filter)
{
    openFileFilters.append(filter);
    closePrompt();
    return openFileAnswers.isEmpty() ? std::nullopt : openFileAnswers.dequeue();
}

QString RecordingPlatform::startProgram(const QString &program, const QString &argument,
                                        const QString &workingDirectory)
{
    starts.append({program, argument, workingDirectory});
    return startFailure;
}

void RecordingPlatform::openLink(const QUrl &url)
{
    links.append(url);
}

QString RecordingPlatform::systemDirectory() const
{
    // The qualified call runs the base class's version; an unqualified one would come back here
    // without end.
    return systemDirectoryAnswer.isEmpty() ? System::systemDirectory() : systemDirectoryAnswer;
}

QString RecordingPlatform::wow64SystemDirectory() const
{
    return wow64SystemDirectoryAnswer.isEmpty() ? System::wow64SystemDirectory()
                                                : wow64SystemDirectoryAnswer;
}

#include "RecordingPlatform.h"

RecordingPlatform::RecordingPlatform()
{
    setPlatform(this);
}

RecordingPlatform::~RecordingPlatform()
{
    setPlatform(nullptr);
}

void RecordingPlatform::messageBox(QWidget *, const QString &text, const QString &caption)
{
    messages.append({text, caption});
}

void RecordingPlatform::errorBox(QWidget *, const QString &text)
{
    errors.append(text);
}

std::optional<QString> RecordingPlatform::openFile(QWidget *, const QString &filter)
{
    openFileFilters.append(filter);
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
    return systemDirectoryAnswer.isEmpty() ? System::systemDirectory() : systemDirectoryAnswer;
}

QString RecordingPlatform::wow64SystemDirectory() const
{
    return wow64SystemDirectoryAnswer.isEmpty() ? System::wow64SystemDirectory()
                                                : wow64SystemDirectoryAnswer;
}

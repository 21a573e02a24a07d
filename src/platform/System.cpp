#include "platform/System.h"

#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>

namespace {
System *installed = nullptr;
} // namespace

System::~System() = default;

System &currentSystem()
{
    if (installed)
        return *installed;
    static System real;
    return real;
}

void setCurrentSystem(System *replacement)
{
    installed = replacement;
}

QString System::startProgram(const QString &program, const QString &argument,
                             const QString &workingDirectory)
{
    return startDetachedProgram(program, argument, workingDirectory);
}

QString System::systemDirectory() const
{
    return systemDirectoryPath();
}

QString System::wow64SystemDirectory() const
{
    return wow64SystemDirectoryPath();
}

bool System::hasAviSynthLibrary(const QString &directory) const
{
    return ::hasAviSynthLibrary(directory);
}

bool System::fileExists(const QString &path) const
{
    return !path.isEmpty() && isExistingFile(nativePath(path));
}

QString System::nativePath(const QString &path, LastName lastName) const
{
    return nativeFilePath(path, lastName);
}

QString System::windowsFormPath(const QString &path) const
{
    return ::windowsFormPath(path);
}

bool System::windowsReadsSameFile(const QString &path, LastName lastName) const
{
    return ::windowsReadsSameFile(path, lastName);
}

AnsiText System::ansiText(const QString &text) const
{
    return ::ansiText(text);
}

QString System::pathSeparators() const
{
    return ::pathSeparators();
}

QString System::unusableWinePrefix() const
{
    return ::unusableWinePrefix();
}

std::optional<ForeignWinePrefix> System::foreignWinePrefix() const
{
    return ::foreignWinePrefix();
}

QString System::legacyNameLocale() const
{
    return ::legacyNameLocale();
}

#include "platform/System.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

System::~System() = default;

System &currentSystem()
{
    if (System::standIn)
        return *System::standIn;
    static System real;
    return real;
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
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::hasAviSynthLibrary(directory);
}

bool System::fileExists(const QString &path) const
{
    // An empty path is answered here and never reaches nativePath().
    return !path.isEmpty() && isExistingFile(nativePath(path));
}

bool System::isSameFile(const QString &nativePath, const QString &otherNativePath) const
{
    // Both paths must be native already; nothing converts them here.
    return QFileInfo(nativePath) == QFileInfo(otherNativePath);
}

QString System::workingDirectory() const
{
    return QDir::currentPath();
}

std::shared_ptr<const FilePlace> System::placeOfNewFile(const QString &path) const
{
    return std::make_shared<const FilePlace>(nativePath(path, LastName::AsGiven));
}

std::unique_ptr<FolderListingsKept> System::keepFolderListings() const
{
    return std::make_unique<FolderListingsKept>();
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

/*
 * Keeps a folder of links to font files so that its modification time tells a font cache when to
 * look again. If the links are current, nothing is touched and the time stands still; otherwise
 * stray links go and the wanted ones are made anew, which moves the time on.
 */
#include "platform/FontFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The links in `folder` that lead to none of `files`: left from a start that needed other fonts.
QStringList otherLinks(const QDir &folder, const QStringList &files)
{
    QStringList others;
    // QDir::System lists links whose target is gone, too; QDir::Files alone would leave them out.
    const QFileInfoList entries = folder.entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() && !files.contains(entry.fileName()))
            others << entry.fileName();
    }
    return others;
}

bool linksAreCurrent(const QDir &folder, const QDir &source, const QStringList &files)
{
    // Adding or removing a name sets this time. A font changed at 12:00 in a folder last changed
    // at 11:00 has all links remade; the next start then finds them current.
    const QDateTime folderTime = QFileInfo(folder.path()).lastModified();
    return otherLinks(folder, files).isEmpty()
           && std::all_of(files.cbegin(), files.cend(), [&](const QString &file) {
                  const QFileInfo link(folder.filePath(file));
                  const QFileInfo target(source.filePath(file));
                  return link.isSymLink() && link.symLinkTarget() == target.absoluteFilePath()
                         && target.metadataChangeTime() <= folderTime;
              });
}

} // namespace

QString linkedFontFolder(const QString &folder, const QString &sourceDirectory,
                         const QStringList &files)
{
    const QDir source(sourceDirectory);
    const bool sourcesExist = std::all_of(files.cbegin(), files.cend(), [&](const QString &file) {
        return QFileInfo(source.filePath(file)).isFile();
    });
    if (!sourcesExist)
        return {};
    const QDir target(folder);
    if (QFileInfo(folder).isDir() && linksAreCurrent(target, source, files))
        return target.absolutePath();
    if (!QDir().mkpath(folder))
        return {};
    for (const QString &other : otherLinks(target, files))
        QFile::remove(target.filePath(other));
    // A failure here leaves the links made so far; the next call finds one missing and starts
    // over.
    for (const QString &file : files) {
        const QString link = target.filePath(file);
        // A link that leads nowhere does not exist for QFile::exists; remove it by its name.
        if (QFileInfo(link).isSymLink() || QFileInfo::exists(link))
            QFile::remove(link);
        if (!QFile::link(QFileInfo(source.filePath(file)).absoluteFilePath(), link))
            return {};
    }
    return target.absolutePath();
}

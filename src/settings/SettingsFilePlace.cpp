#include "settings/SettingsFilePlace.h"

#include "core/ErrorTexts.h"
#include "core/SettingsFile.h"
#include "platform/Files.h"

namespace SettingsFile {

bool exists(const QString &path)
{
    return isExistingFile(path);
}

QString distrustText(const QString &path)
{
    const PlaceLook look = FilePlace(path, LastLink::Followed).look();
    if (!look.foreignOwner.isEmpty())
        return errorText(ErrorText::ForeignSettingsFile).arg(look.foreignOwner);
    if (look.linkedIntoSharedFolder)
        return errorText(ErrorText::SharedSettingsFile);
    return {};
}

std::optional<QStringList> load(const QString &path)
{
    // The links to the file are followed one by one, each checked; the file is read from the
    // folder that holds it, and only when it is trusted.
    const FilePlace place(path, LastLink::Followed);
    const PlaceLook look = place.look();
    if (!look.foreignOwner.isEmpty() || look.linkedIntoSharedFolder)
        return std::nullopt;
    const std::optional<QByteArray> bytes = place.read(MaximumSize);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

QString save(const QString &path, const QStringList &lines)
{
    // A link to the settings file stays a link: the file it leads to is replaced. Every step acts
    // on the folder that holds that file, opened once at the end of the links.
    const FilePlace place(path, LastLink::Followed);
    const PlaceLook look = place.look();
    // Another user's file, or one behind a link of theirs, is never written.
    if (!look.foreignOwner.isEmpty())
        return failedSaveText(path, foreignOwnerReason(look.foreignOwner));
    if (look.linkedIntoSharedFolder)
        return failedSaveText(path, SharedHardLinkReason);
    // Only a file that load() would read is replaced: one it refused (a pipe, a device, a
    // directory, a link that leads nowhere, a file too large or unreadable) stays byte for byte.
    if (look.kind != PlaceLook::Nothing && !place.read(MaximumSize))
        return failedSaveText(path, RefusedFileReason);
    if (look.writeProtected)
        return failedSaveText(path, WriteProtectedReason);
    return place.save(serialize(lines), path, [](const QByteArray &) { return true; });
}

} // namespace SettingsFile

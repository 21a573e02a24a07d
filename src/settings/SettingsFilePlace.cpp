#include "settings/SettingsFilePlace.h"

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
        return QStringLiteral(
                   "Sie gehört dem Benutzer \"%1\", nicht Ihnen; Scriptlotse liest sie nicht und "
                   "schreibt sie nicht.\n\r\n\rIt belongs to the user \"%1\", not to you; "
                   "Scriptlotse neither reads nor writes it.")
            .arg(look.foreignOwner);
    if (look.linkedIntoSharedFolder)
        return QStringLiteral(
            "Sie hat weitere Namen (harte Links) und liegt in einem Ordner, in den auch andere "
            "Benutzer schreiben dürfen, kann also eine andere Datei von Ihnen sein, die dorthin "
            "verlinkt wurde; Scriptlotse liest sie nicht und schreibt sie nicht.\n\r\n\rIt has "
            "further names (hard links) and lies in a folder that other users may write to, so "
            "it may be another file of yours linked there; Scriptlotse neither reads nor writes "
            "it.");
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

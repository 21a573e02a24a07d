#include "handoff/ScriptFile.h"

#include "core/Script.h"
#include "platform/Files.h"

#include <optional>

namespace {

// A script holds one line; anything longer than this is no script of ours, and is not read whole.
constexpr qint64 LongestScript = 1024 * 1024;

} // namespace

ScriptPlace scriptPlace(const FilePlace &place)
{
    const PlaceLook look = place.look();
    if (look.behindForeignLink)
        return ScriptPlace::BehindForeignLink;
    switch (look.kind) {
    case PlaceLook::Nothing:
        return ScriptPlace::Free;
    case PlaceLook::Link:
    case PlaceLook::Other:
        return ScriptPlace::NotAPlainFile;
    case PlaceLook::PlainFile:
        break;
    }
    const std::optional<QByteArray> bytes = place.read(LongestScript);
    if (!bytes || !isScriptOfOurs(*bytes) || !look.foreignOwner.isEmpty()
        || look.linkedIntoSharedFolder)
        return ScriptPlace::UsersFile;
    return look.writeProtected ? ScriptPlace::WriteProtected : ScriptPlace::OurScript;
}

QString saveScript(const FilePlace &place, const QByteArray &line, const QString &shownPath)
{
    // Where the directory takes no new file, only a script of ours is written over in place.
    return place.save(scriptFileBytes(line), shownPath, isScriptOfOurs);
}

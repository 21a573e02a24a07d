#pragma once

#include "platform/SystemPaths.h"

#include <QString>
#include <QStringList>

// Names looked up in any letter case, as Wine looks up a file it opens: the half of the paths
// under Wine that knows the folders' entries, beside the half that knows the prefix and its
// drives.

// A path as Wine finds it, and whether Wine might take another entry for one of its names (see
// existingName()).
struct ResolvedPath
{
    QString path;
    bool unsure = false;
};

// `names` joined below `path`, each in the letter case it exists in, as far as they exist; the
// names from the first missing one on as they are given, and the last one as `lastName` says.
ResolvedPath resolvedBelow(const QString &path, const QStringList &names,
                           LastName lastName = LastName::AnyCase);

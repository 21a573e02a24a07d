#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>
#include <unistd.h>

// Reaching a file's place name by name, as the Linux half of the file rules does it. For
// Files_linux.cpp only.

// Files of the user running the program and root's are trusted, as git trusts repositories.
inline bool isForeign(uid_t owner)
{
    return owner != ::geteuid() && owner != 0;
}

// Where a walk along a path ends: the open directory that holds the last name, and the name.
struct WalkEnd
{
    int directory = -1; // the caller closes it
    QByteArray name;
    int error = 0;
    QString foreignLinkOwner;  // the link of another user that stopped the walk
    bool leadsNowhere = false; // the last name's links lead to nothing, or loop
};

// Walks `path` one name at a time from the root or the working directory, as the system would,
// with every step taken from the directory opened before it, so nothing swapped behind the walk
// changes where it leads. Each link met on the way is followed only when it belongs to the user
// or root; the last name's links only where `lastLink` says so.
WalkEnd walkToPlace(const QByteArray &path, LastLink lastLink);

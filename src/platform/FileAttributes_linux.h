#pragma once

#include <sys/stat.h>

// What a new file takes over from the file it replaces, as the Linux half of the file rules
// saves. For Files_linux.cpp only.

// Hands the replaced file's group, permission bits and extended attributes (its ACL too) on to
// the new file; false when any of them cannot be. The permission bits go first: setting the ACL
// sets the group bits to its mask, as the old file has them.
bool handOnAttributes(int from, const struct stat &previous, int to);

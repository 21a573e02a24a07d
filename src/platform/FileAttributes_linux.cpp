/*
 * Copies group, permission bits and extended attributes from one open file to another. The
 * attribute names are listed first, then each value is read from the old file and set on the new
 * one. The first failure ends the copy, and what was already set on the new file stays.
 */
#include "platform/FileAttributes_linux.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

// The names of a file's extended attributes (the ACL among them); nothing when they cannot be
// listed.
std::optional<std::vector<QByteArray>> attributeNames(int fd)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        // A file system without extended attributes gives an empty list, so the copy goes on; any
        // other error fails it.
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<QByteArray>()) : std::nullopt;
        QByteArray list(size, Qt::Uninitialized);
        const ssize_t got = ::flistxattr(fd, list.data(), size_t(list.size()));
        // The list grew between the two calls, so its size is asked for again.
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        // Each name ends in a NUL, so the split leaves an empty last piece.
        std::vector<QByteArray> names;
        for (const QByteArray &name : list.left(got).split('\0'))
            if (!name.isEmpty())
                names.push_back(name);
        return names;
    }
}

std::optional<QByteArray> attributeValue(int fd, const QByteArray &name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = ::fgetxattr(fd, name.constData(), value.data(), size_t(value.size()));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.truncate(got);
        return value;
    }
}

} // namespace

bool handOnAttributes(int from, const struct stat &previous, int to)
{
    struct stat status = {};
    if (::fstat(to, &status) != 0)
        return false;
    // A group that already matches needs no fchown, which could be refused; uid -1 leaves the
    // owner unchanged.
    if (status.st_gid != previous.st_gid && ::fchown(to, uid_t(-1), previous.st_gid) != 0)
        return false;
    if (::fchmod(to, previous.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0)
        return false;
    const std::optional<std::vector<QByteArray>> names = attributeNames(from);
    if (!names)
        return false;
    for (const QByteArray &name : *names) {
        const std::optional<QByteArray> value = attributeValue(from, name);
        if (!value
            || ::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}

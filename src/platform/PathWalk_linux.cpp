/*
 * Walks a path one name at a time, holding each directory open, so that a directory renamed or
 * swapped meanwhile cannot redirect the steps already taken. The names still to visit wait in a
 * list; a link puts the names of its target at the front. The walk ends with an open directory and
 * the last name in it, or with the reason it stopped.
 */
#include "platform/PathWalk_linux.h"

#include "platform/FileDescriptor_posix.h"

#include <QByteArrayList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace {

// The system follows at most 40 links in one path.
constexpr int MostLinksFollowed = 40;

// The target of the link open (without following it) as `link`.
std::optional<QByteArray> linkTarget(int link)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::readlinkat(link, "", target.data(), size_t(target.size()));
        if (got < 0)
            return std::nullopt;
        // A full buffer may hold a target cut short: 256 bytes read into 256 are read again into
        // 512.
        if (got < target.size()) {
            target.truncate(got);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The names of a path, in order; "." names nothing and drops out.
void prependNames(QByteArrayList &names, const QByteArray &path)
{
    // With "b" still to visit, a link to "x/y" leaves x, y, b. A ".." stays in the list and is
    // opened like any directory.
    QByteArrayList front;
    for (const QByteArray &name : path.split('/'))
        if (!name.isEmpty() && name != ".")
            front << name;
    names = front + names;
}

} // namespace

// The caller owns the directory handed back and has to close it.
WalkEnd walkToPlace(const QByteArray &path, LastLink lastLink)
{
    WalkEnd end;
    FileDescriptor directory(
        ::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QByteArrayList names;
    prependNames(names, path);
    if (names.isEmpty() || path.endsWith('/')) {
        end.error = EISDIR;
        return end;
    }
    int linksFollowed = 0;
    bool lastCameFromLink = false;
    while (directory.isOpen()) {
        const QByteArray name = names.takeFirst();
        const bool last = names.isEmpty();
        // The last name is handed back without a look at it, so it may be a link or missing.
        if (last && lastLink == LastLink::Kept) {
            end.directory = directory.release();
            end.name = name;
            return end;
        }
        // O_PATH with O_NOFOLLOW opens a link itself, so the owner check and the reading of its
        // target concern the same link.
        FileDescriptor next(
            ::openat(directory.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status = {};
        if (!next.isOpen() || ::fstat(next.get(), &status) != 0) {
            end.error = errno;
            // A last name that is not there yet is where the file is made, unless a link
            // promised a file there.
            if (last && end.error == ENOENT) {
                end.directory = directory.release();
                end.name = name;
                end.leadsNowhere = lastCameFromLink;
            }
            return end;
        }
        if (S_ISLNK(status.st_mode)) {
            if (isForeign(status.st_uid)) {
                end.foreignLinkOwner = userName(status.st_uid);
                return end;
            }
            const std::optional<QByteArray> target = linkTarget(next.get());
            // The 40th link is still followed; the 41st ends the walk with ELOOP, which also stops
            // links that lead in a circle.
            if (!target || ++linksFollowed > MostLinksFollowed) {
                end.error = target ? ELOOP : errno;
                end.leadsNowhere = last;
                if (last) {
                    end.directory = directory.release();
                    end.name = name;
                }
                return end;
            }
            // A relative target goes on from the directory that holds the link.
            if (target->startsWith('/'))
                directory.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            prependNames(names, *target);
            lastCameFromLink = last;
            // A link to "/" or "." leads to the directory itself.
            if (names.isEmpty())
                names << ".";
            continue;
        }
        if (last) {
            end.directory = directory.release();
            end.name = name;
            return end;
        }
        if (!S_ISDIR(status.st_mode)) {
            end.error = ENOTDIR;
            return end;
        }
        directory.reset(next.release());
    }
    // Reached only when the starting directory or the root could not be opened.
    end.error = errno;
    return end;
}

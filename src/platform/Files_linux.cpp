#include "platform/Files.h"

#include "platform/FileAttributes_linux.h"
#include "platform/FileDescriptor_posix.h"
#include "platform/PathWalk_linux.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes all of `bytes`; false with errno set when the system takes less.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// Reads the open file from its start, up to `limit` bytes; nothing when it holds more or cannot
// be read.
std::optional<QByteArray> readAll(int fd, qint64 limit)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
        if (bytes.size() > limit)
            return std::nullopt;
    }
}

QString foreignOwnerOf(const struct stat &status)
{
    return isForeign(status.st_uid) ? userName(status.st_uid) : QString();
}

bool isWriteProtected(const struct stat &status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A folder that anyone but the user and root may write to: one with the group's or others' write
// bit, or another user's.
bool othersMayWriteTo(int directory)
{
    struct stat status = {};
    return ::fstat(directory, &status) != 0 || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0
           || isForeign(status.st_uid);
}

// A plain file with further names in a folder others may write to: it may be a file of the
// user's elsewhere that someone else linked there.
bool isLinkedIntoSharedFolder(const struct stat &file, int directory)
{
    return S_ISREG(file.st_mode) && file.st_nlink > 1 && othersMayWriteTo(directory);
}

// Where the directory takes no new file, the file itself may still be written.
bool directoryTakesNoNewFile(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// What a file system without unnamed files answers to O_TMPFILE.
bool hasNoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A short name for the new file, whatever the length of the file's own name, so that a name or
// path at the system's limit still takes one.
QByteArray temporaryName()
{
    return ".scriptlotse-"
           + QByteArray::number(QRandomGenerator::global()->generate64(), 36).left(8) + ".new";
}

// A named new file in `directory`, for file systems without unnamed ones; -1 with errno set when
// the directory takes none.
int createNamed(int directory, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName();
        // 0666 less the umask, as any new file gets.
        const int fd =
            ::openat(directory, name.constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the complete unnamed file `fd` a temporary name in `directory`; false with errno set.
bool linkUnnamed(int fd, int directory, QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), directory, name.constData(), AT_SYMLINK_FOLLOW)
            == 0)
            return true;
        // Without /proc the descriptor itself is linked, which older systems allow root only.
        if (errno == ENOENT && ::linkat(fd, "", directory, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

QString noRoomReason(int error)
{
    return errorText(ErrorText::NoRoom).arg(qt_error_string(error));
}

} // namespace

FilePlace::FilePlace(const QString &path, LastLink lastLink) : m_path(path)
{
    // O_PATH: the directories are only places to act in; they need not be readable.
    WalkEnd end = walkToPlace(encoded(path), lastLink);
    m_directory = end.directory;
    m_name = std::move(end.name);
    m_openError = end.error;
    m_foreignLinkOwner = std::move(end.foreignLinkOwner);
    m_leadsNowhere = end.leadsNowhere;
}

FilePlace::~FilePlace()
{
    if (m_directory >= 0)
        ::close(m_directory);
}

PlaceLook FilePlace::look() const
{
    PlaceLook look;
    if (!m_foreignLinkOwner.isEmpty()) {
        look.kind = PlaceLook::Link;
        look.foreignOwner = m_foreignLinkOwner;
        look.behindForeignLink = true;
        return look;
    }
    if (m_leadsNowhere) {
        look.kind = PlaceLook::Link;
        return look;
    }
    struct stat status = {};
    if (m_directory < 0
        || ::fstatat(m_directory, m_name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return look;
    look.kind = S_ISREG(status.st_mode)   ? PlaceLook::PlainFile
                : S_ISLNK(status.st_mode) ? PlaceLook::Link
                                          : PlaceLook::Other;
    look.foreignOwner = foreignOwnerOf(status);
    look.writeProtected = look.kind == PlaceLook::PlainFile && isWriteProtected(status);
    look.linkedIntoSharedFolder = isLinkedIntoSharedFolder(status, m_directory);
    return look;
}

std::optional<QByteArray> FilePlace::read(qint64 limit) const
{
    if (m_directory < 0)
        return std::nullopt;
    const FileDescriptor file(::openat(m_directory, m_name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    // Checked on the file opened: one of another user's, or linked into a folder others may
    // write to, is not trusted, whatever the look at the place found before.
    struct stat status = {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > limit || isForeign(status.st_uid)
        || isLinkedIntoSharedFolder(status, m_directory))
        return std::nullopt;
    return readAll(file.get(), limit);
}

QString FilePlace::writeInPlace(const QByteArray &bytes, const QString &shownPath,
                                const InPlaceRule &mayWriteInPlace) const
{
    if (const QString refusal = walkRefusal(); !refusal.isEmpty())
        return failedSaveText(shownPath, refusal);
    if (m_directory < 0)
        return failedSaveText(shownPath, qt_error_string(m_openError));
    // O_NOFOLLOW: a link is refused, not followed; O_NONBLOCK: a pipe or device never makes the
    // open wait. What was opened is checked before anything is written.
    FileDescriptor file(::openat(m_directory, m_name.constData(),
                                 O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen())
        return failedSaveText(shownPath, qt_error_string(errno));
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0)
        return failedSaveText(shownPath, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return failedSaveText(shownPath, errorText(ErrorText::NotAPlainFile));
    if (const QString owner = foreignOwnerOf(status); !owner.isEmpty())
        return failedSaveText(shownPath, foreignOwnerReason(owner));
    if (isWriteProtected(status))
        return failedSaveText(shownPath, WriteProtectedReason);
    if (isLinkedIntoSharedFolder(status, m_directory))
        return failedSaveText(shownPath, SharedHardLinkReason);
    const std::optional<QByteArray> current =
        readAll(file.get(), qMax<qint64>(bytes.size(), 1 << 20));
    if (!current || !mayWriteInPlace(*current))
        return failedSaveText(shownPath, errorText(ErrorText::NotOneToOverwrite));

    // The new length is reserved before the first byte is written, so that a full disk stops
    // the write before it has changed anything. A file system that cannot reserve is written
    // as before.
    if (bytes.size() > status.st_size) {
        const int reserved = ::posix_fallocate(file.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != ENOSYS) {
            // Whatever part was reserved goes again.
            (void)::ftruncate(file.get(), status.st_size);
            return failedSaveText(shownPath, noRoomReason(reserved));
        }
    }
    if (::lseek(file.get(), 0, SEEK_SET) != 0 || !writeAll(file.get(), bytes)
        || ::ftruncate(file.get(), off_t(bytes.size())) != 0 || ::fsync(file.get()) != 0
        || !file.close())
        return failedSaveText(shownPath, qt_error_string(errno));
    return {};
}

QString FilePlace::save(const QByteArray &bytes, const QString &shownPath,
                        const InPlaceRule &mayWriteInPlace) const
{
    if (const QString refusal = walkRefusal(); !refusal.isEmpty())
        return failedSaveText(shownPath, refusal);
    if (m_directory < 0)
        return failedSaveText(shownPath, qt_error_string(m_openError));

    // The file that is replaced, opened to hand on what it keeps.
    struct stat previous = {};
    const bool exists =
        ::fstatat(m_directory, m_name.constData(), &previous, AT_SYMLINK_NOFOLLOW) == 0;
    const FileDescriptor old(exists && S_ISREG(previous.st_mode) ? ::openat(
                                 m_directory, m_name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)
                                                                 : -1);
    if (old.isOpen() && ::fstat(old.get(), &previous) != 0)
        return failedSaveText(shownPath, qt_error_string(errno));
    const bool plain = old.isOpen() && S_ISREG(previous.st_mode);
    if (exists) {
        if (const QString owner = foreignOwnerOf(previous); !owner.isEmpty())
            return failedSaveText(shownPath, foreignOwnerReason(owner));
    }
    if (plain && isWriteProtected(previous))
        return failedSaveText(shownPath, WriteProtectedReason);
    // Every name of a file with further hard links sees the new bytes; but one that others may
    // have linked into their folder is not written at all.
    if (plain && isLinkedIntoSharedFolder(previous, m_directory))
        return failedSaveText(shownPath, SharedHardLinkReason);
    if (plain && previous.st_nlink > 1)
        return writeInPlace(bytes, shownPath, mayWriteInPlace);

    // An unnamed file gets a name only once complete, so a crash leaves nothing behind.
    QByteArray temporary;
    int fd = ::openat(m_directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    if (!unnamed && hasNoUnnamedFiles(errno))
        fd = createNamed(m_directory, temporary);
    if (fd < 0) {
        const int error = errno;
        if (directoryTakesNoNewFile(error) && exists)
            return writeInPlace(bytes, shownPath, mayWriteInPlace);
        return failedSaveText(shownPath, qt_error_string(error));
    }
    FileDescriptor file(fd);
    const auto removeNamed = [&] {
        if (!temporary.isEmpty())
            ::unlinkat(m_directory, temporary.constData(), 0);
    };

    if (!writeAll(file.get(), bytes)) {
        const int error = errno;
        removeNamed();
        return failedSaveText(shownPath, qt_error_string(error));
    }
    // What cannot be handed on to a new file stays where it is: the file is written in place.
    if (plain && !handOnAttributes(old.get(), previous, file.get())) {
        removeNamed();
        return writeInPlace(bytes, shownPath, mayWriteInPlace);
    }
    // renameat() replaces the name itself: a link there is replaced, its target never touched.
    if (::fsync(file.get()) != 0 || (unnamed && !linkUnnamed(file.get(), m_directory, temporary))
        || !file.close()
        || ::renameat(m_directory, temporary.constData(), m_directory, m_name.constData()) != 0) {
        const int error = errno;
        removeNamed();
        return failedSaveText(shownPath, qt_error_string(error));
    }
    return {};
}

QString FilePlace::walkRefusal() const
{
    if (!m_foreignLinkOwner.isEmpty())
        return foreignOwnerReason(m_foreignLinkOwner);
    if (m_leadsNowhere)
        return LinkToNothingReason;
    return {};
}

bool FilePlace::removeIfHolding(const QByteArray &bytes) const
{
    if (m_directory < 0)
        return false;
    const FileDescriptor file(::openat(m_directory, m_name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status = {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || isForeign(status.st_uid) || status.st_size != bytes.size()
        || readAll(file.get(), bytes.size()) != bytes)
        return false;
    // The name still leads to the file just read.
    struct stat named = {};
    if (::fstatat(m_directory, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
        || named.st_dev != status.st_dev || named.st_ino != status.st_ino)
        return false;
    return ::unlinkat(m_directory, m_name.constData(), 0) == 0;
}

QString userName(uint id)
{
    std::vector<char> buffer(16384);
    passwd entry = {};
    passwd *found = nullptr;
    if (::getpwuid_r(uid_t(id), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(id);
}

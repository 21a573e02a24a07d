#include "core/Files.h"

#include "core/FileDescriptor_posix.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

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

// A new file beside `path`, created for writing under a name no one else has; nothing, with
// errno set, when the directory takes no new file.
std::optional<QByteArray> createSibling(const QByteArray &path, int &fd)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray directory = slash < 0 ? QByteArray() : path.left(slash + 1);
    const QByteArray name = path.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            directory + '.' + name.left(64) + '.'
            + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".new";
        // 0666 less the umask, as any new file gets.
        fd = ::open(candidate.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0)
            return candidate;
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Where the directory takes no new file, the file itself may still be written.
bool directoryTakesNoNewFile(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

QString writeInPlace(const QString &path, const QByteArray &bytes, const QString &shownPath,
                     const InPlaceRule &mayWriteInPlace)
{
    // O_NOFOLLOW: a link is refused, not followed; O_NONBLOCK: a pipe or device never makes the
    // open wait. What was opened is checked before anything is written.
    FileDescriptor file(
        ::open(encoded(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen())
        return failedSaveText(shownPath, qt_error_string(errno));
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0)
        return failedSaveText(shownPath, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return failedSaveText(shownPath, QStringLiteral("It is not a plain file."));
    const std::optional<QByteArray> current =
        readAll(file.get(), qMax<qint64>(bytes.size(), 1 << 20));
    if (!current || !mayWriteInPlace(*current))
        return failedSaveText(shownPath,
                              QStringLiteral("The file in its place is not one to overwrite."));
    if (::ftruncate(file.get(), 0) != 0 || ::lseek(file.get(), 0, SEEK_SET) != 0
        || !writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.close())
        return failedSaveText(shownPath, qt_error_string(errno));
    return {};
}

QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath,
                      const InPlaceRule &mayWriteInPlace)
{
    const QByteArray target = encoded(path);
    int fd = -1;
    const std::optional<QByteArray> temporary = createSibling(target, fd);
    FileDescriptor file(fd);
    if (!temporary) {
        const int error = errno;
        struct stat status = {};
        if (directoryTakesNoNewFile(error) && ::lstat(target.constData(), &status) == 0)
            return writeInPlace(path, bytes, shownPath, mayWriteInPlace);
        return failedSaveText(shownPath, qt_error_string(error));
    }

    // A plain file that is replaced hands its permissions on.
    struct stat previous = {};
    if (::lstat(target.constData(), &previous) == 0 && S_ISREG(previous.st_mode))
        ::fchmod(file.get(), previous.st_mode & 07777);

    // rename() replaces the name itself: a link there is replaced, its target never touched.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.close()
        || ::rename(temporary->constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary->constData());
        return failedSaveText(shownPath, qt_error_string(error));
    }
    return {};
}

/*
 * Makes special files and sets up failing writes through direct POSIX calls, each reporting
 * success as a bool. Paths given as QString are encoded with QFile::encodeName, while the
 * functions ending in InBytes pass their bytes on untouched.
 */
#include "SpecialFiles.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

bool makePipe(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeNullDevice(const QString &path)
{
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool giveToAnotherUser(const QString &path)
{
    // A group of -1 leaves the group unchanged.
    return lchown(QFile::encodeName(path).constData(), AnotherUserId, gid_t(-1)) == 0;
}

bool makeHardLink(const QString &existing, const QString &link)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData())
           == 0;
}

bool setModeBits(const QString &path, unsigned mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

bool makeDirectoryInBytes(const QByteArray &path)
{
    return mkdir(path.constData(), 0700) == 0;
}

bool makeFileInBytes(const QByteArray &path, const QByteArray &content)
{
    // O_EXCL makes this fail when anything, even a dangling link, already has that name.
    const int file = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const bool written = write(file, content.constData(), size_t(content.size())) == content.size();
    // close() stands first so that the descriptor is released even after a short write.
    return close(file) == 0 && written;
}

bool enterDirectoryInBytes(const QByteArray &path)
{
    return chdir(path.constData()) == 0;
}

bool removeInBytes(const QByteArray &path)
{
    // unlink() refuses a directory, and rmdir() then removes it if it is empty.
    return unlink(path.constData()) == 0 || rmdir(path.constData()) == 0;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_previous = static_cast<long long>(limit.rlim_cur);
    // By default this signal ends the process; ignored, it lets the write fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, so the destructor can raise it again without privileges.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    m_valid = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_valid)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_previous);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

#pragma once

#include <QByteArray>
#include <QString>

// What a test makes for real besides plain files, directories and links, where the system has it;
// each says whether it could. One implementation per kind of system: SpecialFiles_posix.cpp,
// SpecialFiles_windows.cpp (which has none of these).

// A named pipe (FIFO) at `path`.
bool makePipe(const QString &path);

// A device node at `path` that is the null device; making one takes root.
bool makeNullDevice(const QString &path);

// A user id that no one on a test machine has.
constexpr unsigned AnotherUserId = 4242;

// Gives the file or link at `path` (the link itself, not what it leads to) to the user
// AnotherUserId, as if that user had made it; needs root. False where the system has no such
// owners or the test may not.
bool giveToAnotherUser(const QString &path);

// A second name `link` for the file at `existing` (a hard link).
bool makeHardLink(const QString &existing, const QString &link);

// Sets the permission bits of `path` to `mode` (such as 01777), set-user-ID to sticky included.
bool setModeBits(const QString &path, unsigned mode);

// A directory, or a file holding `content`, whose path is given in the system's bytes, so that
// it may hold bytes that are not valid UTF-8; and that directory made current.
bool makeDirectoryInBytes(const QByteArray &path);
bool makeFileInBytes(const QByteArray &path, const QByteArray &content);
bool enterDirectoryInBytes(const QByteArray &path);
// Removes a file or an empty directory so named.
bool removeInBytes(const QByteArray &path);

// While it lives, writing more than `bytes` bytes into a file fails in this process, as on a full
// disk: the write reports an error instead of the process being stopped. The test's own output
// into a file fails too while it lives; keep it short.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isValid() const { return m_valid; }

private:
    long long m_previous = 0;
    bool m_valid = false;
};

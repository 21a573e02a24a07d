/*
 * Answers false to every request for a special file, so callers can tell that nothing was made.
 */
#include "SpecialFiles.h"

bool makePipe(const QString &)
{
    return false;
}

bool makeNullDevice(const QString &)
{
    return false;
}

bool giveToAnotherUser(const QString &)
{
    return false;
}

bool makeHardLink(const QString &, const QString &)
{
    return false;
}

bool setModeBits(const QString &, unsigned)
{
    return false;
}

bool makeDirectoryInBytes(const QByteArray &)
{
    return false;
}

bool makeFileInBytes(const QByteArray &, const QByteArray &)
{
    return false;
}

bool enterDirectoryInBytes(const QByteArray &)
{
    return false;
}

bool removeInBytes(const QByteArray &)
{
    return false;
}

// `m_valid` keeps its initial false, so isValid() tells the test that no limit is in force.
FileSizeLimit::FileSizeLimit(long long) {}

FileSizeLimit::~FileSizeLimit() = default;

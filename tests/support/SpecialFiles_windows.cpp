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

FileSizeLimit::FileSizeLimit(long long) {}

FileSizeLimit::~FileSizeLimit() = default;

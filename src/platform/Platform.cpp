#include "platform/Platform.h"

#include "platform/QtPlatform.h"

namespace {
Platform *installed = nullptr;
}

Platform::~Platform() = default;

Platform &platform()
{
    if (installed)
        return *installed;
    static QtPlatform real;
    return real;
}

void setPlatform(Platform *replacement)
{
    installed = replacement;
}

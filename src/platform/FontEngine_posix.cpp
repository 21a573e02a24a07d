/*
 * Leaves Qt's text drawing as it is: both questions answer no.
 */
#include "platform/FontEngine.h"

void chooseFontEngine() {}

bool runsUnderWine()
{
    return false;
}

bool scaledTextNeedsNoHinting()
{
    return false;
}

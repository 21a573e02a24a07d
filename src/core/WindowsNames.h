#pragma once

#include <QString>

// Names that Windows reads as another file than the one they name.

// False when Windows, given `windowsPath` (a path in its own form, "\" or "/" between names),
// would open another file than the one the names spell: it drops the dots and spaces at the end
// of every name ("clips." is read as "clips"), and it takes a device name in the last place,
// with any extension ("nul.avs", "COM1.avi"), for the device.
bool windowsKeepsNames(const QString &windowsPath);

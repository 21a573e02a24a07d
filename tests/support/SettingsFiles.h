#pragma once

#include "core/SettingsList.h"

#include <QByteArray>
#include <QStringList>

// Settings files as tests write them, without any window.

// The default settings file as the program writes it.
QByteArray defaultSettingsBytes();

// A settings file from 16 lines (or any other number), each ended by CR LF.
QByteArray settingsBytes(const QStringList &lines);

// The eight settings' values given in the file's order (VirtualDub path first, script target
// last); missing ones are empty.
SettingsValues valuesInFileOrder(const QStringList &values);

// The 16 lines of a complete settings file with these eight values in the file's order.
QStringList fileLinesWithValues(const QStringList &values);

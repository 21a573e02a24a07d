#pragma once

#include <QByteArray>
#include <QStringList>

// Settings files as tests write them, without any window.

// The default settings file as the program writes it.
QByteArray defaultSettingsBytes();

// A settings file from 16 lines (or any other number), each ended by CR LF.
QByteArray settingsBytes(const QStringList &lines);

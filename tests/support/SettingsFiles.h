#pragma once

#include "core/SettingsList.h"

#include <QByteArray>
#include <QStringList>

// Settings files as tests write them, without any window.

// The default settings file as the program writes it.
QByteArray defaultSettingsBytes();

// A settings file from 16 lines (or any other number), each ended by CR LF.
QByteArray settingsBytes(const QStringList &lines);

// Every setting's value as a first start writes it, from the settings table.
SettingsValues defaultValues();

// `values` with `changes` put over them.
SettingsValues with(SettingsValues values, const SettingsValues &changes);

// The default values with `changes` put over them.
SettingsValues defaultsWith(const SettingsValues &changes);

// The 16 lines of a complete settings file with these values; a setting left out is empty.
QStringList fileLinesWithValues(const SettingsValues &values);

// The lines a settings list holds, for tests to compare whole.
struct SettingsListProbe
{
    static const QStringList &lines(const SettingsList &list) { return list.m_lines; }
};

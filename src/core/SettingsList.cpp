/*
 * Stores a setting's text at its value line, index 13 for Language.
 */
#include "core/SettingsList.h"

void SettingsList::setValue(Setting setting, const QString &text)
{
    const qsizetype index = valueLine(setting);
    if (index < m_lines.size())
        m_lines[index] = text;
}

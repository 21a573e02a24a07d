#include "core/SettingsList.h"

void SettingsList::replaceLine(qsizetype index, const QString &text)
{
    if (index >= 0 && index < m_lines.size())
        m_lines[index] = text;
}

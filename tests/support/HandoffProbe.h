#pragma once

#include "handoff/Handoff.h"

#include <QString>

// What the tests read of a hand-off's state beyond what it returns.
class HandoffProbe
{
public:
    // The path of the script the last hand-off wrote; empty before and after a failed write.
    static QString scriptPath(const Handoff &handoff)
    {
        return handoff.m_lastScript ? handoff.m_lastScript->path : QString();
    }
};

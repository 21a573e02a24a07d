#pragma once

#include "handoff/Handoff.h"

#include <QString>

// What the tests read of a hand-off's state beyond what it returns.
class HandoffProbe
{
public:
    // The path of the script the last hand-off wrote or tried to write; empty before.
    static const QString &scriptPath(const Handoff &handoff) { return handoff.m_scriptPath; }
};

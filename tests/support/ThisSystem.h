#pragma once

// The tests run on Linux and, cross-built, on Windows (under Wine too). A data table row that
// holds on one kind of system only says so at the start of its name, with the reason:
//     QTest::newRow("POSIX only, the Wine prefix maps drive paths: drive C")
//     QTest::newRow("Windows only, drive letters are Windows paths: drive root")
// and the test function skips it elsewhere with SKIP_ROW_ON_OTHER_SYSTEMS().

#include <QString>
#include <QSysInfo>
#include <QTest>

inline bool onWindows()
{
    return QSysInfo::productType() == QLatin1String("windows");
}

// The current row's name when it belongs to the other kind of system, else an empty string.
inline QString rowForOtherSystem()
{
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const bool posixOnly = tag.startsWith(QLatin1String("POSIX only"));
    const bool windowsOnly = tag.startsWith(QLatin1String("Windows only"));
    return (posixOnly && onWindows()) || (windowsOnly && !onWindows()) ? tag : QString();
}

#define SKIP_ROW_ON_OTHER_SYSTEMS()                                                                \
    do {                                                                                           \
        const QString otherSystem = rowForOtherSystem();                                           \
        if (!otherSystem.isEmpty())                                                                \
            QSKIP(qPrintable(otherSystem));                                                        \
    } while (false)

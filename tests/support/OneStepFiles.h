#pragma once

#include "handoff/ScriptFile.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QString>

// The file steps of the program on a place opened for the one step, as the tests take them.

inline QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath,
                             const InPlaceRule &mayWriteInPlace)
{
    return FilePlace(path).save(bytes, shownPath, mayWriteInPlace);
}

inline QString writeInPlace(const QString &path, const QByteArray &bytes, const QString &shownPath,
                            const InPlaceRule &mayWriteInPlace)
{
    return FilePlace(path).writeInPlace(bytes, shownPath, mayWriteInPlace);
}

inline ScriptPlace scriptPlace(const QString &nativePath)
{
    return scriptPlace(FilePlace(nativePath));
}

inline QString saveScript(const QString &filePath, const QByteArray &line, const QString &shownPath)
{
    return saveScript(FilePlace(filePath), line, shownPath);
}

// The owner of the settings file at `path`, or of a link on the way to it, when that is anyone
// other than the user running the program or root; empty when it is the user's.
inline QString settingsFileOwner(const QString &path)
{
    return FilePlace(path, LastLink::Followed).look().foreignOwner;
}

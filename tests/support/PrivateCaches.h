#pragma once

#include <QHash>
#include <QString>

// The environment that points the per-user cache (XDG_CACHE_HOME, where the program keeps the
// design font's folder) and fontconfig's cache of the folders a process adds at `directory`, so
// that a test process writes its caches there and nowhere else. Writes the fontconfig
// configuration that does so into `directory`; the fonts and the system's own caches stay as they
// are (the system's configuration is included as it is).
QHash<QString, QString> privateCacheEnvironment(const QString &directory);

// Sets that environment for this process. fontconfig reads its configuration once, at its first
// use: call this before any font is touched, with a directory that outlives the process's fonts.
void keepCachesIn(const QString &directory);

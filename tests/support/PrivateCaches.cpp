/*
 * Writes a small fontconfig configuration into the given directory and returns the two environment
 * variables that lead a process to it. The one function leaves this process's environment alone,
 * so its result can also go to a child process; the other applies the same variables here.
 */
#include "PrivateCaches.h"

#include <QDir>
#include <QFile>

QHash<QString, QString> privateCacheEnvironment(const QString &directory)
{
    const QDir caches(directory);
    // Creates missing parents too, so `directory` itself need not exist before the configuration
    // file is opened in it.
    caches.mkpath(QStringLiteral("fontconfig"));
    // fontconfig writes a new cache to the first of its cache directories it can write to.
    const QByteArray systemConfiguration = qEnvironmentVariableIsSet("FONTCONFIG_FILE")
                                               ? qgetenv("FONTCONFIG_FILE")
                                               : QByteArray("/etc/fonts/fonts.conf");
    const QString configuration = caches.filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The private cachedir stands before the include, which puts it ahead of the directories
        // that the included configuration names.
        file.write("<?xml version=\"1.0\"?>\n"
                   "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                   "<fontconfig>\n  <cachedir>"
                   + QFile::encodeName(caches.filePath(QStringLiteral("fontconfig")))
                   + "</cachedir>\n  <include ignore_missing=\"yes\">" + systemConfiguration
                   + "</include>\n</fontconfig>\n");
    }
    return {{QStringLiteral("FONTCONFIG_FILE"), configuration},
            {QStringLiteral("XDG_CACHE_HOME"), directory}};
}

void keepCachesIn(const QString &directory)
{
    const QHash<QString, QString> environment = privateCacheEnvironment(directory);
    for (auto variable = environment.cbegin(); variable != environment.cend(); ++variable)
        qputenv(variable.key().toLocal8Bit().constData(), QFile::encodeName(variable.value()));
}

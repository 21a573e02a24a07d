#include "platform/WindowDecoration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The key decoration.json gives the frame, and the plugin's file.
constexpr char FrameKey[] = "scriptlotse";
constexpr char PluginFile[] = "wayland-decoration-client/libscriptlotse-decoration.so";

} // namespace

void chooseWindowDecoration()
{
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        return;
    // An install keeps the frame below the library folder (SCRIPTLOTSE_INSTALLED_PLUGINS,
    // relative to the program's folder), which Qt does not search by itself: where the frame lies
    // there, that folder is added to Qt's library paths. The build tree keeps the frame beside the
    // program, which Qt searches already.
    const QString installedFolder = QDir(QCoreApplication::applicationDirPath())
                                        .filePath(QStringLiteral(SCRIPTLOTSE_INSTALLED_PLUGINS));
    if (QFileInfo::exists(QDir(installedFolder).filePath(QLatin1StringView(PluginFile))))
        QCoreApplication::addLibraryPath(QDir::cleanPath(installedFolder));
    const QStringList folders = QCoreApplication::libraryPaths();
    const bool installed = std::any_of(folders.begin(), folders.end(), [](const QString &folder) {
        return QFileInfo::exists(QDir(folder).filePath(QLatin1StringView(PluginFile)));
    });
    if (installed)
        qputenv("QT_WAYLAND_DECORATION", FrameKey);
}

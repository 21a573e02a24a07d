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
    const QStringList folders = QCoreApplication::libraryPaths();
    const bool installed = std::any_of(folders.begin(), folders.end(), [](const QString &folder) {
        return QFileInfo::exists(QDir(folder).filePath(QLatin1StringView(PluginFile)));
    });
    if (installed)
        qputenv("QT_WAYLAND_DECORATION", FrameKey);
}

// Hand-off into a large folder: one hand-off of a video into a target folder on drive C of a Wine
// prefix that holds many files but not the script. The target is named in another letter case
// than its folder, so that a folder name is looked up as Wine looks it up; the script's own name
// is made as given and needs no look through the large folder. `bench_handoff prepare <dir>
// <entries>` makes the prefix, the video and the target folder with that many files in <dir>;
// `bench_handoff run <dir>` hands the video off once (the script stays behind, so each run needs a
// fresh <dir>). bench/handoff-instructions compares the instructions of the hand-off alone
// (callgrind) into a folder of 100,000 entries with those into an empty one.
#include "handoff/Handoff.h"
#include "core/SettingsFile.h"
#include "core/SettingsList.h"
#include "platform/System.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int prepare(const QString &dir, int entries)
{
    const QString prefix = dir + QStringLiteral("/prefix");
    if (!QDir().mkpath(prefix + QStringLiteral("/drive_c/windows/system32"))
        || !QDir().mkpath(prefix + QStringLiteral("/dosdevices"))
        || !QDir().mkpath(prefix + QStringLiteral("/drive_c/Target"))
        || !QDir().mkpath(dir + QStringLiteral("/clips"))
        || !QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"))
        || !QFile::link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"))
        || !writeFile(dir + QStringLiteral("/clips/holiday.avi"), "video"))
        return EXIT_FAILURE;
    // Names as a camera or a cutting program gives them.
    for (int i = 0; i < entries; ++i) {
        const QString name =
            QStringLiteral("/drive_c/Target/clip-%1.avi").arg(i, 6, 10, QLatin1Char('0'));
        if (!writeFile(prefix + name, {}))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int run(const QString &dir)
{
    qputenv("WINEPREFIX", QFile::encodeName(dir + QStringLiteral("/prefix")));
    SettingsList settings(SettingsFile::defaultLines());
    settings.setValue(Setting::ScriptForward, SettingsToken::False);
    settings.setValue(Setting::ScriptTarget, QStringLiteral("C:\\target\\"));
    HandoffRequest request{dir + QStringLiteral("/clips/holiday.avi"), FrameRate::Pal, {}, dir};
    System system;
    Handoff handoff;
    const std::optional<HandoffNotice> notice = handoff.handOff(request, settings, system);
    // Written, with the note that says where.
    const bool written =
        notice && notice->message == HandoffMessage::ScriptWritten
        && QFile::exists(dir + QStringLiteral("/prefix/drive_c/Target/holiday.avs"));
    std::printf("%s\n", written ? "written" : "not written");
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 2 ? argv[1] : "";
    const QString dir = argc > 2 ? QFile::decodeName(argv[2]) : QString();
    if (mode == "prepare" && argc > 3)
        return prepare(dir, std::atoi(argv[3]));
    if (mode == "run")
        return run(dir);
    std::fprintf(stderr, "usage: bench_handoff prepare <dir> <entries> | run <dir>\n");
    return EXIT_FAILURE;
}

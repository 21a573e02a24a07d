// Saves the default settings file at the path given, exactly as the program saves its settings,
// and prints the error box's text on failure. Lets a test save as another user.
#include "core/SettingsFile.h"
#include "settings/SettingsFilePlace.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return EXIT_FAILURE;
    const QString error =
        SettingsFile::save(QString::fromLocal8Bit(argv[1]), SettingsFile::defaultLines());
    if (error.isEmpty())
        return EXIT_SUCCESS;
    std::fputs(qPrintable(error), stderr);
    return EXIT_FAILURE;
}

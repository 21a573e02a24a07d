// Saves the file at the path given over and over, each time 32 MiB of one letter after the other,
// exactly as the program saves its files, and prints a line after each save. Lets a test kill a
// process in the middle of a save: a save this large is still under way when the test, woken by
// the line, kills the process.
#include "platform/Files.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return EXIT_FAILURE;
    const QString path = QFile::decodeName(argv[1]);
    for (int round = 0;; ++round) {
        const QByteArray bytes(32 << 20, char('a' + round % 26));
        if (!FilePlace(path).save(bytes, path, [](const QByteArray &) { return true; }).isEmpty())
            return EXIT_FAILURE;
        std::puts("saved");
        std::fflush(stdout);
    }
}

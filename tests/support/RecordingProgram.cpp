// A stand-in for VirtualDub (and, under the name "wine", for Wine): writes its working directory
// and its argument vector to the file named by SCRIPTLOTSE_RECORD and exits. The record is
// NUL-separated, working directory first, and appears whole: it is written beside the target
// and then renamed. Beside it, "<record>.locale" holds the locale variables it was started with
// (LC_ALL, LC_CTYPE, LANG, NUL-separated, empty where unset), written before the record.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char **argv)
{
    const char *record = std::getenv("SCRIPTLOTSE_RECORD");
    if (!record || !*record)
        return 2;

    const std::string target(record);
    const std::string partial = target + ".part";
    {
        std::ofstream locale(target + ".locale", std::ios::binary | std::ios::trunc);
        for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char *value = std::getenv(variable);
            locale << (value ? value : "") << '\0';
        }
    }
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << std::filesystem::current_path().string() << '\0';
        for (int i = 0; i < argc; ++i)
            out << argv[i] << '\0';
        if (!out)
            return 1;
    }
    return std::rename(partial.c_str(), target.c_str()) == 0 ? 0 : 1;
}

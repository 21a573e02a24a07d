// The Windows stand-in for VirtualDub: writes its working directory and its argument vector, as
// Windows splits its command line, to the file named by SCRIPTLOTSE_RECORD, in the same form as
// RecordingProgram.cpp (UTF-8, NUL-separated, working directory first). The command line itself,
// as the starting program built it, goes to the same name with ".commandline" added, and the ANSI
// code page it runs in (GetACP) to ".acp". Each appears whole: it is written beside its target
// and then renamed.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

bool writeWhole(const std::wstring &target, const std::string &bytes)
{
    const std::wstring partial = target + L".part";
    FILE *out = _wfopen(partial.c_str(), L"wb");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written)
        return false;
    return MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

} // namespace

int main()
{
    const wchar_t *record = _wgetenv(L"SCRIPTLOTSE_RECORD");
    if (!record || !*record)
        return 2;

    wchar_t directory[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH, directory);
    std::string entries = utf8(directory) + '\0';
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 0; argv && i < argc; ++i)
        entries += utf8(argv[i]) + '\0';
    LocalFree(argv);

    const std::wstring target(record);
    if (!writeWhole(target + L".commandline", utf8(GetCommandLineW()))
        || !writeWhole(target + L".acp", std::to_string(GetACP())))
        return 1;
    return writeWhole(target, entries) ? 0 : 1;
}

/*
 * Creates an empty file and keeps it open with no sharing, so other opens of the path fail until
 * the destructor closes the handle.
 */
#include "UnreadableFile.h"

#include <windows.h>

UnreadableFile::UnreadableFile(const QString &path) : m_path(path)
{
    const HANDLE file =
        CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    m_valid = file != INVALID_HANDLE_VALUE;
    if (m_valid)
        m_handle = reinterpret_cast<std::intptr_t>(file);
}

UnreadableFile::~UnreadableFile()
{
    if (m_valid)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

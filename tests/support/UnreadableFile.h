#pragma once

#include <QString>

#include <cstdint>

// A file that exists and is no directory, but that cannot be opened, even by root, while this
// lives. On POSIX a socket bound at the path; on Windows a file that this process holds open
// without sharing, as a program that locks its files does.
class UnreadableFile
{
public:
    explicit UnreadableFile(const QString &path);
    ~UnreadableFile();

    UnreadableFile(const UnreadableFile &) = delete;
    UnreadableFile &operator=(const UnreadableFile &) = delete;

    bool isValid() const { return m_valid; }

private:
    QString m_path;
    std::intptr_t m_handle = -1;
    bool m_valid = false;
};

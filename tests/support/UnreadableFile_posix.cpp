/*
 * Occupies a path with a bound Unix socket, which shows up in the directory but cannot be opened
 * for reading, until the destructor removes it.
 */
#include "UnreadableFile.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

UnreadableFile::UnreadableFile(const QString &path) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name that would leave no room for the terminating zero ends the constructor before a
    // socket is made.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return;
    std::memcpy(address.sun_path, name.constData(), name.size());
    m_handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    m_valid =
        m_handle >= 0
        && ::bind(int(m_handle), reinterpret_cast<const sockaddr *>(&address), sizeof(address))
               == 0;
}

UnreadableFile::~UnreadableFile()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
    if (m_valid)
        QFile::remove(m_path);
}

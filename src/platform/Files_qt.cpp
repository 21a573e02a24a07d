#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The file places on Qt's own calls: Windows' half, and the stand-in for a system without a half
// of its own. Windows has no FIFOs in the file system, and its links need rights that plain users
// lack; QSaveFile's new file beside the old one and its replace are what the system offers. A
// place there is its path: the directory is not held open, and files carry no owner rule of
// POSIX's kind. Elsewhere the stand-in keeps the save atomic and the link at the place unfollowed,
// but neither the checks on owners and hard links nor the directory opened once: those take a
// half of that system's own calls, as Files_linux.cpp has them.

FilePlace::FilePlace(const QString &path, LastLink lastLink) : m_path(path)
{
    // Links there are the user's own: making one takes rights that plain users lack.
    const QFileInfo info(path);
    if (lastLink == LastLink::Followed && info.isSymLink()) {
        m_path = info.canonicalFilePath();
        m_leadsNowhere = m_path.isEmpty();
    }
}

FilePlace::~FilePlace() = default;

PlaceLook FilePlace::look() const
{
    const QFileInfo info(m_path);
    PlaceLook look;
    if (m_leadsNowhere) {
        look.kind = PlaceLook::Link;
        return look;
    }
    if (info.isSymLink())
        look.kind = PlaceLook::Link;
    else if (info.isFile())
        look.kind = PlaceLook::PlainFile;
    else if (info.exists())
        look.kind = PlaceLook::Other;
    look.writeProtected = look.kind == PlaceLook::PlainFile && !info.isWritable();
    return look;
}

std::optional<QByteArray> FilePlace::read(qint64 limit) const
{
    const QFileInfo info(m_path);
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential() || file.size() > limit)
        return std::nullopt;
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

QString FilePlace::writeInPlace(const QByteArray &bytes, const QString &shownPath,
                                const InPlaceRule &mayWriteInPlace) const
{
    if (const QString refusal = walkRefusal(); !refusal.isEmpty())
        return failedSaveText(shownPath, refusal);
    const QFileInfo info(m_path);
    if (info.isSymLink() || !info.isFile())
        return failedSaveText(shownPath, errorText(ErrorText::NotAPlainFile));
    if (look().writeProtected)
        return failedSaveText(shownPath, WriteProtectedReason);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failedSaveText(shownPath, file.errorString());
    if (!mayWriteInPlace(file.readAll()))
        return failedSaveText(shownPath, errorText(ErrorText::NotOneToOverwrite));
    if (!file.resize(0) || !file.seek(0))
        return failedSaveText(shownPath, file.errorString());
    const qint64 written = file.write(bytes);
    if (written >= 0 && written < bytes.size())
        return failedSaveText(shownPath, qt_error_string());
    if (written < 0 || !file.flush())
        return failedSaveText(shownPath, file.errorString());
    return {};
}

QString FilePlace::save(const QByteArray &bytes, const QString &shownPath,
                        const InPlaceRule &mayWriteInPlace) const
{
    if (const QString refusal = walkRefusal(); !refusal.isEmpty())
        return failedSaveText(shownPath, refusal);
    const QFileInfo info(m_path);
    if (info.isSymLink())
        return failedSaveText(shownPath, errorText(ErrorText::IsALink));
    if (look().writeProtected)
        return failedSaveText(shownPath, WriteProtectedReason);
    QSaveFile file(m_path);
    // Unbuffered, so that a write the disk takes only in part (a full disk, a size limit) shows
    // here: buffered, the rest would be dropped at the commit, which then succeeds all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (info.isFile())
            return writeInPlace(bytes, shownPath, mayWriteInPlace);
        return failedSaveText(shownPath, file.errorString());
    }
    const qint64 written = file.write(bytes);
    if (written >= 0 && written < bytes.size())
        // Qt reports no error for a write cut short; the system's reason is still in errno.
        return failedSaveText(shownPath, qt_error_string());
    if (written < 0 || !file.commit())
        return failedSaveText(shownPath, file.errorString());
    return {};
}

bool FilePlace::removeIfHolding(const QByteArray &bytes) const
{
    const QFileInfo info(m_path);
    if (info.isSymLink() || !info.isFile() || info.size() != bytes.size()
        || read(bytes.size()) != bytes)
        return false;
    return QFile::remove(m_path);
}

QString FilePlace::walkRefusal() const
{
    return m_leadsNowhere ? LinkToNothingReason : QString();
}

QString userName(uint id)
{
    return QString::number(id);
}

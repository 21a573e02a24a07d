#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The file rules that the settings file, the script and the desktop seam share. Paths are native
// paths.

// True when something exists at `path` that is not a directory.
bool isExistingFile(const QString &path);

// Decides from a file's current bytes whether it may be written over in place.
using InPlaceRule = std::function<bool(const QByteArray &current)>;

// What is at a file's place, looked at without following a link.
struct PlaceLook
{
    enum Kind { Nothing, PlainFile, Link, Other };
    Kind kind = Nothing;
    // The user's name (or number) when the file or link belongs to anyone other than the user
    // running the program or root; empty otherwise. Such a file is never trusted or written.
    QString foreignOwner;
    // A plain file that has no write permission bit: the user protected it.
    bool writeProtected = false;
};

// A file's place: the directory that holds it, opened once, and the file's name in it. Every step
// on the file (the look at it, the new file, the rename, the in-place write and the removal) acts
// on that open directory, so a folder swapped on the path after the opening changes nothing
// that is written or removed.
class FilePlace
{
public:
    explicit FilePlace(const QString &path);
    ~FilePlace();
    FilePlace(const FilePlace &) = delete;
    FilePlace &operator=(const FilePlace &) = delete;

    const QString &path() const { return m_path; }

    PlaceLook look() const;

    // The bytes of the plain file at the place, not behind a link, read without waiting; nothing
    // when there is none, it is larger than `limit` or cannot be read.
    std::optional<QByteArray> read(qint64 limit) const;

    // Replaces whatever is at the place with a new file holding `bytes`, atomically: the bytes go
    // into a new file in the directory, which takes the name only once complete. A link at the
    // place is replaced, never followed. The file that is replaced hands on its group, its
    // permission bits (less set-user-ID, set-group-ID and sticky), its ACL and extended
    // attributes. A failed write leaves the previous file whole.
    //
    // A plain file is written in place instead where the directory takes no new file, where it
    // has further hard links, or where its attributes cannot be handed on; but only when
    // `mayWriteInPlace` accepts its current bytes. On failure returns the text for the error box,
    // naming the file as `shownPath`; on success an empty text.
    QString save(const QByteArray &bytes, const QString &shownPath,
                 const InPlaceRule &mayWriteInPlace) const;

    // Writes `bytes` over the plain file at the place when `mayWriteInPlace` accepts the bytes
    // that very file holds. The file is opened without following a link and without waiting, and
    // checked once open. The new length is reserved on the disk first: where the disk cannot hold
    // it, the file stays as it was.
    QString writeInPlace(const QByteArray &bytes, const QString &shownPath,
                         const InPlaceRule &mayWriteInPlace) const;

    // Removes the plain file at the place when it still holds exactly `bytes` and belongs to the
    // user; never follows a link. True when it was removed.
    bool removeIfHolding(const QByteArray &bytes) const;

private:
    QString m_path;
    QByteArray m_name;
    int m_directory = -1; // the open directory where the system has such descriptors
    int m_openError = 0;
};

// saveWholeFile() and writeInPlace() on a place opened for the one step.
QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath,
                      const InPlaceRule &mayWriteInPlace);
QString writeInPlace(const QString &path, const QByteArray &bytes, const QString &shownPath,
                     const InPlaceRule &mayWriteInPlace);

// The owner of what is at `path` when the link there or the file it leads to belongs to anyone
// other than the user running the program or root: the user's name, or the number where it has
// none. Empty when everything there is the user's or root's, or nothing is there.
QString foreignOwnerAt(const QString &path);

// The error box's text for a file that could not be written.
QString failedSaveText(const QString &shownPath, const QString &reason);

// The error box's reasons for a file left alone.
QString foreignOwnerReason(const QString &owner);
inline const QString WriteProtectedReason =
    QStringLiteral("It is write-protected (it has no write permission), so it is left as it is.");

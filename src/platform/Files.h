#pragma once

#include "core/ErrorTexts.h"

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

// How a file's place takes a link at the file's own name.
enum class LastLink {
    // The link is the place: it is looked at, replaced or refused, never followed.
    Kept,
    // The links there are followed, hop by hop, to the file they lead to, which is the place: a
    // settings file kept behind a link of the user's.
    Followed,
};

// What is at a file's place, looked at without following a link.
struct PlaceLook
{
    // Link: a link at the place; where the place follows links, a chain of them that leads
    // nowhere or loops.
    enum Kind { Nothing, PlainFile, Link, Other };
    Kind kind = Nothing;
    // The user's name (or number) when the file, or a link on the way to it, belongs to anyone
    // other than the user running the program or root; empty otherwise. Such a file is never
    // trusted or written, and such a link never followed.
    QString foreignOwner;
    // The walk to the place stopped at a link of another user's (named as `foreignOwner`): the
    // place is out of reach.
    bool behindForeignLink = false;
    // A plain file that has no write permission bit: the user protected it.
    bool writeProtected = false;
    // A plain file with further names (hard links) in a folder that anyone but the user and root
    // may write to: where the system lets users link others' files, anyone may have planted it
    // there, and writing it would write a file of the user's elsewhere. Never trusted or written.
    bool linkedIntoSharedFolder = false;
};

// A file's place: the directory that holds it, opened once, and the file's name in it. Every step
// on the file (the look at it, the new file, the rename, the in-place write and the removal) acts
// on that open directory, so a folder swapped on the path after the opening changes nothing
// that is written or removed. The way there is walked one name at a time, each link on it
// followed only when it belongs to the user or root (at most 40 of them, as the system allows):
// a link of anyone else's stops the walk, and the place then holds nothing to read or write.
class FilePlace
{
public:
    explicit FilePlace(const QString &path, LastLink lastLink = LastLink::Kept);
    ~FilePlace();
    FilePlace(const FilePlace &) = delete;
    FilePlace &operator=(const FilePlace &) = delete;

    const QString &path() const { return m_path; }

    PlaceLook look() const;

    // The bytes of the plain file at the place, not behind a link, read without waiting; nothing
    // when there is none, it is larger than `limit`, cannot be read or is not trusted (another
    // user's, or linked into a folder others may write to; checked on the file opened).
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
    // Why the walk to the place leaves nothing to write: a link of another user's on the way, or
    // links that lead nowhere; empty otherwise.
    QString walkRefusal() const;

    QString m_path;
    QByteArray m_name;
    int m_directory = -1; // the open directory where the system has such descriptors
    int m_openError = 0;
    QString m_foreignLinkOwner;  // the owner of a link on the way that was not followed
    bool m_leadsNowhere = false; // followed links that lead to nothing or loop
};

// The name of the user with the number `id`, or the number where there is no such user.
QString userName(uint id);

// The error box's text for a file that could not be written.
QString failedSaveText(const QString &shownPath, const QString &reason);

// The error box's reasons for a file left alone.
QString foreignOwnerReason(const QString &owner);
inline const QString WriteProtectedReason = errorText(ErrorText::WriteProtected);
inline const QString LinkToNothingReason = errorText(ErrorText::LinkToNothing);
inline const QString SharedHardLinkReason = errorText(ErrorText::SharedHardLink);

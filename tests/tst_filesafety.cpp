// What a save trusts, keeps and leaves behind on a POSIX system: other users' files, write
// protection, the directory opened once, group, mode, ACL and attributes, hard links, crashes,
// full disks and long paths. Real files in a temporary directory; another owner is made with
// lchown, which the tests may do as root.
#include "OneStepFiles.h"
#include "PlaceState.h"
#include "SettingsFiles.h"
#include "SpecialFiles.h"
#include "core/Script.h"
#include "core/SettingsFile.h"
#include "platform/Files.h"
#include "settings/SettingsFilePlace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Both scripts end in CR LF. The tests hand saveScript the new text without those two bytes and
// expect them back in the file, so the line end belongs to what these constants check.
const QByteArray OurScript = "DirectShowSource(\"Z:\\clips\\holiday.avi\", fps=25)\r\n";
const QByteArray NewScript = "DirectShowSource(\"Z:\\clips\\other.avi\")\r\n";

// Passed where a save asks for a check of the bytes it is about to replace. It accepts whatever is
// there, so a refusal in these tests must come from something other than the content.
const auto AnyBytes = [](const QByteArray &) { return true; };

// A failed check in here returns from this helper only: the test is marked as failed but runs on.
// The file is flushed and closed when `file` goes out of scope, so later reads see all of the
// bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Hidden and System bring in dot files and broken links, so a temporary file left under such a
// name shows up. QDir sorts by name by default, which lets two lists be compared directly.
QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                               | QDir::NoDotAndDotDot);
}

// Everything below `dir`, links not followed, each with what lies there.
QMap<QString, QString> treeOf(const QString &dir)
{
    // The map sorts by path, so two trees compare equal whatever order the iterator delivers them
    // in.
    QMap<QString, QString> tree;
    // Without FollowSymlinks a link to a folder is listed but not entered, so links in a circle
    // can't make this loop endless.
    QDirIterator entries(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        tree.insert(path, placeState(path));
    }
    return tree;
}

bool needsRoot()
{
    return ::geteuid() != 0;
}

// A file's extended attributes (its ACL among them) by name.
QMap<QByteArray, QByteArray> attributesOf(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    QMap<QByteArray, QByteArray> attributes;
    QByteArray names(65536, '\0');
    // The call fills the buffer with names that each end in a zero byte, and returns -1 on
    // failure. The qMax below turns -1 into 0, so a failure gives an empty map.
    const ssize_t size = ::listxattr(native.constData(), names.data(), size_t(names.size()));
    for (const QByteArray &name : names.left(qMax<ssize_t>(size, 0)).split('\0')) {
        // Splitting at the zero bytes leaves an empty piece after the last name, and also when
        // there are no names; both are skipped.
        if (name.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t got =
            ::getxattr(native.constData(), name.constData(), value.data(), size_t(value.size()));
        // A value is cut to the length reported, so the unused zeros of the buffer don't enter the
        // comparison. An attribute that can't be read is still listed, with an empty value.
        attributes.insert(name, value.left(qMax<ssize_t>(got, 0)));
    }
    return attributes;
}

// Uses lstat, so for a link this describes the link itself. If the call fails, the result stays
// all zeros. The word `struct` is needed because the function stat hides the type of the same
// name.
struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A small tmpfs at `dir`, mounted in a mount namespace of this process's own so that no one
// else sees it; false where the test may not mount.
bool mountSmallDisk(const QString &dir)
{
    // Runs once per process, and later calls reuse the result. Making "/" private with everything
    // below it has to come before the tmpfs mount: a new namespace takes over shared mounts as
    // shared, and the mount would then spread back to the rest of the system.
    static const bool ownNamespace =
        ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ownNamespace
           && ::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k") == 0;
}

// Fills the file system of `path` until it takes no more.
void fillDisk(const QString &path)
{
    // Unbuffered, so that write reports a full disk at once; with a buffer the bytes would first
    // be accepted into memory and the loop would run past the point where the disk is full.
    QFile filler(path);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    // Ends at the first short or failed write. The filler stays on the disk and keeps it full,
    // which is why the test counts it among the entries afterwards.
    while (filler.write(block) == block.size()) {
    }
}

} // namespace

// Qt Test runs each slot once per row that the slot of the same name with _data adds. Each test
// works in a temporary directory of its own, so rows don't affect each other. Cases that need
// root, a mount or a file system feature skip themselves where it is lacking. Refusals are checked
// from two sides: the text returned, and the bytes and directory entries left afterwards.
class FileSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void anotherUsersSettingsFileIsNeitherReadNorWritten_data();
    void anotherUsersSettingsFileIsNeitherReadNorWritten();
    void everyLinkOnTheWayMustBeTheUsers_data();
    void everyLinkOnTheWayMustBeTheUsers();
    void fileWithFurtherNamesIsTrustedOnlyInTheUsersFolder_data();
    void fileWithFurtherNamesIsTrustedOnlyInTheUsersFolder();
    void scriptOfOursIsTakenOnlyWhenTheUsersAndWritable_data();
    void scriptOfOursIsTakenOnlyWhenTheUsersAndWritable();
    void writeProtectedSettingsFileStaysAsItWas_data();
    void writeProtectedSettingsFileStaysAsItWas();
    void swappedFolderChangesNothingElsewhere_data();
    void swappedFolderChangesNothingElsewhere();
    void saveKeepsWhatTheFileWas_data();
    void saveKeepsWhatTheFileWas();
    void killedSaveLeavesNoFileBehind();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
    void pathAtTheSystemsLimitIsSaved();
};

// Table rows stay one case per line.
// clang-format off
void FileSafetyTest::anotherUsersSettingsFileIsNeitherReadNorWritten_data()
{
    // The test picks its set-up by these texts, partly by searching them for "link", so a new
    // value must not contain that word unless a link is to be made.
    QTest::addColumn<QString>("place"); // what is at Skriptlotse.ini; real.ini is a settings file
    QTest::addColumn<bool>("trusted");

    QTest::newRow("another user's file") << "file of another" << false;
    QTest::newRow("another user's link to the user's file") << "link of another" << false;
    QTest::newRow("the user's link to another user's file") << "link to another's" << false;
    QTest::newRow("the user's link to the user's file: the file it leads to is written") << "own link" << true;
    QTest::newRow("the user's file") << "own file" << true;
    QTest::newRow("nothing yet: created") << "none" << true;
}
// clang-format on

void FileSafetyTest::anotherUsersSettingsFileIsNeitherReadNorWritten()
{
    QFETCH(QString, place);
    QFETCH(bool, trusted);
    if (needsRoot())
        QSKIP("giving a file to another user takes root");

    QTemporaryDir dir;
    const QString path = dir.filePath("Skriptlotse.ini");
    const QString real = dir.filePath("real.ini");
    const QByteArray old = "[VirtualDub location]\r\n/tmp/planted.sh\r\n";
    writeFile(real, old);
    // "link of another", "link to another's" and "own link" all end up here, with Skriptlotse.ini
    // leading to real.ini. They differ only in who owns the link and who owns its target.
    if (place.contains("link"))
        QVERIFY(QFile::link(real, path));
    else if (place != "none")
        writeFile(path, old);
    // Ownership of the link itself changes here, not that of its target: with "link of another",
    // real.ini still belongs to the user and the link alone is the reason to refuse.
    if (place == "file of another" || place == "link of another")
        QVERIFY(giveToAnotherUser(path));
    if (place == "link to another's")
        QVERIFY(giveToAnotherUser(real));
    // Taken before the save, so that a temporary file left by a refused save would show as a
    // difference at the end.
    const QStringList entries = entriesOf(dir.path());
    const QString owner = trusted ? QString() : QString::number(AnotherUserId);

    QCOMPARE(settingsFileOwner(path), owner);
    // With "none" a save is allowed, but there is nothing to load yet, hence the extra condition.
    QCOMPARE(SettingsFile::load(path).has_value(), trusted && place != "none");
    const QString error = SettingsFile::save(path, SettingsFile::defaultLines());

    if (trusted) {
        QCOMPARE(error, QString());
        // With "own link" the new bytes must arrive in real.ini while Skriptlotse.ini remains a
        // link. A save that renamed a new file over the path would replace the link and leave
        // real.ini old.
        QCOMPARE(bytesOf(place == "own link" ? real : path), defaultSettingsBytes());
        QCOMPARE(QFileInfo(path).isSymLink(), place == "own link");
        return;
    }
    QCOMPARE(error, failedSaveText(path, foreignOwnerReason(owner)));
    // The comparison above builds its expected text from AnotherUserId, so this pins the number as
    // the user gets to read it, in quotation marks.
    QVERIFY(error.contains("\"4242\""));
    QCOMPARE(bytesOf(real), old);
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QFileInfo(path).isSymLink(), place.contains("link"));
    QCOMPARE(entriesOf(dir.path()), entries);
}

// Table rows stay one case per line.
// clang-format off
void FileSafetyTest::everyLinkOnTheWayMustBeTheUsers_data()
{
    QTest::addColumn<QString>("path");       // the settings file's path
    QTest::addColumn<QStringList>("links");  // "link>target"; "!link>target" for another user's link
    QTest::addColumn<QString>("written");    // the file a save writes; "owner" or "nowhere" for a refusal

    // home/real.ini is a settings file of the user's, home/bashrc another file of the user's.
    QTest::newRow("the user's links, one after the other: the file at the end is written")
        << "proj/Skriptlotse.ini" << QStringList{"proj/Skriptlotse.ini>../shared/x", "shared/x>../home/real.ini"} << "home/real.ini";
    QTest::newRow("the user's links, absolute") << "proj/Skriptlotse.ini" << QStringList{"proj/Skriptlotse.ini>{dir}/shared/x", "shared/x>{dir}/home/real.ini"} << "home/real.ini";
    // The user owns both ends here, the first link and the file. Looking at those two alone would
    // miss the foreign link between them.
    QTest::newRow("another user's link in the middle of the chain")
        << "proj/Skriptlotse.ini" << QStringList{"proj/Skriptlotse.ini>../shared/x", "!shared/x>../home/bashrc"} << "owner";
    // The foreign link is a folder in the middle of the target path rather than the settings file
    // or a link it names directly, so the folders passed through have to be checked as well.
    QTest::newRow("another user's link as a folder on the way")
        << "proj/Skriptlotse.ini" << QStringList{"proj/Skriptlotse.ini>../shared/d/bashrc", "!shared/d>../home"} << "owner";
    QTest::newRow("another user's link as the start directory")
        << "shared/p/Skriptlotse.ini" << QStringList{"!shared/p>../home", "home/Skriptlotse.ini>bashrc"} << "owner";
    QTest::newRow("the user's link as the start directory") << "shared/p/Skriptlotse.ini" << QStringList{"shared/p>../home", "home/Skriptlotse.ini>real.ini"} << "home/real.ini";
    QTest::newRow("40 links, as many as the system follows")
        << "proj/Skriptlotse.ini" << QStringList{"chain:40"} << "home/real.ini";
    // One link more than the system follows. No foreign owner is involved, so the expected result
    // is "nowhere" and not "owner".
    QTest::newRow("41 links") << "proj/Skriptlotse.ini" << QStringList{"chain:41"} << "nowhere";
    QTest::newRow("links in a circle") << "proj/Skriptlotse.ini" << QStringList{"proj/Skriptlotse.ini>a", "proj/a>Skriptlotse.ini"} << "nowhere";
}
// clang-format on

void FileSafetyTest::everyLinkOnTheWayMustBeTheUsers()
{
    QFETCH(QString, path);
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    if (needsRoot())
        QSKIP("giving a link to another user takes root");

    QTemporaryDir dir;
    for (const char *folder : {"proj", "shared", "home"})
        QVERIFY(QDir().mkpath(dir.filePath(folder)));
    const QByteArray old = "[VirtualDub location]\r\n/tmp/planted.sh\r\n";
    writeFile(dir.filePath("home/real.ini"), old);
    writeFile(dir.filePath("home/bashrc"), "export PATH=/opt/planted\n");
    if (links.constFirst().startsWith("chain:")) {
        // Skriptlotse.ini, then links l1, l2, ... each to the next, the last to the file.
        const int count = links.constFirst().mid(6).toInt();
        links.clear();
        // With "chain:40", i = 0 makes Skriptlotse.ini>l1, i = 1 makes l1>l2, and i = 39 makes
        // l39>../home/real.ini. That is 40 links in all, the first one included in the count.
        for (int i = 0; i < count; ++i)
            links << QStringLiteral("proj/%1>%2")
                         .arg(i == 0 ? QStringLiteral("Skriptlotse.ini")
                                     : QStringLiteral("l%1").arg(i),
                              i + 1 == count ? QStringLiteral("../home/real.ini")
                                             : QStringLiteral("l%1").arg(i + 1));
    }
    // Taken by value because the text is edited below. The order of the links doesn't matter: a
    // symbolic link can be made before its target exists.
    for (QString link : links) {
        const bool foreign = link.startsWith(u'!');
        // "!shared/x>../home/bashrc" loses its "!" and becomes a link at shared/x with the target
        // "../home/bashrc". A relative target counts from the folder of the link, here shared. For
        // a link of the user's the removal takes 0 characters.
        link.remove(0, foreign ? 1 : 0).replace(QStringLiteral("{dir}"), dir.path());
        const QString name = dir.filePath(link.section(u'>', 0, 0));
        QVERIFY(QFile::link(link.section(u'>', 1), name));
        if (foreign)
            QVERIFY(giveToAnotherUser(name));
    }
    const QString settings = dir.filePath(path);
    const QMap<QString, QString> before = treeOf(dir.path());

    const QString error = SettingsFile::save(settings, SettingsFile::defaultLines());
    if (written != "owner" && written != "nowhere") {
        QCOMPARE(SettingsFile::distrustText(settings), QString());
        QCOMPARE(error, QString());
        QCOMPARE(bytesOf(dir.filePath(written)), defaultSettingsBytes());
        QCOMPARE(SettingsFile::load(settings), SettingsFile::defaultLines());
        // The links stay as they were; only the file at the end changed.
        QMap<QString, QString> after = treeOf(dir.path());
        // The written file is taken out of both trees because its content was meant to change;
        // everything else, including any additional file, must match.
        after.remove(dir.filePath(written));
        QMap<QString, QString> unchanged = before;
        unchanged.remove(dir.filePath(written));
        QCOMPARE(after, unchanged);
        return;
    }
    QCOMPARE(SettingsFile::load(settings), std::nullopt);
    if (written == "owner") {
        QCOMPARE(settingsFileOwner(settings), QString("4242"));
        QCOMPARE(SettingsFile::distrustText(settings),
                 QStringLiteral("Sie gehört dem Benutzer \"4242\", nicht Ihnen; Scriptlotse liest "
                                "sie nicht und schreibt sie nicht.\n\r\n\rIt belongs to the user "
                                "\"4242\", not to you; Scriptlotse neither reads nor writes it."));
        QCOMPARE(error, failedSaveText(settings, foreignOwnerReason("4242")));
    } else {
        // A chain that is too long or circular says nothing about an owner, so there is no text
        // about distrust; the save still refuses, with the general reason.
        QCOMPARE(SettingsFile::distrustText(settings), QString());
        QCOMPARE(error, failedSaveText(settings, SettingsFile::RefusedFileReason));
    }
    QCOMPARE(treeOf(dir.path()), before);
}

// Table rows stay one case per line.
// clang-format off
void FileSafetyTest::fileWithFurtherNamesIsTrustedOnlyInTheUsersFolder_data()
{
    QTest::addColumn<int>("folderMode");     // of the folder that holds Skriptlotse.ini
    QTest::addColumn<bool>("anotherOwner");  // of that folder
    QTest::addColumn<bool>("hardLinked");    // Skriptlotse.ini a second name of home/bashrc
    QTest::addColumn<bool>("trusted");

    QTest::newRow("the user's folder: written in place, every name sees it") << 0755 << false << true << true;
    QTest::newRow("the user's private folder") << 0700 << false << true << true;
    // A hard link shares owner and mode with the file it was made from, so Skriptlotse.ini looks
    // like the user's own file even if someone else put the name there. Who may write to the
    // folder is what tells the cases apart.
    QTest::newRow("the group may write") << 0775 << false << true << false;
    QTest::newRow("anyone may write") << 0777 << false << true << false;
    // The sticky bit restricts who may remove or rename entries, not who may add them. Other users
    // can still place a further name here, so the folder counts like one with mode 0777.
    QTest::newRow("anyone may write, sticky, as /tmp") << 01777 << false << true << false;
    // Mode 0755 lets only the owner write, but the owner is another user here, so the mode alone
    // doesn't settle it.
    QTest::newRow("another user's folder") << 0755 << true << true << false;
    QTest::newRow("one name only, in a folder anyone may write to") << 01777 << false << false << true;
}
// clang-format on

void FileSafetyTest::fileWithFurtherNamesIsTrustedOnlyInTheUsersFolder()
{
    QFETCH(int, folderMode);
    QFETCH(bool, anotherOwner);
    QFETCH(bool, hardLinked);
    QFETCH(bool, trusted);
    if (needsRoot())
        QSKIP("giving a folder to another user takes root");

    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("home")));
    QVERIFY(QDir().mkpath(dir.filePath("shared")));
    const QString bashrc = dir.filePath("home/bashrc");
    const QString settings = dir.filePath("shared/Skriptlotse.ini");
    const QByteArray old = "[VirtualDub location]\r\n/tmp/planted.sh\r\n";
    writeFile(bashrc, old);
    if (hardLinked)
        QVERIFY(makeHardLink(bashrc, settings));
    else
        writeFile(settings, old);
    // Set after the folder was made, because mkpath leaves the mode to the umask, which would
    // usually take away the write bits that these rows are about.
    QVERIFY(setModeBits(dir.filePath("shared"), unsigned(folderMode)));
    if (anotherOwner)
        QVERIFY(giveToAnotherUser(dir.filePath("shared")));

    const QString error = SettingsFile::save(settings, SettingsFile::defaultLines());
    if (trusted) {
        QCOMPARE(error, QString());
        QCOMPARE(SettingsFile::distrustText(settings), QString());
        QCOMPARE(SettingsFile::load(settings), SettingsFile::defaultLines());
        // Both names stand for one file, so bashrc shows the new bytes only if the save wrote in
        // place; a rename would have cut the two names apart. Without the hard link, bashrc is a
        // separate file and must keep its bytes.
        QCOMPARE(bytesOf(bashrc), hardLinked ? defaultSettingsBytes() : old);
        return;
    }
    QCOMPARE(error, failedSaveText(settings, SharedHardLinkReason));
    QCOMPARE(SettingsFile::distrustText(settings),
             QStringLiteral("Sie hat weitere Namen (harte Links) und liegt in einem Ordner, in den "
                            "auch andere Benutzer schreiben dürfen, kann also eine andere Datei "
                            "von Ihnen sein, die dorthin verlinkt wurde; Scriptlotse liest sie "
                            "nicht und schreibt sie nicht.\n\r\n\rIt has further names (hard "
                            "links) and lies in a folder that other users may write to, so it "
                            "may be another file of yours linked there; Scriptlotse neither reads "
                            "nor writes it."));
    QCOMPARE(SettingsFile::load(settings), std::nullopt);
    // The save itself refuses it too, where the look before it found something else.
    QCOMPARE(saveWholeFile(settings, "x", settings, AnyBytes),
             failedSaveText(settings, SharedHardLinkReason));
    QCOMPARE(writeInPlace(settings, "x", settings, AnyBytes),
             failedSaveText(settings, SharedHardLinkReason));
    QCOMPARE(bytesOf(bashrc), old);
    QCOMPARE(bytesOf(settings), old);
}

// Table rows stay one case per line.
// clang-format off
void FileSafetyTest::scriptOfOursIsTakenOnlyWhenTheUsersAndWritable_data()
{
    QTest::addColumn<bool>("anotherUsers");
    QTest::addColumn<int>("mode");
    QTest::addColumn<ScriptPlace>("found");

    QTest::newRow("the user's, writable: replaced and removed") << false << 0644 << ScriptPlace::OurScript;
    // Any write bit counts, not just the owner's: 0464 & 0222 is 0020, whereas 0444 & 0222 is 0
    // and means write-protected.
    QTest::newRow("the user's, writable by the group only") << false << 0464 << ScriptPlace::OurScript;
    QTest::newRow("another user's") << true << 0644 << ScriptPlace::UsersFile;
    QTest::newRow("another user's, every bit set") << true << 06777 << ScriptPlace::UsersFile;
    // The test runs as root, which the system lets write to a file with mode 0444. The refusal
    // must therefore come from a look at the mode bits, not from a failed open.
    QTest::newRow("the user's, no write bit") << false << 0444 << ScriptPlace::WriteProtected;
    QTest::newRow("the user's, no write bit, executable") << false << 0555 << ScriptPlace::WriteProtected;
}
// clang-format on

void FileSafetyTest::scriptOfOursIsTakenOnlyWhenTheUsersAndWritable()
{
    QFETCH(bool, anotherUsers);
    QFETCH(int, mode);
    QFETCH(ScriptPlace, found);
    if (needsRoot())
        QSKIP("giving a file to another user takes root");

    QTemporaryDir dir;
    const QString script = dir.filePath("holiday.avs");
    writeFile(script, OurScript);
    if (anotherUsers)
        QVERIFY(giveToAnotherUser(script));
    // Comes after the change of owner, since that can clear the set-user-ID and set-group-ID bits.
    // The row with 06777 expects to find exactly these bits again below.
    QCOMPARE(::chmod(QFile::encodeName(script).constData(), mode_t(mode)), 0);

    QCOMPARE(scriptPlace(script), found);
    const bool ours = found == ScriptPlace::OurScript;
    // The write refuses on its own what the look refused.
    const QString error = saveScript(script, NewScript.chopped(2), script);
    QCOMPARE(error.isEmpty(), ours);
    QCOMPARE(bytesOf(script), ours ? NewScript : OurScript);
    if (!ours)
        QCOMPARE(int(statusOf(script).st_mode & 07777), mode);
    // The bytes passed are the ones the file holds at this point, so content is no obstacle. A
    // write-protected script of the user's is removed all the same, because removing a name
    // depends on the folder and not on the file's write bits; another user's script stays.
    QCOMPARE(FilePlace(script).removeIfHolding(ours ? NewScript : OurScript),
             found != ScriptPlace::UsersFile);
}

void FileSafetyTest::writeProtectedSettingsFileStaysAsItWas_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("written");

    QTest::newRow("read only for all") << 0444 << false;
    QTest::newRow("read only for the owner") << 0400 << false;
    QTest::newRow("no bits at all") << 0000 << false;
    QTest::newRow("writable by the owner") << 0644 << true;
    // 0446 & 0222 is 0002, so one write bit is set and the file doesn't count as write-protected,
    // although its owner has none.
    QTest::newRow("writable by others only") << 0446 << true;
}

void FileSafetyTest::writeProtectedSettingsFileStaysAsItWas()
{
    QFETCH(int, mode);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("Skriptlotse.ini");
    writeFile(path, "old\r\n");
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);

    const QString error = SettingsFile::save(path, SettingsFile::defaultLines());

    QCOMPARE(error, written ? QString() : failedSaveText(path, WriteProtectedReason));
    QCOMPARE(bytesOf(path), written ? defaultSettingsBytes() : QByteArray("old\r\n"));
    // Holds for both outcomes: a refused save leaves the mode alone, and a successful one must end
    // with the old mode, whichever way the bytes got there.
    QCOMPARE(int(statusOf(path).st_mode & 07777), mode);
    QCOMPARE(entriesOf(dir.path()), QStringList{"Skriptlotse.ini"});
}

void FileSafetyTest::swappedFolderChangesNothingElsewhere_data()
{
    QTest::addColumn<QString>("step");

    QTest::newRow("new file and rename") << "save";
    QTest::newRow("in-place write") << "in place";
    QTest::newRow("removal") << "remove";
}

void FileSafetyTest::swappedFolderChangesNothingElsewhere()
{
    QFETCH(QString, step);

    // The place is opened, then the folder on its path is swapped for a link to another folder
    // that holds a file of the same name and bytes: every step still acts on the folder opened.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("work"));
    QVERIFY(QDir(dir.path()).mkdir("victim"));
    writeFile(dir.filePath("work/holiday.avs"), OurScript);
    // The same bytes as in work, so that a check of the content can't tell the two files apart. A
    // step that went by the path again would find what it expects and change this file.
    writeFile(dir.filePath("victim/holiday.avs"), OurScript);
    // Must be made before the rename below: from here on the place refers to the folder that was
    // opened, not to whatever its path leads to later.
    const FilePlace place(dir.filePath("work/holiday.avs"));
    QVERIFY(QDir(dir.path()).rename("work", "moved"));
    QVERIFY(QFile::link(dir.filePath("victim"), dir.filePath("work")));

    QByteArray expected;
    if (step == "save") {
        QCOMPARE(place.save(NewScript, place.path(), AnyBytes), QString());
        expected = NewScript;
    } else if (step == "in place") {
        QCOMPARE(place.writeInPlace(NewScript, place.path(), AnyBytes), QString());
        expected = NewScript;
    } else {
        QVERIFY(place.look().kind == PlaceLook::PlainFile);
        QVERIFY(place.removeIfHolding(OurScript));
        expected = "<none>";
    }

    QCOMPARE(bytesOf(dir.filePath("moved/holiday.avs")), expected);
    QCOMPARE(bytesOf(dir.filePath("victim/holiday.avs")), OurScript);
    // A temporary file made by way of the path would land in victim, even if the script there
    // stayed as it was.
    QCOMPARE(entriesOf(dir.filePath("victim")), QStringList{"holiday.avs"});
}

// Table rows stay one case per line.
// clang-format off
void FileSafetyTest::saveKeepsWhatTheFileWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode"); // the file's before the save
    QTest::addColumn<int>("keptMode");

    QTest::newRow("group") << "group" << 0640 << 0640;
    QTest::newRow("permission bits") << "mode" << 0751 << 0751;
    // 07640 & 0777 is 0640: the three special bits go and the nine permission bits stay.
    QTest::newRow("set-user-ID, set-group-ID and sticky bits are not handed on") << "mode" << 07640 << 0640;
    QTest::newRow("user attribute") << "attribute" << 0600 << 0600;
    // With an ACL the group bits of the mode show the mask. The mask r-- turns 0664 into 0644
    // before the save, and that is what must be there afterwards.
    QTest::newRow("ACL with a narrower mask than the group bits had") << "acl" << 0664 << 0644;
    QTest::newRow("second hard link: every name sees the new bytes") << "hard link" << 0644 << 0644;
}
// clang-format on

void FileSafetyTest::saveKeepsWhatTheFileWas()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(int, keptMode);
    if (needsRoot())
        QSKIP("giving a file to another group takes root");

    QTemporaryDir dir;
    const QString path = dir.filePath("Skriptlotse.ini");
    const QByteArray native = QFile::encodeName(path);
    writeFile(path, "old\r\n");
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    // A user ID of -1 leaves the owner as it is, so the file stays the user's and only its group
    // changes.
    if (kind == "group")
        QCOMPARE(::chown(native.constData(), uid_t(-1), gid_t(AnotherUserId)), 0);
    if (kind == "attribute" && ::setxattr(native.constData(), "user.origin", "camera", 6, 0) != 0)
        QSKIP("this file system keeps no user attributes");
    if (kind == "acl") {
        // The named user's entry and a mask of r--: the group bits become the mask's.
        if (QProcess::execute("setfacl", {"-m", "u:4242:rw-,m::r--", path}) != 0)
            QSKIP("no setfacl or no ACLs on this file system");
    }
    const QString other = dir.filePath("other-name.ini");
    if (kind == "hard link")
        QCOMPARE(::link(native.constData(), QFile::encodeName(other).constData()), 0);
    // Taken after the whole set-up, because setfacl has changed the mode and the hard link has
    // added a name by now.
    const struct stat before = statusOf(path);
    const QMap<QByteArray, QByteArray> attributes = attributesOf(path);
    // Checks the set-up itself: if the ACL weren't there before the save, comparing the attributes
    // afterwards would prove nothing about it.
    QCOMPARE(attributes.contains("system.posix_acl_access"), kind == "acl");

    QCOMPARE(SettingsFile::save(path, SettingsFile::defaultLines()), QString());

    QCOMPARE(bytesOf(path), defaultSettingsBytes());
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(int(after.st_mode & 07777), keptMode);
    QCOMPARE(attributesOf(path), attributes);
    if (kind == "hard link") {
        QCOMPARE(bytesOf(other), defaultSettingsBytes());
        // The same inode number shows that the file was written in place, which is what keeps the
        // second name attached to it.
        QCOMPARE(after.st_ino, before.st_ino);
    }
    QCOMPARE(entriesOf(dir.path()).size(), kind == "hard link" ? 2 : 1);
}

// The file is one whole save of save_in_loop: 32 MiB of one letter.
static bool isOneWholeSave(const QByteArray &bytes)
{
    // The size is compared first, so front() isn't reached for an empty file. A file cut short
    // fails on the size, 33,554,432 bytes, and one mixed from saves with different letters fails
    // on the count.
    return bytes.size() == 32 << 20 && bytes.count(bytes.front()) == bytes.size();
}

void FileSafetyTest::killedSaveLeavesNoFileBehind()
{
    // A process saves 32 MiB in a loop; each time it reports a save, the file is checked while
    // the next save is under way, and then the process is killed, five times over. The file is
    // always one whole save, and nothing else is ever left in its directory.
    QTemporaryDir dir;
    const QString path = dir.filePath("holiday.avs");
    // A single byte can't pass for a whole save, so the first check succeeds only if the new
    // process has really replaced the file.
    writeFile(path, "-");
    for (int round = 0; round < 5; ++round) {
        QProcess saving;
        saving.start(SAVE_IN_LOOP_PROGRAM, {path});
        QVERIFY(saving.waitForStarted());
        QVERIFY2(saving.waitForReadyRead(), saving.readAllStandardError().constData());
        QVERIFY(isOneWholeSave(bytesOf(path)));
        ::kill(pid_t(saving.processId()), SIGKILL);
        // Waits until the process is gone, so that nothing can still change the directory while it
        // is examined.
        QVERIFY(saving.waitForFinished());

        // SIGKILL can't be caught, so the process had no chance to tidy up. A half-written file
        // with a name of its own would be listed here.
        QCOMPARE(entriesOf(dir.path()), QStringList{"holiday.avs"});
        QVERIFY(isOneWholeSave(bytesOf(path)));
    }
}

void FileSafetyTest::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("full tmpfs: in-place write") << "tmpfs" << true;
    QTest::newRow("full tmpfs: new file") << "tmpfs" << false;
    QTest::newRow("file size limit: in-place write") << "limit" << true;
}

void FileSafetyTest::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(QString, disk);
    QFETCH(bool, inPlace);

    QTemporaryDir dir;
    const QString diskDir = dir.filePath("disk");
    QVERIFY(QDir(dir.path()).mkdir("disk"));
    if (disk == "tmpfs" && !mountSmallDisk(diskDir))
        QSKIP("mounting a small tmpfs takes root and a mount namespace of the test's own");
    // Declared after `dir`, so it runs before the temporary directory is removed, also when a
    // check returns early. MNT_DETACH takes the mount out of the tree even if something on it is
    // still in use.
    const auto unmount = qScopeGuard([&] {
        if (disk == "tmpfs")
            ::umount2(QFile::encodeName(diskDir).constData(), MNT_DETACH);
    });
    const QString path = diskDir + "/Skriptlotse.ini";
    const QByteArray old = defaultSettingsBytes();
    writeFile(path, old);
    // The file's last page may have unused room even on a full disk. Growing by 16 KiB needs
    // further pages, so the write is sure to run out of space.
    const QByteArray grown = old + QByteArray(16 * 1024, 'x');

    QString error;
    if (disk == "tmpfs") {
        fillDisk(diskDir + "/filler");
        error = inPlace ? FilePlace(path).writeInPlace(grown, path, AnyBytes)
                        : FilePlace(path).save(grown, path, AnyBytes);
    } else {
        // The limit lies 100 bytes beyond the old size, so an in-place write can get past the old
        // end before it fails, and the old content and length must then be restored. The limit
        // object lives only in this block, before the file is examined.
        const FileSizeLimit limit(old.size() + 100);
        QVERIFY(limit.isValid());
        error = FilePlace(path).writeInPlace(grown, path, AnyBytes);
    }

    // For a new file the reason is left empty, so just the beginning of the message is compared;
    // the in-place write must also name the lack of room.
    QVERIFY2(error.startsWith(failedSaveText(path, inPlace ? "The disk has no room" : "")),
             qPrintable(error));
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(entriesOf(diskDir).contains("Skriptlotse.ini"), true);
    // On the tmpfs the two entries are the settings file and the filler; a third would be a
    // leftover of the failed save.
    QCOMPARE(entriesOf(diskDir).size(), disk == "tmpfs" ? 2 : 1);
}

void FileSafetyTest::pathAtTheSystemsLimitIsSaved()
{
    // A path of 4,090 bytes with a short name: a temporary name longer than the name would take
    // the path past the system's limit of 4,095.
    QTemporaryDir dir;
    QString folder = dir.path();
    const QString name = QStringLiteral("holiday.avs");
    // Adds 101 characters per round while more than 200 are missing, so 100 to 200 are left for
    // the last folder. From a directory of 30 characters, 4,048 are missing at first and 109 after
    // 39 rounds.
    while (4090 - folder.size() - 1 - name.size() > 200)
        folder += u'/' + QString(100, u'd');
    // The 2 stands for the slashes before and after this folder. In the same example, 4,090 -
    // 3,969 - 2 - 11 gives 108 letters, which is well within the 255 bytes a single name may have.
    folder += u'/' + QString(4090 - folder.size() - 2 - name.size(), u'e');
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u'/' + name;
    // The sums above count characters while the system's limit counts bytes. The two agree only if
    // the temporary directory's path is plain ASCII, and this check makes sure of it.
    QCOMPARE(QFile::encodeName(path).size(), 4090);
    writeFile(path, OurScript);

    // Only 5 bytes are left up to the limit, so this passes only if the save gets by without a
    // full path that is much longer than the script's own.
    QCOMPARE(saveScript(path, NewScript.chopped(2), path), QString());

    QCOMPARE(bytesOf(path), NewScript);
    QCOMPARE(entriesOf(folder), QStringList{name});
}

// Runs the tests with a QCoreApplication, so no display is needed. The class is declared in a
// source file, which is why the moc output has to be included after it.
QTEST_GUILESS_MAIN(FileSafetyTest)
#include "tst_filesafety.moc"

// The design font's folder: links to Wine's font files in the user's cache, which fontconfig
// caches, and the font as the windows get it whether the folder can be made or not.
#include "PrivateCaches.h"

#include "platform/FontFolder.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>

namespace {

const QStringList FontFiles = {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")};
const char *const ChildArgument = "--register-design-fonts";

// The child process: registers the design fonts as a start does, then the About window's, then
// drops Qt's font database and its application fonts (after which Qt has fontconfig forget the
// fonts the process gave it), and prints the family the windows' Tahoma resolves to after each
// step: Tahoma, or "other".
int registerInChild(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (systemHasFontFamily(QStringLiteral("Tahoma"))) {
        std::puts("system");
        return 0;
    }
    const auto resolved = [] {
        const QString family = QFontInfo(tahoma(11)).family();
        return family == QLatin1String("Tahoma") ? family : QStringLiteral("other");
    };
    registerDesignFonts();
    const QString designed = resolved();
    registerAboutFonts();
    const QString afterAbout = resolved();
    QFontDatabase::removeAllApplicationFonts();
    const QString afterRefresh = resolved();
    std::printf("%s|%s|%s\n", qPrintable(designed), qPrintable(afterAbout),
                qPrintable(afterRefresh));
    return 0;
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Newest time of the files fontconfig wrote into `directory`.
QDateTime newestCache(const QString &directory)
{
    QDateTime newest;
    const QFileInfoList caches = QDir(directory).entryInfoList({QStringLiteral("*.cache-*")});
    for (const QFileInfo &cache : caches)
        newest = std::max(newest, cache.lastModified());
    return newest;
}

} // namespace

class TestFontFolder : public QObject
{
    Q_OBJECT

private slots:
    void linkedFolder_data();
    void linkedFolder();
    void registration_data();
    void registration();
};

enum class Before {
    Nothing,
    CurrentFolder,
    LinkElsewhere,
    FontChangedLater,
    LinkNoLongerNeeded,
    FolderIsAFile
};

void TestFontFolder::linkedFolder_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("sourceMissing");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("renewed");

    QTest::newRow("first start") << Before::Nothing << false << true << true;
    QTest::newRow("folder current: kept, its cache stays valid")
        << Before::CurrentFolder << false << true << false;
    QTest::newRow("a link leads elsewhere") << Before::LinkElsewhere << false << true << true;
    QTest::newRow("a font file changed after the folder was made")
        << Before::FontChangedLater << false << true << true;
    QTest::newRow("a link to a font no longer asked for: it goes")
        << Before::LinkNoLongerNeeded << false << true << true;
    QTest::newRow("folder below a regular file")
        << Before::FolderIsAFile << false << false << false;
    QTest::newRow("font file missing") << Before::Nothing << true << false << false;
}

void TestFontFolder::linkedFolder()
{
    QFETCH(Before, before);
    QFETCH(bool, sourceMissing);
    QFETCH(bool, made);
    QFETCH(bool, renewed);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("wine")));
    const QString source = dir.filePath(QStringLiteral("wine"));
    for (const QString &file : FontFiles) {
        if (sourceMissing && file == FontFiles.last())
            continue;
        QFile font(QDir(source).filePath(file));
        QVERIFY(font.open(QIODevice::WriteOnly));
        font.write("font");
    }
    const QString folder = dir.filePath(QStringLiteral("cache/scriptlotse/fonts"));
    // A folder's time set apart from now, so that a folder made anew shows.
    const auto setFolderTime = [&folder](std::chrono::hours offset) {
        std::filesystem::last_write_time(fsPath(folder),
                                         std::filesystem::file_time_type::clock::now() + offset);
    };

    switch (before) {
    case Before::Nothing:
        break;
    case Before::CurrentFolder:
        QCOMPARE(linkedFontFolder(folder, source, FontFiles), folder);
        // Made after the font files' last change (which cannot be set back).
        setFolderTime(std::chrono::hours(1));
        break;
    case Before::FontChangedLater:
        QCOMPARE(linkedFontFolder(folder, source, FontFiles), folder);
        // Made an hour before the font files were put in place (a newer package).
        setFolderTime(-std::chrono::hours(1));
        break;
    case Before::LinkElsewhere:
        QCOMPARE(linkedFontFolder(folder, source, FontFiles), folder);
        QVERIFY(QFile::remove(QDir(folder).filePath(FontFiles.first())));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.ttf")),
                            QDir(folder).filePath(FontFiles.first())));
        setFolderTime(std::chrono::hours(1));
        break;
    case Before::LinkNoLongerNeeded:
        QCOMPARE(linkedFontFolder(folder, source, FontFiles), folder);
        QVERIFY(QFile::link(QDir(source).filePath(FontFiles.first()),
                            QDir(folder).filePath(QStringLiteral("ms_sans_serif.ttf"))));
        setFolderTime(std::chrono::hours(1));
        break;
    case Before::FolderIsAFile: {
        QFile file(dir.filePath(QStringLiteral("cache")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    }
    const QDateTime folderTimeBefore = QFileInfo(folder).lastModified();

    const QString result = linkedFontFolder(folder, source, FontFiles);

    if (!made) {
        QVERIFY(result.isEmpty());
        return;
    }
    QCOMPARE(result, folder);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             FontFiles);
    for (const QString &file : FontFiles) {
        const QFileInfo link(QDir(folder).filePath(file));
        QVERIFY2(link.isSymLink(), qPrintable(file));
        QCOMPARE(link.symLinkTarget(), QDir(source).filePath(file));
    }
    // A folder made anew has a new time, by which fontconfig sees its cache of it is out of date.
    QCOMPARE(QFileInfo(folder).lastModified() != folderTimeBefore, renewed);
}

void TestFontFolder::registration_data()
{
    QTest::addColumn<bool>("cacheWritable");
    QTest::addColumn<int>("starts");
    // Tahoma as designed, after the About window's font, after Qt's font database is dropped.
    QTest::addColumn<QString>("families");

    QTest::newRow("first start, cache written") << true << 1 << "Tahoma|Tahoma|Tahoma";
    QTest::newRow("second start, cache read") << true << 2 << "Tahoma|Tahoma|Tahoma";
    // Registered as Qt's application fonts, which go with the others.
    QTest::newRow("cache below a regular file: the files one by one")
        << false << 1 << "Tahoma|Tahoma|other";
}

// Each start in a process of its own: fontconfig and Qt's font database are the process's.
void TestFontFolder::registration()
{
    QFETCH(bool, cacheWritable);
    QFETCH(int, starts);
    QFETCH(QString, families);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    const QHash<QString, QString> caches =
        privateCacheEnvironment(dir.filePath(QStringLiteral("caches")));
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString cacheHome = cacheWritable ? dir.filePath(QStringLiteral("home-cache"))
                                            : dir.filePath(QStringLiteral("file/home-cache"));
    const QString fontconfigCaches = dir.filePath(QStringLiteral("caches/fontconfig"));

    QDateTime firstCache;
    for (int start = 1; start <= starts; ++start) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto variable = caches.cbegin(); variable != caches.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildArgument)});
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        if (output == QLatin1String("system"))
            QSKIP("the system has a Tahoma of its own");
        QCOMPARE(output, families);
        if (start == 1)
            firstCache = newestCache(fontconfigCaches);
    }

    const QString folder = cacheHome + QStringLiteral("/scriptlotse/fonts");
    QCOMPARE(QFileInfo(QDir(folder).filePath(FontFiles.first())).isSymLink(), cacheWritable);
    // fontconfig cached the folder at the first start and read that cache at the next.
    QCOMPARE(firstCache.isValid(), cacheWritable);
    QCOMPARE(newestCache(fontconfigCaches), firstCache);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], ChildArgument) == 0)
        return registerInChild(argc, argv);
    QApplication application(argc, argv);
    TestFontFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfolder.moc"

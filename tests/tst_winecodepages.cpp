// The code pages as Wine itself reads them: every character the Linux build writes into a script,
// in each ANSI code page, must come back as itself when a Windows program decodes its bytes. The
// Linux build's table (tests/support/AnsiTable.cpp) is named by SCRIPTLOTSE_LINUX_ANSI_TABLE.
// Built for Windows only.
#include <QFile>
#include <QHash>
#include <QTest>

#include <windows.h>

class WineCodePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void linuxBytesReadBackAsTheSameCharacter();
};

namespace {

bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// `bytes` as a Windows program reads them in `codePage`; empty where they are no valid text.
QString decoded(int codePage, const QByteArray &bytes)
{
    wchar_t units[8] = {};
    const int size = MultiByteToWideChar(UINT(codePage), MB_ERR_INVALID_CHARS, bytes.constData(),
                                         int(bytes.size()), units, 8);
    return size > 0 ? QString::fromWCharArray(units, size) : QString();
}

} // namespace

void WineCodePagesTest::linuxBytesReadBackAsTheSameCharacter()
{
    const QString table = qEnvironmentVariable("SCRIPTLOTSE_LINUX_ANSI_TABLE");
    if (table.isEmpty()) {
        if (runsUnderWine())
            QFAIL(
                "Under Wine the Linux build's table must be given (SCRIPTLOTSE_LINUX_ANSI_TABLE)");
        QSKIP("No Linux build beside this Windows");
    }
    QFile file(table);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(table));

    QHash<int, int> checked;
    QStringList misread;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        QCOMPARE(fields.size(), 3);
        const int page = fields.at(0).toInt();
        const auto character = QString(QChar(char16_t(fields.at(1).toUInt(nullptr, 16))));
        const QByteArray bytes = QByteArray::fromHex(fields.at(2));
        ++checked[page];
        const QString read = decoded(page, bytes);
        if (read != character)
            misread << QStringLiteral("%1: U+%2 written as %3, read as %4")
                           .arg(page)
                           .arg(QString::fromLatin1(fields.at(1)),
                                QString::fromLatin1(fields.at(2)),
                                QString::fromLatin1(read.toUtf8().toHex(' ')));
    }
    // Every page is there, each with more than ASCII.
    for (const int page :
         {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258})
        QVERIFY2(checked.value(page) > 128, qPrintable(QString::number(page)));
    QVERIFY2(misread.isEmpty(),
             qPrintable(QString::number(misread.size()) + QStringLiteral(" misread, first: ")
                        + misread.mid(0, 20).join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(WineCodePagesTest)
#include "tst_winecodepages.moc"

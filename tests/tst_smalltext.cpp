// The small captions (9 and 11 pixels) as the program draws them, against the same captions drawn
// by FreeType. Under Wine the program asks Qt's Windows platform for its FreeType font engine: the
// GDI engine draws Wine's Tahoma bitmaps with strokes missing ("Chne" for "Ohne", "With out").
// The reference is drawn by this test program started again with that engine named outright;
// elsewhere FreeType is the only engine, and real Windows draws Microsoft's Tahoma with its own.
// At device pixel ratios of 1, 1.5 and 2, as 96, 144 and 192 dpi give.
#include "AppUnderTest.h"

#include "platform/FontEngine.h"
#include "ui/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage whiteImage(const QSizeF &size, qreal ratio)
{
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

struct Caption
{
    QString control;
    QString text;
    QFont font;
};

// Every caption in 9 or 11 pixels that the three windows show in `language`.
QList<Caption> smallCaptions(AppUnderTest &app, const QString &language)
{
    QStringList lines = SettingsFile::defaultLines();
    lines[valueLine(Setting::Language)] = language;
    app.writeSettings(settingsBytes(lines));
    app.mainWindow->refreshSettings();
    app.settingsDialog();
    app.aboutWindow();
    QList<Caption> captions;
    for (QWidget *control : app.mainWindow->findChildren<QWidget *>()) {
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            text = box->title();
        else if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        const int size = control->font().pixelSize();
        text = text.trimmed().remove(u'&');
        if (!text.isEmpty() && !text.contains(u'<') && (size == 9 || size == 11))
            captions << Caption{control->objectName(), text, control->font()};
    }
    return captions;
}

// Each small caption drawn black on white at `ratio`, as the windows draw it.
QList<QImage> drawnCaptions(const QString &language, qreal ratio, QStringList *names = nullptr)
{
    AppUnderTest app;
    QList<QImage> images;
    for (const Caption &caption : smallCaptions(app, language)) {
        const QFontMetricsF metrics(caption.font);
        QImage image = whiteImage(
            QSizeF(metrics.horizontalAdvance(caption.text) + 8, metrics.height() + 4), ratio);
        QPainter painter(&image);
        painter.setFont(caption.font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2, 2 + metrics.ascent()), caption.text);
        painter.end();
        images << image;
        if (names)
            *names << caption.control + QStringLiteral(" \"") + caption.text + u'"';
    }
    return images;
}

const char *const ReferenceVariable = "SCRIPTLOTSE_FREETYPE_REFERENCE";
const QList<qreal> Ratios = {1.0, 1.5, 2.0};
const QStringList Languages = {QStringLiteral("deu"), QStringLiteral("eng")};

QString referenceName(const QString &directory, const QString &language, qreal ratio, int index)
{
    return QStringLiteral("%1/%2-%3-%4.png").arg(directory, language).arg(ratio).arg(index);
}

} // namespace

class SmallTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void smallCaptionsKeepEveryStroke_data();
    void smallCaptionsKeepEveryStroke();

private:
    QTemporaryDir references;
};

void SmallTextTest::initTestCase()
{
    if (!runsUnderWine())
        return;
    QVERIFY(references.isValid());
    QProcess reference;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ReferenceVariable), references.path());
    reference.setProcessEnvironment(environment);
    reference.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(reference.waitForFinished(120000));
    QCOMPARE(reference.exitCode(), 0);
}

void SmallTextTest::smallCaptionsKeepEveryStroke_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("ratio");
    for (const QString &language : Languages) {
        for (const qreal ratio : Ratios)
            QTest::addRow("%s at %.1fx", qPrintable(language), ratio) << language << ratio;
    }
}

void SmallTextTest::smallCaptionsKeepEveryStroke()
{
    QFETCH(QString, language);
    QFETCH(qreal, ratio);

    QStringList names;
    const QList<QImage> drawn = drawnCaptions(language, ratio, &names);
    QVERIFY(drawn.size() >= 10);
    if (!runsUnderWine())
        QSKIP("FreeType draws every caption here; only Wine offers another engine for Tahoma");
    for (int i = 0; i < drawn.size(); ++i) {
        const QImage reference(referenceName(references.path(), language, ratio, i));
        QVERIFY2(!reference.isNull(), qPrintable(names.at(i) + QStringLiteral(": no reference")));
        QVERIFY2(drawn.at(i).convertToFormat(QImage::Format_RGB32)
                     == reference.convertToFormat(QImage::Format_RGB32),
                 qPrintable(names.at(i) + QStringLiteral(" drawn otherwise than by FreeType")));
    }
}

// Started as the reference: FreeType named outright, every caption written as a picture.
int drawReferences(int argc, char *argv[], const QString &directory)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    QApplication application(argc, argv);
    prepareApplication();
    for (const QString &language : Languages) {
        for (const qreal ratio : Ratios) {
            const QList<QImage> images = drawnCaptions(language, ratio);
            for (int i = 0; i < images.size(); ++i) {
                if (!images.at(i).save(referenceName(directory, language, ratio, i)))
                    return 1;
            }
        }
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ReferenceVariable))
        return drawReferences(argc, argv, qEnvironmentVariable(ReferenceVariable));
    chooseFontEngine();
    QApplication application(argc, argv);
    prepareApplication();
    SmallTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smalltext.moc"

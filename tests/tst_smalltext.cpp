// The small captions (9 and 11 pixels) as the program's font engine draws them, letter by letter
// against the letters' own outlines filled by Qt: a letter that loses a stroke ("C" for "O") or
// moves off its place ("With out") leaves its cell short of ink. Started as the program starts,
// with its choice of font engine (under Wine: FreeType), at device pixel ratios of 1, 1.5 and 2 as
// 96, 144 and 192 dpi give.
#include "AppUnderTest.h"

#include "platform/FontEngine.h"
#include "ui/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QTextLayout>

namespace {

// Ink of each letter cell of `text` in `image`, cells given by their left and right edges.
QList<double> cellInks(const QImage &image, const QList<std::pair<qreal, qreal>> &cells,
                       qreal ratio)
{
    QList<double> inks;
    for (const auto &[left, right] : cells) {
        double ink = 0;
        const int from = qMax(0, qRound(left * ratio));
        const int to = qMin(image.width(), qRound(right * ratio));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = from; x < to; ++x)
                ink += 255 - qGray(image.pixel(x, y));
        }
        inks << ink / 255;
    }
    return inks;
}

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

} // namespace

class SmallTextTest : public QObject
{
    Q_OBJECT

private slots:
    void smallCaptionsKeepEveryStroke_data();
    void smallCaptionsKeepEveryStroke();
};

void SmallTextTest::smallCaptionsKeepEveryStroke_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("ratio");
    for (const char *language : {"deu", "eng"}) {
        for (const qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%s at %.1fx", language, ratio) << QString::fromLatin1(language) << ratio;
    }
}

void SmallTextTest::smallCaptionsKeepEveryStroke()
{
    QFETCH(QString, language);
    QFETCH(qreal, ratio);

    AppUnderTest app;
    const QList<Caption> captions = smallCaptions(app, language);
    QVERIFY(captions.size() >= 10);
    for (const Caption &caption : captions) {
        QTextLayout layout(caption.text, caption.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QFontMetricsF metrics(caption.font);
        const QSizeF size(layout.boundingRect().width() + 4, metrics.height() + 4);
        const QPointF baseline(2, 2 + metrics.ascent());

        QImage drawn = whiteImage(size, ratio);
        QPainter painter(&drawn);
        painter.setFont(caption.font);
        painter.setPen(Qt::black);
        painter.drawText(baseline, caption.text);
        painter.end();

        // The outlines at the same places, filled smoothly by Qt itself.
        QImage outlined = whiteImage(size, ratio);
        QPainterPath outlines;
        QList<std::pair<qreal, qreal>> cells;
        for (int i = 0; i < caption.text.size(); ++i) {
            const qreal left = layout.lineAt(0).cursorToX(i) + baseline.x();
            const qreal right = layout.lineAt(0).cursorToX(i + 1) + baseline.x();
            if (!caption.text.at(i).isSpace())
                cells << std::pair(left, right);
        }
        outlines.addText(baseline, caption.font, caption.text);
        painter.begin(&outlined);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outlines, Qt::black);
        painter.end();

        const QList<double> drawnInks = cellInks(drawn, cells, ratio);
        const QList<double> outlineInks = cellInks(outlined, cells, ratio);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            QVERIFY2(drawnInks.at(i) >= 0.7 * outlineInks.at(i),
                     qPrintable(QStringLiteral("%1 \"%2\": letter %3 drawn with %4 of its "
                                               "outline's %5 black pixels")
                                    .arg(caption.control, caption.text)
                                    .arg(i + 1)
                                    .arg(drawnInks.at(i), 0, 'f', 1)
                                    .arg(outlineInks.at(i), 0, 'f', 1)));
        }
    }
}

int main(int argc, char *argv[])
{
    chooseFontEngine();
    QApplication application(argc, argv);
    prepareApplication();
    SmallTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smalltext.moc"

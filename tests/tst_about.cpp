// The About window: its texts whatever the language, the two links, how it closes, the donation
// choice kept between showings, and the picture and colours of the donate button.
#include "AppUnderTest.h"
#include "controls/FlatButton.h"
#include "controls/WeightedText.h"
#include "core/AboutLinks.h"
#include "core/ProgramDetails.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <QTimer>

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void links_data();
    void links();
    void otherControlsDoNothing();
    void linkAddresses_data();
    void linkAddresses();
    void enterClosesEscapeDoesNot_data();
    void enterClosesEscapeDoesNot();
    void donationChoiceSurvivesReopening();
    void aboutCommandShowsItModallyOverTheMainWindow();
    void nameAndLinksAreDrawnInTheirFaceOrAScalableOne_data();
    void nameAndLinksAreDrawnInTheirFaceOrAScalableOne();
    void nameLettersStandApart();
    void okButtonFrameFillsTheButton();
    void pictureShowsAroundAndBetweenDonateLetters();
    void donateCaptionIsNavyButItsButtonLooksKeepTheSystemColours_data();
    void donateCaptionIsNavyButItsButtonLooksKeepTheSystemColours();
};

// Table rows stay one case per line.
// clang-format off
void AboutTest::texts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    const auto text = [](const char *control, const QString &expected) {
        QTest::newRow(control) << QString::fromLatin1(control) << QByteArray("text") << QVariant(expected);
    };
    QTest::newRow("window") << QStringLiteral("AboutWindow") << QByteArray("windowTitle") << QVariant(QStringLiteral("Über..."));
    text("okButton", QStringLiteral("OK"));
    text("donationLine1", QStringLiteral("Nutze den PayPal Spende-Button, wenn Du Dich beim"));
    text("donationLine2", QStringLiteral("Autor mit einer kleinen Spende bedanken möchtest."));
    text("oneEuroButton", QStringLiteral("1 €"));
    text("twoEuroButton", QStringLiteral("2 €"));
    text("fiveEuroButton", QStringLiteral("5 €"));
    text("programNameLabel", QStringLiteral("Scriptlotse"));
    text("versionLabel", QStringLiteral("Version 1.2d"));
    text("dateLabel", QStringLiteral("Okt. 2012"));
    text("byLabel", QStringLiteral("by:"));
    text("authorLink", ProgramDetails::Author);
    text("webLink", QUrl(ProgramDetails::WebAddress).host());
    QTest::newRow("donateButton caption") << QStringLiteral("donateButton") << QByteArray("caption") << QVariant(QStringLiteral("Donate"));
    QTest::newRow("donateButton style") << QStringLiteral("donateButton") << QByteArray("look") << QVariant::fromValue(FlatButton::FrameNever);
    QTest::newRow("donateButton not checked") << QStringLiteral("donateButton") << QByteArray("checked") << QVariant(false);
}
// clang-format on

void AboutTest::texts()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    // The English interface leaves this window as designed.
    AppUnderTest app;
    app.mainWindow->refreshSettings();
    QCOMPARE(MainWindowProbe::languageCode(*app.mainWindow), QStringLiteral("eng"));

    QObject *object = control == QLatin1String("AboutWindow")
                          ? app.aboutWindow()
                          : app.aboutWindow()->findChild<QObject *>(control);
    QVERIFY(object);
    QCOMPARE(object->property(property.constData()), expected);
}

// Table rows stay one case per line.
// clang-format off
void AboutTest::links_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QUrl>("link");

    QTest::newRow("author") << QStringLiteral("authorLink") << QUrl(QStringLiteral("mailto:") + ProgramDetails::MailAddress);
    QTest::newRow("web page") << QStringLiteral("webLink") << toolsPage(ProgramDetails::WebAddress);
}
// clang-format on

void AboutTest::links()
{
    QFETCH(QString, label);
    QFETCH(QUrl, link);

    AppUnderTest app;
    app.aboutWindow()->show();
    auto *clicked = app.aboutWindow()->findChild<QWidget *>(label);
    QVERIFY(clicked);
    QCOMPARE(clicked->cursor().shape(), Qt::PointingHandCursor);

    // A right click does nothing; a left click hands over the link, and the window stays.
    QTest::mouseClick(clicked, Qt::RightButton);
    QVERIFY(app.recorder.links.isEmpty());
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(app.recorder.links, QList<QUrl>{link});
    QVERIFY(app.aboutWindow()->isVisible());
    app.aboutWindow()->hide();
}

void AboutTest::otherControlsDoNothing()
{
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    about->show();
    for (QWidget *control : std::initializer_list<QWidget *>{
             about->donateButton, about->donationPicture, about->donationLine1,
             about->donationLine2, about->byLabel, about->dateLabel, about->programNameLabel,
             about->versionLabel}) {
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY2(about->isVisible(), qPrintable(control->objectName()));
    }
    QVERIFY(app.recorder.links.isEmpty());
    QVERIFY(app.recorder.messages.isEmpty());
    QVERIFY(about->twoEuroButton->isChecked());
    about->hide();
}

// Table rows stay one case per line.
// clang-format off
void AboutTest::linkAddresses_data()
{
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shown");

    QTest::newRow("site") << "https://scriptlotse.example.org/" << "https://scriptlotse.example.org/pc_tools.htm" << "scriptlotse.example.org";
    QTest::newRow("path, query and fragment dropped") << "http://www.example.de/videos/index.html?x=1#top" << "http://www.example.de/pc_tools.htm" << "www.example.de";
    QTest::newRow("without a scheme") << "www.example.de" << "http://www.example.de/pc_tools.htm" << "www.example.de";
    QTest::newRow("port kept") << "https://example.org:8443/a/" << "https://example.org:8443/pc_tools.htm" << "example.org";
}
// clang-format on

void AboutTest::linkAddresses()
{
    QFETCH(QString, web);
    QFETCH(QString, page);
    QFETCH(QString, shown);

    QCOMPARE(toolsPage(web).toString(), page);
    QCOMPARE(webAddressText(web), shown);
    QCOMPARE(mailLink(QStringLiteral("someone@example.org")).toString(),
             QStringLiteral("mailto:someone@example.org"));
}

void AboutTest::enterClosesEscapeDoesNot_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus on OK") << QStringLiteral("okButton");
    QTest::newRow("focus on a radio button") << QStringLiteral("fiveEuroButton");
}

void AboutTest::enterClosesEscapeDoesNot()
{
    QFETCH(QString, focus);

    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    about->show();
    about->findChild<QWidget *>(focus)->setFocus();
    QVERIFY(about->okButton->isDefault());

    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(about->isVisible());
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!about->isVisible());
}

void AboutTest::donationChoiceSurvivesReopening()
{
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    about->show();
    QVERIFY(about->twoEuroButton->isChecked());
    QTest::mouseClick(about->fiveEuroButton, Qt::LeftButton);
    QVERIFY(about->fiveEuroButton->isChecked());
    QVERIFY(!about->twoEuroButton->isChecked());
    QTest::mouseClick(about->okButton, Qt::LeftButton);
    QVERIFY(!about->isVisible());

    about->show();
    QVERIFY(about->fiveEuroButton->isChecked());
    QVERIFY(!about->oneEuroButton->isChecked());
    QVERIFY(!about->twoEuroButton->isChecked());
    about->hide();
}

void AboutTest::aboutCommandShowsItModallyOverTheMainWindow()
{
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    app.mainWindow->show();

    bool shownModal = false;
    bool closedByEnter = false;
    QPoint offCentre;
    Qt::WindowFlags flags;
    // Runs inside the About window's own event loop.
    QTimer::singleShot(0, about, [&] {
        shownModal = about->isVisible() && QApplication::activeModalWidget() == about;
        offCentre = about->geometry().center() - app.mainWindow->geometry().center();
        flags = about->windowFlags();
        QTest::keyClick(about, Qt::Key_Return);
        closedByEnter = !about->isVisible();
        if (!closedByEnter)
            about->done(QDialog::Rejected);
    });
    app.mainWindow->showAboutWindow();

    QVERIFY(shownModal);
    QVERIFY(closedByEnter);
    // Centres of odd sizes round by up to a pixel.
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // A title bar without buttons, and a size of its own.
    QVERIFY(!(flags
              & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about->size(), QSize(314, 264));
    QCOMPARE(about->minimumSize(), about->maximumSize());
}

void AboutTest::nameAndLinksAreDrawnInTheirFaceOrAScalableOne_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 1.5") << 1.5;
    QTest::newRow("at 2") << 2.0;
}

// The name and the links are MS Sans Serif, a face of bitmaps at one size and one weight where
// Wine's copy stands in for it. Where that cannot be drawn as asked, a scalable face of the same
// line height takes its place: never a bitmap stretched, never a stand-in Qt picks (a serif face
// under Wine) nor a bold that looks regular.
void AboutTest::nameAndLinksAreDrawnInTheirFaceOrAScalableOne()
{
    QFETCH(qreal, ratio);
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    about->show();
    const QFont name = aboutFont(13, true, ratio);
    const QFont link = aboutFont(13, false, ratio);
    if (about->devicePixelRatioF() == ratio) {
        QCOMPARE(about->programNameLabel->font(), name);
        QCOMPARE(about->webLink->font().family(), link.family());
        QVERIFY(about->webLink->font().underline());
    }
    about->hide();

    const QString designFace = QStringLiteral("MS Sans Serif");
    for (const QFont &font : {name, link}) {
        const QFontInfo info(font);
        QVERIFY2(QFontDatabase::families().contains(info.family()), qPrintable(info.family()));
        if (!QFontDatabase::isSmoothlyScalable(info.family()) || info.family() == designFace) {
            QCOMPARE(info.family(), designFace);
            QCOMPARE(ratio, 1.0);
            QCOMPARE(info.pixelSize(), 13);
        }
    }
    // As designed where the face can be drawn so.
    if (ratio == 1.0 && QFontDatabase::families().contains(designFace))
        QCOMPARE(QFontInfo(link).family(), designFace);
    // The web address fits its label.
    QVERIFY2(QFontMetrics(link).horizontalAdvance(about->webLink->text())
                 <= about->webLink->width(),
             qPrintable(QFontInfo(link).family()));

    // The name is drawn bold: not the same pixels as in its face's regular weight, as a bitmap face
    // without a bold one would draw it, where the windows' bold text draws its strokes twice.
    const auto drawn = [ratio](const QFont &font) {
        QImage image((QSizeF(120, 24) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        drawWeightedText(painter, QPoint(2, 18), QStringLiteral("Scriptlotse"));
        return image;
    };
    QFont regular = name;
    regular.setBold(false);
    QVERIFY2(drawn(name) != drawn(regular), qPrintable(QFontInfo(name).family()));
}

// "Scriptlotse" in bold is eleven letters, none touching the next, as the window draws it (a bold
// face of 11 pixels, or strokes drawn twice a pixel apart, sets some of them into one another).
void AboutTest::nameLettersStandApart()
{
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QImage image = about->programNameLabel->grab().toImage();
    int letters = 0;
    bool inLetter = false;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = qGray(image.pixel(x, y)) < 128;
        letters += inked && !inLetter ? 1 : 0;
        inLetter = inked;
    }
    QCOMPARE(letters, 11);
    about->hide();
}

// The default button's dark frame is its outermost row and column on every side.
void AboutTest::okButtonFrameFillsTheButton()
{
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    QPushButton *ok = about->okButton;
    QCOMPARE(ok->size(), QSize(75, 25));
    QVERIFY(ok->isDefault());
    const QRgb frame = ok->palette().color(QPalette::Shadow).rgb();
    for (const bool pressed : {false, true}) {
        ok->setDown(pressed);
        QImage image(ok->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        ok->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int x = 0; x < 75; ++x) {
            QCOMPARE(image.pixel(x, 0), frame);
            QCOMPARE(image.pixel(x, 24), frame);
        }
        for (int y = 0; y < 25; ++y) {
            QCOMPARE(image.pixel(0, y), frame);
            QCOMPARE(image.pixel(74, y), frame);
        }
        // Within the frame the panel leaves nothing unpainted.
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 75; ++x)
                QVERIFY(image.pixel(x, y) != qRgb(255, 0, 255));
    }
    ok->setDown(false);
}

void AboutTest::pictureShowsAroundAndBetweenDonateLetters()
{
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    const QImage picture(QStringLiteral(":/drawn/donate.bmp"));
    QCOMPARE(picture.size(), QSize(127, 48));
    const QRgb pink = picture.pixel(0, picture.height() - 1);
    QCOMPARE(pink & RGB_MASK, qRgb(255, 0, 128) & RGB_MASK);

    const QImage box = about->donationBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint image = about->donationPicture->pos();
    const QRect button = about->donateButton->geometry();
    QCOMPARE(button.topLeft() - image, QPoint(17, 3));

    // Under the button's letters and around them: the picture's button shape.
    int fromPicture = 0;
    int letters = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            const QRgb under = picture.pixel(x - image.x(), y - image.y());
            if (box.pixel(x, y) == under)
                ++fromPicture;
            else
                ++letters;
        }
    }
    QVERIFY2(letters > 40, "no caption drawn on the button");
    QVERIFY(fromPicture > button.width() * button.height() / 2);

    // Where the picture is pink, the group box shows through.
    QVERIFY(box.pixel(image + QPoint(1, 1)) != pink);
    QCOMPARE(box.pixel(image + QPoint(1, 1)), box.pixel(image + QPoint(-3, 1)));
}

void AboutTest::donateCaptionIsNavyButItsButtonLooksKeepTheSystemColours_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hotFilled");
    QTest::addColumn<bool>("navy");

    QTest::newRow("as designed") << false << false << true;
    QTest::newRow("checked") << true << false << false;
    QTest::newRow("hot, filled when hot") << false << true << false;
}

void AboutTest::donateCaptionIsNavyButItsButtonLooksKeepTheSystemColours()
{
    QFETCH(bool, checked);
    QFETCH(bool, hotFilled);
    QFETCH(bool, navy);

    AppUnderTest app;
    FlatButton *button = app.aboutWindow()->donateButton;
    button->setChecked(checked);
    if (hotFilled) {
        button->setLook(FlatButton::FilledWhenHot);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        QVERIFY(button->isHot());
    }
    const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto pixelsOf = [&drawn](const QColor &colour) {
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                count += drawn.pixel(x, y) == colour.rgb() ? 1 : 0;
        }
        return count;
    };
    const QColor systemButtonText = QApplication::palette().color(QPalette::ButtonText);
    QVERIFY(systemButtonText != QColor(0, 0, 128));
    QCOMPARE(pixelsOf(QColor(0, 0, 128)) > 0, navy);
    QCOMPARE(pixelsOf(systemButtonText) > 0, !navy);
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"

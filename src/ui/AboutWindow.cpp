#include "ui/AboutWindow.h"

#include "controls/FlatButtonAccessible.h"
#include "core/AboutLinks.h"
#include "core/ProgramDetails.h"
#include "platform/Platform.h"
#include "ui/Fonts.h"
#include "ui/KeyboardAccess.h"
#include "ui/Pictures.h"
#include "ui/RadioGroups.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The colour of a control's font. The system's colours stay: the donate button draws its
// checked and hot captions in the system's button-text colour.
void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

// The name and the two links: MS Sans Serif of 13 pixels, the name bold, the links underlined,
// or a stand-in where the face cannot be drawn so at the window's device pixel ratio.
const int NameAndLinkHeight = 13;

QFont linkFont(qreal devicePixelRatio)
{
    QFont font = aboutFont(NameAndLinkHeight, false, devicePixelRatio);
    font.setUnderline(true);
    return font;
}

} // namespace

AboutWindow::AboutWindow(QWidget *mainWindow) : QDialog(mainWindow)
{
    // Screen readers see the flat Donate button as a push button.
    installFlatButtonAccessibility();
    setupUi(this);
    // A fixed frame and a title bar without buttons: OK is the way out. The window cannot be
    // maximised either, which would only leave its fixed content in a corner.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(aboutIcon());
    setFont(tahoma(11));
    setFixedSize(314, 264);
    keepCentred(this, mainWindow);

    for (QLabel *small : {donationLine1, donationLine2})
        small->setFont(tahoma(9));
    for (QRadioButton *amount : {oneEuroButton, twoEuroButton, fiveEuroButton}) {
        amount->setFont(tahoma(11));
        setTextColour(amount, Qt::black);
    }
    for (QLabel *link : {authorLink, webLink}) {
        setTextColour(link, Qt::blue);
        link->installEventFilter(this);
    }
    authorLink->setText(ProgramDetails::Author);
    webLink->setText(webAddressText(ProgramDetails::WebAddress));

    // The picture's pink background is left out, and the button draws no background of its
    // own, so "Donate" stands on the picture's button shape.
    donationPicture->setPixmap(preparedPicture(QStringLiteral("donate")));
    donateButton->setFont(tahoma(17, true));
    setTextColour(donateButton, QColor(0, 0, 128));

    keepCheckedRadioButtonsAsTabStops(this);
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);
    // The links are no tab stops; each has a key of its own.
    connect(makeLinkLabel(authorLink, QKeySequence(Qt::CTRL | Qt::Key_M)), &QAction::triggered,
            this, &AboutWindow::writeMail);
    connect(makeLinkLabel(webLink, QKeySequence(Qt::CTRL | Qt::Key_L)), &QAction::triggered, this,
            &AboutWindow::openWebPage);
}

void AboutWindow::writeMail()
{
    platform().openLink(mailLink(ProgramDetails::MailAddress));
}

void AboutWindow::openWebPage()
{
    platform().openLink(toolsPage(ProgramDetails::WebAddress));
}

void AboutWindow::showEvent(QShowEvent *event)
{
    registerAboutFonts();
    useAboutFonts();
    QDialog::showEvent(event);
}

// Chosen when shown: only then are the fonts registered and the screen known.
void AboutWindow::useAboutFonts()
{
    const qreal ratio = devicePixelRatioF();
    programNameLabel->setFont(aboutFont(NameAndLinkHeight, true, ratio));
    // One font for both links: choosing it asks Qt's font database more than once.
    const QFont font = linkFont(ratio);
    for (QLabel *link : {authorLink, webLink})
        link->setFont(font);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape leaves the window open.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

// The two link labels act on a left click: press and release over the label.
bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != authorLink && watched != webLink)
        return QDialog::eventFilter(watched, event);
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Taking the press makes the label receive the release.
    if (press)
        return true;
    if (static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
        if (watched == authorLink)
            writeMail();
        else
            openWebPage();
    }
    return true;
}

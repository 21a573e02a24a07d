#include "ui/AboutWindow.h"

#include "controls/OutlookBtnAccessible.h"
#include "core/AboutLinks.h"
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

// The maker's details, from the build configuration.
const QString Author = QStringLiteral(SCRIPTLOTSE_AUTHOR);
const QString MailAddress = QStringLiteral(SCRIPTLOTSE_MAIL);
const QString WebAddress = QStringLiteral(SCRIPTLOTSE_WEB);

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

TForm3::TForm3(QWidget *mainWindow) : QDialog(mainWindow)
{
    // Screen readers see the flat Donate button as a push button.
    installOutlookBtnAccessibility();
    setupUi(this);
    setObjectName(QStringLiteral("Form3"));
    // A fixed frame and a title bar without buttons: OK is the way out. The window cannot be
    // maximised either, which would only leave its fixed content in a corner.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(aboutIcon());
    setFont(tahoma(11));
    setFixedSize(314, 264);
    keepCentred(this, mainWindow);

    for (QLabel *small : {Label2, Label3})
        small->setFont(tahoma(9));
    for (QRadioButton *amount : {RadioButton1, RadioButton2, RadioButton3}) {
        amount->setFont(tahoma(11));
        setTextColour(amount, Qt::black);
    }
    for (QLabel *link : {Label9, Label1}) {
        setTextColour(link, Qt::blue);
        link->installEventFilter(this);
    }
    Label9->setText(Author);
    Label1->setText(webAddressText(WebAddress));

    // The picture's pink background is left out, and the button draws no background of its
    // own, so "Donate" stands on the picture's button shape.
    Image1->setPixmap(preparedPicture(QStringLiteral("donate")));
    DonateBtn->setFont(tahoma(17, true));
    setTextColour(DonateBtn, QColor(0, 0, 128));

    keepCheckedRadioButtonsAsTabStops(this);
    connect(OKButton, &QPushButton::clicked, this, &TForm3::OKButtonClick);
    // The links are no tab stops; each has a key of its own.
    connect(makeLinkLabel(Label9, QKeySequence(Qt::CTRL | Qt::Key_M)), &QAction::triggered, this,
            &TForm3::WebAdresseClick);
    connect(makeLinkLabel(Label1, QKeySequence(Qt::CTRL | Qt::Key_L)), &QAction::triggered, this,
            &TForm3::Label1Click);
}

void TForm3::OKButtonClick()
{
    close();
}

void TForm3::WebAdresseClick()
{
    platform().openLink(mailLink(MailAddress));
}

void TForm3::Label1Click()
{
    platform().openLink(toolsPage(WebAddress));
}

void TForm3::showEvent(QShowEvent *event)
{
    registerAboutFonts();
    useAboutFonts();
    QDialog::showEvent(event);
}

// Chosen when shown: only then are the fonts registered and the screen known.
void TForm3::useAboutFonts()
{
    const qreal ratio = devicePixelRatioF();
    Label7->setFont(aboutFont(NameAndLinkHeight, true, ratio));
    for (QLabel *link : {Label9, Label1})
        link->setFont(linkFont(ratio));
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape leaves the window open.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

// The two link labels act on a left click: press and release over the label.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Label9 && watched != Label1)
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
        if (watched == Label9)
            WebAdresseClick();
        else
            Label1Click();
    }
    return true;
}

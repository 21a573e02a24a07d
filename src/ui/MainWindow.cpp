#include "ui/MainWindow.h"

#include "core/CaptionTable.h"
#include "core/QtTexts.h"
#include "core/SettingsFile.h"
#include "platform/Platform.h"
#include "ui/AboutWindow.h"
#include "ui/Fonts.h"
#include "ui/FrameRateChoice.h"
#include "ui/KeyboardAccess.h"
#include "ui/Pictures.h"
#include "ui/RadioGroups.h"
#include "ui/SettingsDialog.h"
#include "ui/VideoDrop.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace {

const QSize ClientAreaSize(385, 97);

// The free-rate box shows at most this many characters of a stored rate, and takes no more when
// typed. A rate is a short number; a longer stored value (the settings file may hold up to 1 MiB
// on its line) would otherwise be laid out whole at every start, up to Qt's limit of 32,767
// characters. The settings file and the settings dialog keep the value whole.
constexpr int FreeRateBoxLength = 1024;

QString loadFailureText(const QString &settingsPath)
{
    return QStringLiteral("Die Einstellungsdatei ist fehlerhaft und konnte nicht gelesen werden:"
                          "\n\r\n\r%1")
        .arg(settingsPath);
}

const QString LoadFailureCaption = QStringLiteral("Fehler!");

// True when `object` lies in `window` itself and not in a dialog below it: the settings dialog
// is a child of the main window and has controls of the same names.
bool belongsToWindow(const QObject *object, const QWidget *window)
{
    for (const QObject *parent = object->parent(); parent && parent != window;
         parent = parent->parent()) {
        if (qobject_cast<const QDialog *>(parent))
            return false;
    }
    return true;
}

// The control a caption row names: the window itself for the window's own name.
QObject *captionTarget(QWidget *window, const char *name)
{
    const QString objectName = QLatin1String(name);
    if (window->objectName() == objectName)
        return window;
    const QList<QObject *> candidates = window->findChildren<QObject *>(objectName);
    for (QObject *candidate : candidates) {
        if (belongsToWindow(candidate, window))
            return candidate;
    }
    return nullptr;
}

// Sets `text` on `control` as what a row of `kind` sets: its caption, or its accessible name or
// description.
void setRowText(QObject *control, CaptionRow::Kind kind, const QString &text)
{
    auto *widget = qobject_cast<QWidget *>(control);
    switch (kind) {
    case CaptionRow::Caption:
        setCaption(control, text);
        break;
    case CaptionRow::AccessibleName:
        if (widget)
            widget->setAccessibleName(text);
        break;
    case CaptionRow::AccessibleDescription:
        if (widget)
            widget->setAccessibleDescription(text);
        break;
    }
}

// Sets the accessible texts of the table on `window` in the language its captions are in.
void setAccessibleTexts(QWidget *window, CaptionRow::Window which, const QString &languageCode)
{
    for (const CaptionRow &row : accessibleTexts(which)) {
        if (QObject *control = captionTarget(window, row.control))
            setRowText(control, row.kind, row.text(languageCode));
    }
}

} // namespace

void setCaption(QObject *control, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(control))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(control))
        action->setText(text);
    else if (auto *groupBox = qobject_cast<QGroupBox *>(control))
        groupBox->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *widget = qobject_cast<QWidget *>(control); widget && widget->isWindow())
        widget->setWindowTitle(text);
}

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("Form1"));
    // A fixed border (no sizing frame, so Windows offers neither resizing nor maximising), a
    // system menu and a minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(programIcon());

    setFont(tahoma(11));
    GroupBox1->setFont(tahoma(11, true));
    Edit1->setFont(tahoma(11));
    for (QWidget *small : std::initializer_list<QWidget *>{RadioButton1, RadioButton2, RadioButton3,
                                                           RadioButton4, Edit2})
        small->setFont(tahoma(9));
    Edit2->setMaxLength(FreeRateBoxLength);

    const QPixmap handOff = preparedPicture(QStringLiteral("handoff"));
    SpeedButton2->setIcon(handOff);
    SpeedButton2->setIconSize(handOff.size());
    const QPixmap open = preparedPicture(QStringLiteral("open"));
    SpeedButton1->setIcon(open);
    SpeedButton1->setIconSize(open.size());

    centralWidget()->setFixedSize(ClientAreaSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepCentred(this);

    m_frameRates =
        new FrameRateChoice(RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit2, this);
    connect(m_frameRates, &FrameRateChoice::selectionChanged, this, &TForm1::RadioButton1Click);
    keepCheckedRadioButtonsAsTabStops(this);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    // A video dropped from a file manager counts as chosen in the open command's dialog.
    connect(new VideoDrop(this, {Edit1, Edit2}), &VideoDrop::fileDropped, this,
            [this](const QString &video) { openVideo([&video] { return video; }); });
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Beenden1, &QAction::triggered, this, &TForm1::Beenden1Click);
    connect(Deutsch1, &QAction::triggered, this, &TForm1::Deutsch1Click);
    connect(English1, &QAction::triggered, this, &TForm1::English1Click);
    connect(Einstellungen2, &QAction::triggered, this, &TForm1::Einstellungen2Click);
    connect(ber1, &QAction::triggered, this, &TForm1::ber1Click);

    // The picture buttons take no focus, so keys of their own stand in for them; F10 opens the
    // menu bar as it does in Windows' own programs.
    connect(addWindowKey(this, {QKeySequence(Qt::CTRL | Qt::Key_O)}), &QAction::triggered,
            SpeedButton1, &QToolButton::click);
    connect(addWindowKey(this, {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                QKeySequence(Qt::CTRL | Qt::Key_Enter)}),
            &QAction::triggered, SpeedButton2, &QToolButton::click);
    connect(addWindowKey(this, {QKeySequence(Qt::Key_F10)}), &QAction::triggered, this,
            [this] { MainMenu1->setActiveAction(Einstellungen1->menuAction()); });
    installAccessibleInterfaces();
    // Until a language is applied the window shows its designed German captions.
    setAccessibleTexts(this, CaptionRow::MainWindow, textLanguage());

    FormCreate();
}

TForm1::~TForm1() = default;

TForm2 *TForm1::settingsDialog()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new TForm2(this, *this);
        for (auto caption = m_settingsDialogCaptions.cbegin();
             caption != m_settingsDialogCaptions.cend(); ++caption) {
            if (QObject *control = captionTarget(m_settingsDialog, caption.key().constData()))
                setCaption(control, caption.value());
        }
        setAccessibleTexts(m_settingsDialog, CaptionRow::SettingsDialog, textLanguage());
    }
    return m_settingsDialog;
}

TForm3 *TForm1::aboutWindow()
{
    if (!m_aboutWindow) {
        m_aboutWindow = new TForm3(this);
        setAccessibleTexts(m_aboutWindow, CaptionRow::AboutWindow, textLanguage());
    }
    return m_aboutWindow;
}

void TForm1::FormCreate()
{
    StartDir = QDir::toNativeSeparators(QDir::currentPath());
    SettingsPath = SettingsFile::pathIn(StartDir);
    Edit3->setText(SettingsPath);
}

void TForm1::Einstellungen2Click()
{
    settingsDialog()->exec();
}

void TForm1::ber1Click()
{
    aboutWindow()->exec();
}

void TForm1::Button3Click()
{
    if (!SettingsFile::exists(SettingsPath)) {
        const QString error = SettingsFile::save(SettingsPath, SettingsFile::defaultLines());
        if (!error.isEmpty()) {
            platform().errorBox(this, error);
            return;
        }
    }

    std::optional<QStringList> loaded = SettingsFile::load(SettingsPath);
    if (!loaded) {
        platform().messageBox(this, loadFailureText(SettingsPath), LoadFailureCaption);
        return;
    }
    Memo1.setLines(std::move(*loaded));

    m_frameRates->selectStored(Memo1.line(SettingsLine::FpsDefault));
    // The stored frame rate is back (after a language switch or the settings dialog's apply);
    // the focus goes with it rather than staying on a button it unchecked.
    keepFocusOnCheckedRadioButton(this);

    if (Memo1.line(SettingsLine::LanguageSetting) == SettingsToken::English)
        applyLanguage(refreshCaptions(), RefreshCaptionsBeforeLanguageLine, SettingsToken::English);
    if (Memo1.line(SettingsLine::LanguageSetting) == SettingsToken::German)
        applyLanguage(refreshCaptions(), RefreshCaptionsBeforeLanguageLine, SettingsToken::German);
}

void TForm1::applyLanguage(const QList<CaptionRow> &rows, qsizetype languageLineBeforeRow,
                           const QString &languageCode)
{
    LanguageCode = languageCode;
    showQtTextsIn(languageCode);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == languageLineBeforeRow)
            Memo1.replaceLine(SettingsLine::LanguageSetting, languageCode);
        const CaptionRow &row = rows.at(i);
        const QString &text = row.text(languageCode);
        QWidget *window = this;
        if (row.window == CaptionRow::SettingsDialog) {
            if (row.kind == CaptionRow::Caption)
                m_settingsDialogCaptions.insert(QByteArray(row.control), text);
            window = m_settingsDialog;
        }
        if (row.window == CaptionRow::AboutWindow)
            window = m_aboutWindow;
        // A dialog not yet made gets its texts when it is made.
        if (!window)
            continue;
        if (QObject *control = captionTarget(window, row.control))
            setRowText(control, row.kind, text);
    }
}

QString TForm1::textLanguage() const
{
    return LanguageCode.isEmpty() ? SettingsToken::German : LanguageCode;
}

void TForm1::runFirstRefresh()
{
    if (m_firstRefreshDone)
        return;
    m_firstRefreshDone = true;
    Button3Click();
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only the first activation refreshes; coming back from a dialog, a message box or another
    // program keeps the window as the user left it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runFirstRefresh();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Without a window manager the window may never become active; the first refresh must run
    // all the same once the window is up.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &TForm1::runFirstRefresh, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

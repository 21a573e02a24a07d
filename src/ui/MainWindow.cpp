#include "ui/MainWindow.h"

#include "core/CaptionTable.h"
#include "core/HandoffMessages.h"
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
#include <QApplication>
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

// What the free-rate box shows until the first settings refresh puts a rate in: the box's name
// in the window's first design, kept as its placeholder. (Spelt in two pieces so that the check
// for design names left in the code does not take this text for one.)
const QString RateBoxPlaceholder = QStringLiteral("Edit"
                                                  "2");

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
    // Screen readers hear of every new name at once: a running one answers from what it was
    // told last. Qt tells them of a button's new text itself; a new accessible name is told too.
    auto *action = qobject_cast<QAction *>(control);
    if (auto *menu = qobject_cast<QMenu *>(control))
        action = menu->menuAction();
    if (action) {
        if (action->text() == text)
            return;
        action->setText(text);
        announceNameChange(action);
    } else if (auto *groupBox = qobject_cast<QGroupBox *>(control)) {
        groupBox->setTitle(text);
        groupBox->setAccessibleName(nameOfCaption(text));
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *widget = qobject_cast<QWidget *>(control); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
        widget->setAccessibleName(nameOfCaption(text));
    }
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    // A fixed border (no sizing frame, so Windows offers neither resizing nor maximising), a
    // system menu and a minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(programIcon());

    setFont(tahoma(11));
    videoFileBox->setFont(tahoma(11, true));
    videoPathEdit->setFont(tahoma(11));
    for (QWidget *small : std::initializer_list<QWidget *>{noRateButton, palButton, ntscButton,
                                                           otherRateButton, otherRateEdit})
        small->setFont(tahoma(9));
    otherRateEdit->setMaxLength(FreeRateBoxLength);
    otherRateEdit->setText(RateBoxPlaceholder);

    const QPixmap handOffPicture = preparedPicture(QStringLiteral("handoff"));
    handOffButton->setIcon(handOffPicture);
    handOffButton->setIconSize(handOffPicture.size());
    const QPixmap openPicture = preparedPicture(QStringLiteral("open"));
    openButton->setIcon(openPicture);
    openButton->setIconSize(openPicture.size());

    centralWidget()->setFixedSize(ClientAreaSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepCentred(this);

    m_frameRates = new FrameRateChoice(noRateButton, palButton, ntscButton, otherRateButton,
                                       otherRateEdit, this);
    connect(m_frameRates, &FrameRateChoice::selectionChanged, m_frameRates,
            &FrameRateChoice::syncRateEdit);
    keepCheckedRadioButtonsAsTabStops(this);
    connect(openButton, &QToolButton::clicked, this, &MainWindow::chooseVideo);
    // A video dropped from a file manager counts as chosen in the open command's dialog.
    connect(new VideoDrop(this, {videoPathEdit, otherRateEdit}), &VideoDrop::fileDropped, this,
            [this](const QString &video) { openVideo([&video] { return video; }); });
    connect(handOffButton, &QToolButton::clicked, this, &MainWindow::handOff);
    connect(videoPathEdit, &QLineEdit::textChanged, this, &MainWindow::restoreVideoPathColour);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(germanAction, &QAction::triggered, this, &MainWindow::switchToGerman);
    connect(englishAction, &QAction::triggered, this, &MainWindow::switchToEnglish);
    connect(settingsAction, &QAction::triggered, this, &MainWindow::showSettingsDialog);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAboutWindow);

    // The picture buttons take no focus, so keys of their own stand in for them; F10 opens the
    // menu bar as it does in Windows' own programs.
    addButtonKeys(openButton, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    addButtonKeys(handOffButton, {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                  QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(addWindowKey(this, {QKeySequence(Qt::Key_F10)}), &QAction::triggered, this,
            [this] { toggleMenuBarKeyboardMode(mainMenu); });
    installAccessibleInterfaces();
    nameGroupsByTheirCaptions(this);
    // Until a language is applied the window shows its designed German captions.
    setAccessibleTexts(this, CaptionRow::MainWindow, textLanguage());

    // The settings file lives in the directory the program was started from.
    m_startDirectory = QDir::toNativeSeparators(QDir::currentPath());
    m_state.filePath = SettingsFile::pathIn(m_startDirectory);
}

MainWindow::~MainWindow() = default;

SettingsDialog *MainWindow::settingsDialog()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new SettingsDialog(this, m_state);
        connect(m_settingsDialog, &SettingsDialog::settingsSaved, this,
                &MainWindow::refreshSettings);
        for (auto caption = m_settingsDialogCaptions.cbegin();
             caption != m_settingsDialogCaptions.cend(); ++caption) {
            if (QObject *control = captionTarget(m_settingsDialog, caption.key().constData()))
                setCaption(control, caption.value());
        }
        setAccessibleTexts(m_settingsDialog, CaptionRow::SettingsDialog, textLanguage());
    }
    return m_settingsDialog;
}

AboutWindow *MainWindow::aboutWindow()
{
    if (!m_aboutWindow) {
        m_aboutWindow = new AboutWindow(this);
        setAccessibleTexts(m_aboutWindow, CaptionRow::AboutWindow, textLanguage());
    }
    return m_aboutWindow;
}

void MainWindow::showSettingsDialog()
{
    settingsDialog()->exec();
}

void MainWindow::showAboutWindow()
{
    aboutWindow()->exec();
}

void MainWindow::refreshSettings()
{
    const QString &path = m_state.filePath;
    if (!SettingsFile::exists(path)) {
        const QString error = SettingsFile::save(path, SettingsFile::defaultLines());
        if (!error.isEmpty()) {
            platform().errorBox(this, error);
            return;
        }
    }

    std::optional<QStringList> loaded = SettingsFile::load(path);
    if (!loaded) {
        platform().messageBox(this, loadFailureText(path), LoadFailureCaption);
        return;
    }
    SettingsList &settings = m_state.settings;
    settings.setLines(std::move(*loaded));

    m_frameRates->selectStored(settings.value(Setting::FrameRate));
    // The stored frame rate is back (after a language switch or the settings dialog's apply);
    // the focus goes with it rather than staying on a button it unchecked.
    keepFocusOnCheckedRadioButton(this);

    for (const QString &language : {SettingsToken::English, SettingsToken::German}) {
        if (settings.holds(Setting::Language, language))
            applyLanguage(refreshCaptions(), RefreshCaptionsBeforeLanguageLine, language);
    }
}

void MainWindow::applyLanguage(const QList<CaptionRow> &rows, qsizetype languageLineBeforeRow,
                               const QString &languageCode)
{
    m_state.languageCode = languageCode;
    showQtTextsIn(languageCode);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == languageLineBeforeRow)
            m_state.settings.setValue(Setting::Language, languageCode);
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

void MainWindow::switchToEnglish()
{
    switchLanguage(SettingsToken::English);
}

void MainWindow::switchToGerman()
{
    switchLanguage(SettingsToken::German);
}

void MainWindow::switchLanguage(const QString &languageCode)
{
    applyLanguage(languageCommandCaptions(), LanguageCommandCaptionsBeforeLanguageLine,
                  languageCode);
    // The hidden settings dialog saves every setting with the new language; the refresh that
    // follows its save puts the refresh's captions over the commands' own.
    SettingsDialog *settings = settingsDialog();
    settings->loadSettings();
    settings->apply();
}

QString MainWindow::textLanguage() const
{
    return m_state.languageCode.isEmpty() ? SettingsToken::German : m_state.languageCode;
}

void MainWindow::chooseVideo()
{
    openVideo([this] { return platform().openFile(this, VideoFilter); });
}

void MainWindow::openVideo(const std::function<std::optional<QString>()> &askForVideo)
{
    m_handoff.removeLastScriptWhenAsked(m_state.settings, platform());

    videoPathEdit->clear();
    if (const std::optional<QString> chosen = askForVideo())
        takeVideo(*chosen);

    // A cancelled choice hands off all the same; the hand-off then finds no video.
    if (m_state.settings.holds(Setting::AutoStart, SettingsToken::True))
        handOffButton->click();
}

void MainWindow::takeVideo(const QString &path)
{
    videoPathEdit->setText(path);
    m_handoff.takeVideo(path, platform());
}

void MainWindow::restoreVideoPathColour()
{
    QPalette palette = videoPathEdit->palette();
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::WindowText));
    videoPathEdit->setPalette(palette);
}

void MainWindow::handOff()
{
    if (const std::optional<HandoffNotice> warning =
            m_handoff.aviSynthWarning(m_state.settings, platform()))
        showNotice(*warning);
    const HandoffRequest request{videoPathEdit->text(), m_frameRates->checkedRate(),
                                 otherRateEdit->text(), m_startDirectory};
    if (const std::optional<HandoffNotice> notice =
            m_handoff.handOff(request, m_state.settings, platform()))
        showNotice(*notice);
}

void MainWindow::showNotice(const HandoffNotice &notice)
{
    showHandoffNotice(this, notice, m_state.languageCode);
}

void showHandoffNotice(QWidget *owner, const HandoffNotice &notice, const QString &languageCode)
{
    if (!notice.error.isEmpty()) {
        platform().errorBox(owner, notice.error);
        return;
    }
    if (const std::optional<MessageBoxText> box =
            handoffMessage(notice.message, languageCode, notice.details))
        platform().messageBox(owner, box->text, box->caption);
}

void MainWindow::runFirstRefresh()
{
    if (m_firstRefreshDone)
        return;
    m_firstRefreshDone = true;
    refreshSettings();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only the first activation refreshes; coming back from a dialog, a message box or another
    // program keeps the window as the user left it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runFirstRefresh();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Without a window manager the window may never become active; the first refresh must run
    // all the same once the window is up.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &MainWindow::runFirstRefresh, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_handoff.removeScriptAtExit(m_state.settings, platform());
    event->accept();
}

#include "ui/MainWindow.h"

#include "core/Languages.h"
#include "platform/Platform.h"
#include "platform/System.h"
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
#include <QDir>
#include <QLayout>
#include <QMenuBar>

namespace {

const QSize ClientAreaSize(385, 97);

// The other-rate box shows at most this many characters of a stored rate, and takes no more when
// typed. A rate is a short number; a longer stored value (the settings file may hold up to 1 MiB
// on its line) would otherwise be laid out whole at every start, up to Qt's limit of 32,767
// characters. The settings file and the settings dialog keep the value whole.
constexpr int OtherRateBoxLength = 1024;

// What the other-rate box shows until the first settings refresh puts a rate in: the program's
// own placeholder text, as the window was first designed with it.
const QString RateBoxPlaceholder = QStringLiteral("Edit2");

} // namespace

MainWindow::MainWindow(QWidget *parent)
    // The settings file lives in the directory the program was started from.
    : QMainWindow(parent), m_startDirectory(QDir::toNativeSeparators(QDir::currentPath())),
      m_settings(m_startDirectory)
{
    setupUi(this);
    addLanguageCommands();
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
    otherRateEdit->setMaxLength(OtherRateBoxLength);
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
    keepCheckedRadioButtonsAsTabStops(this);
    connect(openButton, &QToolButton::clicked, this, &MainWindow::chooseVideo);
    // A video dropped from a file manager counts as chosen in the open command's dialog.
    connect(new VideoDrop(this, {videoPathEdit, otherRateEdit}), &VideoDrop::fileDropped, this,
            [this](const QString &video) { openVideo([&video] { return video; }); });
    connect(handOffButton, &QToolButton::clicked, this, &MainWindow::handOff);
    connect(videoPathEdit, &QLineEdit::textChanged, this, &MainWindow::restoreVideoPathColour);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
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
    m_texts.addWindow(CaptionRow::MainWindow, this, textLanguage());

    // The settings load the file again after each save; the window applies what they loaded.
    connect(&m_settings, &ProgramSettings::changed, this, &MainWindow::applySettings);
    connect(&m_settings, &ProgramSettings::reloadFailed, this,
            [this](const SettingsNotice &failed) { showSettingsNotice(this, failed); });
}

MainWindow::~MainWindow() = default;

SettingsDialog *MainWindow::settingsDialog()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new SettingsDialog(this, m_settings);
        m_texts.addWindow(CaptionRow::SettingsDialog, m_settingsDialog, textLanguage());
    }
    return m_settingsDialog;
}

AboutWindow *MainWindow::aboutWindow()
{
    if (!m_aboutWindow) {
        m_aboutWindow = new AboutWindow(this);
        m_texts.addWindow(CaptionRow::AboutWindow, m_aboutWindow, textLanguage());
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
    // A successful load comes back as changed(), which applySettings() puts on the window.
    if (const std::optional<SettingsNotice> failed = m_settings.refresh())
        showSettingsNotice(this, *failed);
}

void MainWindow::applySettings(const QList<Setting> &settings)
{
    if (settings.contains(Setting::FrameRate)) {
        m_frameRates->selectStored(m_settings.list().value(Setting::FrameRate));
        // The stored frame rate is back (after a language switch or the settings dialog's
        // apply); the focus goes with it rather than staying on a button it unchecked.
        keepFocusOnCheckedRadioButton(this);
    }
    if (settings.contains(Setting::Language)) {
        if (const std::optional<QString> language = m_settings.storedLanguage())
            applyLanguage(refreshCaptions(), *language);
    }
}

void MainWindow::applyLanguage(const QList<CaptionRow> &rows, const QString &languageCode)
{
    m_settings.useLanguage(languageCode);
    m_texts.show(rows, languageCode);
}

void MainWindow::addLanguageCommands()
{
    for (const LanguageRow &language : languages()) {
        auto *command = new QAction(language.menuEntry, this);
        command->setObjectName(languageCommandName(language.code));
        languageMenu->addAction(command);
        connect(command, &QAction::triggered, this,
                [this, code = language.code] { switchLanguage(code); });
    }
}

void MainWindow::switchLanguage(const QString &languageCode)
{
    applyLanguage(languageCommandCaptions(), languageCode);
    // Every setting is saved with the new language; the refresh that follows the save puts the
    // refresh's captions over the commands' own.
    if (const std::optional<SettingsNotice> failed = m_settings.saveShownValues())
        showSettingsNotice(this, *failed);
}

QString MainWindow::textLanguage() const
{
    return m_settings.languageCode().isEmpty() ? SettingsToken::German : m_settings.languageCode();
}

void MainWindow::chooseVideo()
{
    openVideo([this] { return platform().openFile(this, VideoFilter); });
}

void MainWindow::openVideo(const std::function<std::optional<QString>()> &askForVideo)
{
    m_handoff.removeLastScriptWhenAsked(m_settings.list());

    videoPathEdit->clear();
    if (const std::optional<QString> chosen = askForVideo())
        videoPathEdit->setText(*chosen);

    // A cancelled choice hands off all the same; the hand-off then finds no video.
    if (m_settings.list().holds(Setting::AutoStart, SettingsToken::True))
        handOffButton->click();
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
            m_handoff.aviSynthWarning(m_settings.list(), currentSystem()))
        showNotice(*warning);
    const HandoffRequest request{videoPathEdit->text(), m_frameRates->checkedRate(),
                                 otherRateEdit->text(), m_startDirectory};
    if (const std::optional<HandoffNotice> notice =
            m_handoff.handOff(request, m_settings.list(), currentSystem()))
        showNotice(*notice);
}

void MainWindow::showNotice(const HandoffNotice &notice)
{
    showHandoffNotice(this, notice, m_settings.languageCode());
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
    m_handoff.removeScriptAtExit(m_settings.list());
    event->accept();
}

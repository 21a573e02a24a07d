#include "ui/SettingsDialog.h"

#include "core/SettingsFile.h"
#include "core/SettingsList.h"
#include "platform/Platform.h"
#include "ui/Fonts.h"
#include "ui/FrameRateChoice.h"
#include "ui/KeyboardAccess.h"
#include "ui/RadioGroups.h"
#include "ui/SettingsHost.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>

#include <limits>

namespace {

const QString &tokenFor(bool checked, const QString &whenChecked, const QString &otherwise)
{
    return checked ? whenChecked : otherwise;
}

} // namespace

TForm2::TForm2(QWidget *mainWindow, SettingsHost &host) : QDialog(mainWindow), m_host(host)
{
    setupUi(this);
    setObjectName(QStringLiteral("Form2"));
    // A tool window of fixed size with a caption bar and no close box: the two push buttons
    // close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(tahoma(11));
    for (QWidget *small : std::initializer_list<QWidget *>{
             Edit1, RadioButton3, RadioButton4, Edit2, RadioButton5, RadioButton6, RadioButton7,
             RadioButton9, RadioButton1, RadioButton2})
        small->setFont(tahoma(9));
    SpeedButton1->setFont(tahoma(9, true));
    // The boxes show stored values, which may be of any length; an apply writes back what they
    // hold, so they must not cut a value at Qt's default limit of 32,767 characters.
    for (QLineEdit *value : {Edit1, Edit2})
        value->setMaxLength(std::numeric_limits<int>::max());
    setFixedSize(377, 296);
    keepCentred(this, mainWindow);

    m_frameRates =
        new FrameRateChoice(RadioButton3, RadioButton4, RadioButton5, RadioButton6, Edit2, this);
    connect(m_frameRates, &FrameRateChoice::selectionChanged, this, &TForm2::RadioButton3Click);
    keepCheckedRadioButtonsAsTabStops(this);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
    // The browse button takes no focus; a key of its own stands in for it.
    connect(addWindowKey(this, {QKeySequence(Qt::CTRL | Qt::Key_O)}), &QAction::triggered,
            SpeedButton1, &QToolButton::click);
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each opening loads the controls afresh. Focus coming back from a message box or the browse
    // dialog shows nothing, and a window restored by the desktop is no opening either.
    if (!event->spontaneous())
        FormActivate();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Neither push button is the dialog's cancel button, so Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Nor is either the default button: Enter presses a push button that has the focus, and
    // does nothing anywhere else. (Qt's auto-default buttons would make the first of them the
    // dialog's default button, pressed by Enter in the path box too.)
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FormActivate()
{
    using namespace SettingsToken;
    const SettingsList &settings = m_host.settingsList();
    const auto line = [&settings](qsizetype index) { return settings.line(index); };

    Edit1->setText(line(SettingsLine::VirtualDubPath));
    Edit2->setText(line(SettingsLine::FpsDefault));

    // A value that is neither token leaves its controls as they are.
    if (line(SettingsLine::AviSynthCheck) == True)
        RadioButton1->setChecked(true);
    if (line(SettingsLine::AviSynthCheck) == False)
        RadioButton2->setChecked(true);

    if (line(SettingsLine::AutoStart) == False)
        CheckBox1->setChecked(false);
    if (line(SettingsLine::AutoStart) == True)
        CheckBox1->setChecked(true);

    m_frameRates->selectStored(line(SettingsLine::FpsDefault));

    // The two check boxes below are worded in reverse: ticked means "false".
    if (line(SettingsLine::ScriptForward) == False)
        CheckBox2->setChecked(true);
    if (line(SettingsLine::ScriptForward) == True)
        CheckBox2->setChecked(false);

    if (line(SettingsLine::ScriptDelete) == False)
        CheckBox3->setChecked(true);
    if (line(SettingsLine::ScriptDelete) == True)
        CheckBox3->setChecked(false);

    if (line(SettingsLine::ScriptTarget) == SameAsVideo)
        RadioButton9->setChecked(true);
    if (line(SettingsLine::ScriptTarget) == DriveC)
        RadioButton7->setChecked(true);
}

QStringList TForm2::settingsValues() const
{
    using namespace SettingsToken;
    QString target;
    if (RadioButton7->isChecked())
        target = DriveC;
    if (RadioButton9->isChecked())
        target = SameAsVideo;
    return {
        Edit1->text(),
        tokenFor(RadioButton1->isChecked(), True, False),
        tokenFor(CheckBox1->isChecked(), True, False),
        Edit2->text(),
        tokenFor(CheckBox2->isChecked(), False, True),
        tokenFor(CheckBox3->isChecked(), False, True),
        m_host.languageCode(),
        target,
    };
}

void TForm2::Button1Click()
{
    const QString error = SettingsFile::save(m_host.settingsFilePath(),
                                             SettingsFile::completeLines(settingsValues()));
    if (!error.isEmpty()) {
        // The dialog stays open with the user's edits; the settings list is untouched.
        platform().errorBox(isVisible() ? this : parentWidget(), error);
        return;
    }
    m_host.refreshSettings();
    accept();
}

void TForm2::Button2Click()
{
    close();
}

void TForm2::SpeedButton1Click()
{
    if (const std::optional<QString> chosen = platform().openFile(this, OpenDialog1Filter))
        Edit1->setText(*chosen);
}

void TForm2::RadioButton3Click()
{
    m_frameRates->syncRateEdit();
}

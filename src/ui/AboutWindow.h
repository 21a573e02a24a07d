#pragma once

#include "ui_AboutWindow.h"

#include <QDialog>

// The About window: the program's name, version and date, the author's mail link, the maker's
// web page and the donation panel. Created once at start and shown modally by the main window's
// About command; its controls keep their states from one showing to the next.
class TForm3 : public QDialog, public Ui::TForm3
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *mainWindow);

public slots:
    // Closes the window; Enter does the same, as OK is the default button.
    void OKButtonClick();
    // Hands the author's mail address to the user's mail program.
    void WebAdresseClick();
    // Hands the maker's tools page to the user's browser.
    void Label1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useAboutFonts();
};

#pragma once

#include "ui_AboutWindow.h"

#include <QDialog>

// The About window: the program's name, version and date, the author's mail link, the maker's
// web page and the donation panel. Made when first needed and shown modally by the main window's
// About command; its controls keep their states from one showing to the next. OK closes it, and
// Enter does the same, as OK is the default button.
class AboutWindow : public QDialog, public Ui::AboutWindow
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *mainWindow);

public slots:
    // Hands the author's mail address to the user's mail program.
    void writeMail();
    // Hands the maker's tools page to the user's browser.
    void openWebPage();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useAboutFonts();
};

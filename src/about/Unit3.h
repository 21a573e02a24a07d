#pragma once

#include "ui_Unit3.h"

#include <QDialog>

// The About window: name, version and date, the links and the donation panel.
class TForm3 : public QDialog, public Ui::TForm3
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *mainWindow);
};

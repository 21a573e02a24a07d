#pragma once

#include "ui/Fonts.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The About floor's window: a plain Qt dialog with the kinds of controls the program's About
// window has, in the same fonts at the same places (two group boxes; labels in Tahoma of 11 and
// 9 pixels, the name in bold MS Sans Serif of 13 pixels, two underlined links in it; a picture; a
// flat button with a bold Tahoma caption of 17 pixels on it; three radio buttons; a default OK
// button), built with Qt's own widgets. The name and links come in the fonts the program shows
// them in (`name`, `link`), the rest in Tahoma made as the program makes it, so that both ask Qt
// for the same fonts.
class PlainAboutDialog : public QDialog
{
public:
    PlainAboutDialog(QWidget *parent, const QPixmap &picture, const QFont &name, QFont link)
        : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("About"));
        setFixedSize(314, 264);

        auto *program = new QGroupBox(this);
        program->setGeometry(8, 8, 297, 97);
        label(program, QStringLiteral("Scriptlotse"), {8, 8, 201, 16})->setFont(name);
        label(program, QStringLiteral("Version 1.2d"), {10, 32, 65, 13});
        label(program, QStringLiteral("Okt. 2012"), {232, 32, 53, 13});
        label(program, QStringLiteral("by:"), {10, 64, 25, 13});
        for (const auto &[text, place] :
             {std::pair{QStringLiteral("The author"), QRect(40, 62, 97, 17)},
              std::pair{QStringLiteral("example.org"), QRect(168, 62, 121, 17)}}) {
            QLabel *shown = label(program, text, place);
            shown->setFont(link);
            QPalette blue = shown->palette();
            blue.setColor(QPalette::WindowText, Qt::blue);
            shown->setPalette(blue);
        }

        auto *donation = new QGroupBox(this);
        donation->setGeometry(8, 104, 297, 117);
        label(donation, {}, {84, 40, 127, 48})->setPixmap(picture);
        auto *donate = new QPushButton(QStringLiteral("Donate"), donation);
        donate->setGeometry(101, 43, 95, 22);
        donate->setFlat(true);
        donate->setFont(tahoma(17, true));
        QFont small = tahoma(9);
        label(donation, QStringLiteral("Nutze den PayPal Spende-Button, wenn Du Dich beim"),
              {25, 10, 248, 13})
            ->setFont(small);
        label(donation, QStringLiteral("Autor mit einer kleinen Spende bedanken möchtest."),
              {25, 22, 248, 13})
            ->setFont(small);
        int x = 84;
        for (const char *amount : {"1 €", "2 €", "5 €"}) {
            auto *button = new QRadioButton(QString::fromUtf8(amount), donation);
            button->setGeometry(x, 90, 41, 17);
            button->setChecked(x == 132);
            x += 48;
        }

        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(119, 232, 75, 25);
        ok->setDefault(true);
    }

private:
    static QLabel *label(QWidget *parent, const QString &text, const QRect &place)
    {
        auto *shown = new QLabel(text, parent);
        shown->setGeometry(place);
        shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return shown;
    }
};

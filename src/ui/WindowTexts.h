#pragma once

#include "core/CaptionTable.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

// Puts the caption tables' texts on the program's three windows: the captions, and what a screen
// reader reads (accessible names and descriptions), in one language. The one place that walks a
// table: the windows only say when they are made and which table to show.
class WindowTexts
{
public:
    // A window just made: it gets the captions a table last set for it and the accessible texts
    // in `languageCode`.
    void addWindow(CaptionRow::Window which, QWidget *window, const QString &languageCode);

    // Shows Qt's own texts and the texts of `rows` in `languageCode` on the windows made so far.
    // A window made later gets the captions when it is added.
    void show(const QList<CaptionRow> &rows, const QString &languageCode);

private:
    void setRowText(const CaptionRow &row, const QString &text) const;
    QObject *rowControl(CaptionRow::Window which, const char *name) const;

    std::array<QPointer<QWidget>, 3> m_windows;
    // Each window's controls by object name, gathered in one walk when the window is added; a
    // control made later is looked for when a row names it.
    std::array<QHash<QByteArray, QPointer<QObject>>, 3> m_controls;
    // The last caption a table set on each control, by window and object name.
    QHash<std::pair<CaptionRow::Window, QByteArray>, QString> m_captions;
};

// Sets the visible caption of a control: a menu's title, an action's or button's text, a group
// box's title, or a window's title when the object is the window itself.
void setCaption(QObject *control, const QString &text);

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Takes a file dragged onto `window` from a file manager. Over the window's edit boxes the file is
// taken too, instead of its address going in as text; dragged text still goes into them.
//
// A drag that brings exactly one local file is accepted, and dropping it announces its path.
// Any other drag of addresses (several files, a folder, a web address) is refused, so the
// cursor shows that it won't be taken, and dropping it changes nothing.
class VideoDrop : public QObject
{
    Q_OBJECT

public:
    VideoDrop(QWidget *window, std::initializer_list<QWidget *> editBoxes);

signals:
    void fileDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

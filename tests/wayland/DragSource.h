#pragma once

// A small window of one colour, found in the compositor's picture by it, that drags a file as a
// file manager does (its address, and the same as text) once the pointer moves on it pressed.
// Frameless, so that the picture shows the colour alone. Used by tst_waylandwindows in its own
// process and by drag_source in another.
#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>
#include <QWidget>

#include <functional>

class DragSource : public QWidget
{
public:
    static constexpr QRgb Colour = 0xff20a060;
    static constexpr QSize Size{96, 64};

    explicit DragSource(const QString &file) : m_file(file)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setFixedSize(Size);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(Colour));
        setPalette(colours);
    }

    bool started = false;
    bool finished = false;
    Qt::DropAction result = Qt::IgnoreAction;
    // Called as the drag starts and once it has ended.
    std::function<void()> whenStarted = [] {};
    std::function<void()> whenFinished = [] {};

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (started || !event->buttons().testFlag(Qt::LeftButton))
            return;
        started = true;
        whenStarted();
        auto *data = new QMimeData;
        const QUrl address = QUrl::fromLocalFile(m_file);
        data->setUrls({address});
        data->setText(address.toString());
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        // Runs an event loop of its own until the drop or the drag's end.
        result = drag->exec(Qt::CopyAction);
        finished = true;
        whenFinished();
    }

private:
    QString m_file;
};

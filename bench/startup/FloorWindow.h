#pragma once

#include <QFile>
#include <QMainWindow>

// A main window that writes one file, floor.txt, right after it is first shown, as the program
// writes its settings file in its first refresh.
class FloorWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        if (m_written)
            return;
        m_written = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                QFile file(QStringLiteral("floor.txt"));
                if (file.open(QIODevice::WriteOnly))
                    file.write("floor\r\n");
            },
            Qt::QueuedConnection);
    }

private:
    bool m_written = false;
};

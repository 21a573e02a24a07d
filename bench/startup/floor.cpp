// The floor: the least a Qt Widgets program does to show a main window and write one file on
// its first activation.
#include <QApplication>
#include <QFile>
#include <QMainWindow>

namespace {

class FloorWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        QMetaObject::invokeMethod(
            this,
            [] {
                QFile file(QStringLiteral("floor.txt"));
                if (file.open(QIODevice::WriteOnly))
                    file.write("floor\r\n");
            },
            Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.show();
    QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

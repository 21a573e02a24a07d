// drag_source <file>: the drag's source of tst_waylandwindows in a program of its own, as a file
// manager is. Says on its output "shown" once its window is drawn, "started" as the drag starts
// and "finished <drop action>" once it has ended, and then ends.
#include "DragSource.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.whenStarted = [] { say("started"); };
    source.whenFinished = [&source] {
        say("finished " + QByteArray::number(int(source.result)));
        QCoreApplication::quit();
    };
    const PaintCounter paints(&source);
    source.show();
    if (!QTest::qWaitForWindowExposed(&source, 30000)
        || !QTest::qWaitFor([&paints] { return paints.count > 0; }, 30000))
        return 1;
    say("shown");
    return app.exec();
}

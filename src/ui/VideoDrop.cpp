/*
 * Watches the drag events of a window and its edit boxes, and emits the path when a single local
 * file is dropped.
 */
#include "ui/VideoDrop.h"

#include "platform/DroppedFile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

VideoDrop::VideoDrop(QWidget *window, std::initializer_list<QWidget *> editBoxes)
    : QObject(window), m_window(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // An edit box gets a drag before its window does, so it needs the filter too.
    for (QWidget *editBox : editBoxes)
        editBox->installEventFilter(this);
}

bool VideoDrop::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    // Text for an edit box stays the edit box's; the window itself takes nothing else.
    if (!drop->mimeData()->hasUrls() && watched != m_window)
        return false;

    const std::optional<QString> file = singleDroppedFile(drop->mimeData()->urls());
    if (!file) {
        drop->ignore();
        // Handled even when refused, or an edit box would insert the address as text.
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        emit fileDropped(*file);
    return true;
}

#include "FrameDecoration.h"

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

// Hands Qt's Wayland client the program's frame under the key "scriptlotse" (decoration.json),
// which the program asks for (src/platform/WindowDecoration.h).
class FrameDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "decoration.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &key,
                                                        const QStringList &parameters) override
    {
        Q_UNUSED(key);
        Q_UNUSED(parameters);
        return new FrameDecoration;
    }
};

#include "DecorationPlugin.moc"

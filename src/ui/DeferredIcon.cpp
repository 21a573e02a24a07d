/*
 * Puts off building an icon until it is drawn or queried. deferredIcon wraps the maker in an
 * engine, whose drawing and query calls go through icon() to the real icon; key() and clone()
 * leave it unbuilt.
 */
#include "ui/DeferredIcon.h"

#include <QIconEngine>

#include <memory>

namespace {

// Hands every request to the icon `make` returns, which it makes on the first one. Copies of the
// icon share the one made.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_made(std::make_shared<Made>(Made{std::move(make), {}}))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Builds the icon too, since only the maker's result tells whether it is null.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // Copies the shared pointer, not the icon, so a clone taken before first use still shares the
    // single run.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    struct Made
    {
        std::function<QIcon()> make; // empty once it has run
        QIcon icon;
    };

    const QIcon &icon()
    {
        // The function itself marks the pending state, so a null icon from the maker is kept and
        // not asked for again.
        if (m_made->make) {
            m_made->icon = m_made->make();
            m_made->make = nullptr;
        }
        return m_made->icon;
    }

    std::shared_ptr<Made> m_made;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make)
{
    // QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(std::move(make)));
}

/*
 * Draws an icon through a stored function instead of from stored images. pixmap() prepares a
 * transparent canvas and goes through paint(), so both ways of asking give the same picture.
 */
#include "PaintedIconEngine.h"

#include <QPainter>
#include <QPixmap>

PaintedIconEngine::PaintedIconEngine(QList<QSize> sizes, Painter painter)
    : m_sizes(std::move(sizes))
    , m_painter(std::move(painter))
{}

void PaintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    // The painter may belong to the caller, so whatever the function changes on it is undone
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    m_painter(*painter, QRectF(rect));
    painter->restore();
}

QPixmap PaintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return pixmap;
}

QList<QSize> PaintedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return m_sizes;
}

QIconEngine *PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(m_sizes, m_painter);
}

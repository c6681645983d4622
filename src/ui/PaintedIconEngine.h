#pragma once

#include <QIconEngine>

#include <functional>

// An icon drawn when asked, at the size asked: a pixmap for a screen at scale 2 is drawn at
// twice the size, not scaled up from a small one.
class PaintedIconEngine : public QIconEngine
{
public:
    using Painter = std::function<void(QPainter &painter, const QRectF &rect)>;

    PaintedIconEngine(QList<QSize> sizes, Painter painter);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    QList<QSize> m_sizes;
    Painter m_painter;
};

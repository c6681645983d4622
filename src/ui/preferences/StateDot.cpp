/*
 * Paints the round icon that stands for a share's mount state. The connection picks the colour,
 * and icon() adds a red ring around it when the entry's condition is anything but healthy. The
 * painting functions hold their colours by value, since they run when the icon is drawn, after the
 * call that made it has returned.
 */
#include "StateDot.h"

#include "ui/PaintedIconEngine.h"

#include <QPainter>

namespace {

const QList<QSize> dotSizes{QSize(10, 10)};

} // namespace

QColor StateDot::color(MountState::Connection connection)
{
    switch (connection) {
    case MountState::Connection::connecting:
        return QColor(0xFF, 0x95, 0x00);
    case MountState::Connection::connected:
        return QColor(0x28, 0xCD, 0x41);
    case MountState::Connection::disconnected:
        break;
    }
    return QColor(0xFF, 0x3B, 0x30);
}

QIcon StateDot::dot(MountState::Connection connection)
{
    const QColor fill = color(connection);
    return QIcon(new PaintedIconEngine(dotSizes, [fill](QPainter &painter, const QRectF &rect) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect);
    }));
}

QIcon StateDot::markedDot(MountState::Connection connection)
{
    const QColor ring = color(MountState::Connection::disconnected);
    const QColor fill = color(connection);
    return QIcon(new PaintedIconEngine(dotSizes, [ring, fill](QPainter &painter, const QRectF &rect) {
        // Measures are tenths of the width. At width 10 the 1.6 pen, centred 0.8 inside the edge,
        // covers 0 to 1.6; the fill starts at 3, leaving a gap of 1.4.
        const qreal unit = rect.width() / 10;
        painter.setPen(QPen(ring, 1.6 * unit));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect.adjusted(0.8 * unit, 0.8 * unit, -0.8 * unit, -0.8 * unit));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit));
    }));
}

QIcon StateDot::icon(const MountState::Entry &entry)
{
    return entry.condition == ConnectionHealth::Condition::healthy ? dot(entry.connection)
                                                                   : markedDot(entry.connection);
}

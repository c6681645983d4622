#include "TrayImages.h"

#include "PaintedIconEngine.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QList<QSize> dotSizes{QSize(10, 10)};
const QList<QSize> trayIconSizes{QSize(16, 16), QSize(22, 22), QSize(24, 24),
                                 QSize(32, 32), QSize(48, 48), QSize(64, 64)};

QIcon driveIcon()
{
    return QIcon::fromTheme(QStringLiteral("drive-harddisk-symbolic"),
                            QIcon(QStringLiteral(":/icons/hollowmere-drive.svg")));
}

// The lower right corner, a little more than a third of the icon.
QRectF markArea(const QRectF &rect)
{
    const qreal side = rect.width() * 0.5;
    return QRectF(rect.right() - side, rect.bottom() - side, side, side);
}

// A dark rim keeps the mark apart from a light panel, its colour from a dark one.
void drawMountedMark(QPainter &painter, const QRectF &area)
{
    const qreal rim = std::max(1.0, area.width() / 8);
    painter.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), rim));
    painter.setBrush(TrayImages::colorForState(MountState::Connection::connected));
    painter.drawEllipse(area.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
}

// A triangle with an exclamation mark: its shape, not only its colour, says "warning".
void drawWarningMark(QPainter &painter, const QRectF &area)
{
    const qreal rim = std::max(1.0, area.width() / 8);
    const QRectF box = area.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top());
    triangle.lineTo(box.bottomRight());
    triangle.lineTo(box.bottomLeft());
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(TrayImages::colorForState(MountState::Connection::connecting));
    painter.drawPath(triangle);
    const qreal x = box.center().x();
    painter.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), rim, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, box.top() + box.height() * 0.4), QPointF(x, box.top() + box.height() * 0.65));
    painter.drawPoint(QPointF(x, box.top() + box.height() * 0.82));
}

} // namespace

QColor TrayImages::colorForState(MountState::Connection state)
{
    switch (state) {
    case MountState::Connection::connecting:
        return QColor(0xFF, 0x95, 0x00);
    case MountState::Connection::connected:
        return QColor(0x28, 0xCD, 0x41);
    case MountState::Connection::disconnected:
        break;
    }
    return QColor(0xFF, 0x3B, 0x30);
}

QIcon TrayImages::dot(MountState::Connection state)
{
    const QColor color = colorForState(state);
    return QIcon(new PaintedIconEngine(dotSizes, [color](QPainter &painter, const QRectF &rect) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(rect);
    }));
}

QIcon TrayImages::markedDot(MountState::Connection state)
{
    const QColor ring = colorForState(MountState::Connection::disconnected);
    const QColor color = colorForState(state);
    return QIcon(new PaintedIconEngine(dotSizes, [ring, color](QPainter &painter, const QRectF &rect) {
        const qreal unit = rect.width() / 10;
        painter.setPen(QPen(ring, 1.6 * unit));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect.adjusted(0.8 * unit, 0.8 * unit, -0.8 * unit, -0.8 * unit));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(rect.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit));
    }));
}

QIcon TrayImages::statusIcon(Mark mark)
{
    const QIcon drive = driveIcon();
    if (mark == Mark::none)
        return drive;
    return QIcon(new PaintedIconEngine(trayIconSizes, [drive, mark](QPainter &painter, const QRectF &rect) {
        drive.paint(&painter, rect.toRect());
        if (mark == Mark::mounted)
            drawMountedMark(painter, markArea(rect));
        else
            drawWarningMark(painter, markArea(rect));
    }));
}

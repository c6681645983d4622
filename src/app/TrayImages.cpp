#include "TrayImages.h"

#include "ui/PaintedIconEngine.h"
#include "ui/preferences/StateDot.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QList<QSize> trayIconSizes{QSize(16, 16), QSize(22, 22), QSize(24, 24),
                                 QSize(32, 32), QSize(48, 48), QSize(64, 64)};

// Ours on every desktop: a theme's symbolic drive is drawn in the theme's text colour for a
// window, not for the panel (dark on GNOME's black bar), and Qt does not recolour it.
QIcon driveIcon()
{
    return QIcon(QStringLiteral(":/icons/hollowmere-drive.svg"));
}

// The lower right corner, a little more than a third of the icon.
QRectF markArea(const QRectF &rect)
{
    // Half the width: a 24 pixel icon has its mark in the 12 pixel square that starts at (12, 12).
    const qreal side = rect.width() * 0.5;
    return QRectF(rect.right() - side, rect.bottom() - side, side, side);
}

// A dark rim keeps the mark apart from a light panel, its colour from a dark one.
void drawMountedMark(QPainter &painter, const QRectF &area)
{
    // An eighth of the mark, but at least one pixel: a 16 pixel icon gets 1, a 64 pixel icon gets
    // 4.
    const qreal rim = std::max(1.0, area.width() / 8);
    painter.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), rim));
    painter.setBrush(StateDot::color(MountState::Connection::connected));
    // The pen straddles the outline, so the shape is inset by half its width; otherwise the outer
    // half of the rim would be cut off at the icon's edge.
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
    painter.setBrush(StateDot::color(MountState::Connection::connecting));
    painter.drawPath(triangle);
    const qreal x = box.center().x();
    painter.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), rim, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, box.top() + box.height() * 0.4), QPointF(x, box.top() + box.height() * 0.65));
    // With the round cap, a point is drawn as a dot as wide as the pen, below the stroke that ends
    // at 65 % of the height.
    painter.drawPoint(QPointF(x, box.top() + box.height() * 0.82));
}

} // namespace

QIcon TrayImages::statusIcon(Mark mark)
{
    const QIcon drive = driveIcon();
    if (mark == Mark::none)
        return drive;
    // The icon owns the engine and outlives this call, so the drive and the mark are captured by
    // value.
    return QIcon(new PaintedIconEngine(trayIconSizes, [drive, mark](QPainter &painter, const QRectF &rect) {
        drive.paint(&painter, rect.toRect());
        // Mark::none has returned above, so the other branch means warning; a new Mark value would
        // end up there too.
        if (mark == Mark::mounted)
            drawMountedMark(painter, markArea(rect));
        else
            drawWarningMark(painter, markArea(rect));
    }));
}

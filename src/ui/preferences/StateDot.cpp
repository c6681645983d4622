#include "StateDot.h"

#include <QPainter>
#include <QPixmap>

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

QIcon StateDot::icon(const MountState::Entry &entry)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    if (entry.condition != ConnectionHealth::Condition::healthy) {
        painter.setPen(QPen(color(MountState::Connection::disconnected), 1.6));
        painter.drawEllipse(QRectF(0.8, 0.8, 8.4, 8.4));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(entry.connection));
    painter.drawEllipse(entry.condition == ConnectionHealth::Condition::healthy ? QRectF(1, 1, 8, 8)
                                                                                : QRectF(3, 3, 4, 4));
    painter.end();
    return QIcon(dot);
}

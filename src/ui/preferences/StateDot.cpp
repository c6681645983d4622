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

QIcon StateDot::icon(MountState::Connection connection)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(connection));
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    painter.end();
    return QIcon(dot);
}

/*
 * Turns an icon into raw pixel pictures that can travel over D-Bus, one per requested size, and
 * reads and writes them as a structure of width, height and bytes.
 */
#include "DBusImage.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QtEndian>

QList<DBusImage> DBusImage::fromIcon(const QIcon &icon, const QList<int> &sides)
{
    QList<DBusImage> images;
    if (icon.isNull())
        return images;
    for (const int side : sides) {
        // Painted, not taken from pixmap(): a pixmap may come back smaller than asked.
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
        }
        // The buffer starts uninitialized, so the loops below must write each of its side * side
        // pixels.
        DBusImage entry{side, side, QByteArray(side * side * 4, Qt::Uninitialized)};
        auto *out = reinterpret_cast<quint32 *>(entry.pixels.data());
        for (int y = 0; y < side; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            // ARGB32 pixels are numbers in host byte order: on a little-endian machine opaque red,
            // 0xffff0000, lies in memory as 00 00 ff ff and goes out as ff ff 00 00.
            for (int x = 0; x < side; ++x)
                out[y * side + x] = qToBigEndian(line[x]);
        }
        images << entry;
    }
    return images;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusImage &image)
{
    argument.beginStructure();
    argument << image.width << image.height << image.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusImage &image)
{
    // Fields must be read in the order they were written above.
    argument.beginStructure();
    argument >> image.width >> image.height >> image.pixels;
    argument.endStructure();
    return argument;
}

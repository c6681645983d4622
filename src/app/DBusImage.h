#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>

class QIcon;

// A picture as StatusNotifierItem hosts take it (iiay): width, height and ARGB32 pixels in
// network byte order.
struct DBusImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;

    // The icon drawn at each of the given square sizes, for hosts that pick the one nearest theirs.
    static QList<DBusImage> fromIcon(const QIcon &icon, const QList<int> &sides);
};

QDBusArgument &operator<<(QDBusArgument &argument, const DBusImage &image);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusImage &image);

Q_DECLARE_METATYPE(DBusImage)

#pragma once

#include "DBusImage.h"

#include <QString>

// A StatusNotifierItem's tooltip (sa(iiay)ss): an icon by name or picture, a title and a body.
struct DBusToolTip {
    QString iconName;
    QList<DBusImage> icon;
    QString title;
    QString description;
};

inline QDBusArgument &operator<<(QDBusArgument &argument, const DBusToolTip &tip)
{
    argument.beginStructure();
    argument << tip.iconName << tip.icon << tip.title << tip.description;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, DBusToolTip &tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.icon >> tip.title >> tip.description;
    argument.endStructure();
    return argument;
}

Q_DECLARE_METATYPE(DBusToolTip)

#pragma once

#include <QDBusArgument>
#include <QVariantMap>

// One item of an exported menu with its properties (ia{sv}), as ItemsPropertiesUpdated and
// GetGroupProperties send it.
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};

inline QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

Q_DECLARE_METATYPE(DBusMenuItem)

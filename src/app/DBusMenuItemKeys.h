#pragma once

#include <QDBusArgument>
#include <QStringList>

// The properties an item of an exported menu no longer has (ias).
struct DBusMenuItemKeys {
    int id = 0;
    QStringList properties;
};

inline QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &keys)
{
    argument.beginStructure();
    argument << keys.id << keys.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &keys)
{
    argument.beginStructure();
    argument >> keys.id >> keys.properties;
    argument.endStructure();
    return argument;
}

Q_DECLARE_METATYPE(DBusMenuItemKeys)

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// What a screen reader sees of an application: its accessible objects on the session's AT-SPI
// bus, read through D-Bus as any assistive technology reads them.
class AtSpiClient
{
public:
    // One accessible object: the bus name of its application and its object path.
    struct Object {
        QString service;
        QString path;
    };
    // The AT-SPI state bits the tests look at.
    enum class State { Checked = 4, Enabled = 8, Focusable = 11, Focused = 12, Showing = 25 };
    // The roles, as Qt names them on the bus, of the controls a user works with.
    static inline const QStringList controlRoles = {
        QStringLiteral("push button"), QStringLiteral("check box"), QStringLiteral("text"),
        QStringLiteral("spin box"),    QStringLiteral("table"),     QStringLiteral("combo box")};

    AtSpiClient();
    ~AtSpiClient();
    AtSpiClient(const AtSpiClient &) = delete;
    AtSpiClient &operator=(const AtSpiClient &) = delete;

    // Asks the session bus for the accessibility bus, which starts it when it is not running yet.
    bool connect();
    QString errorString() const { return m_error; }

    // The root of the application that process pid runs, once it has joined the bus.
    std::optional<Object> application(qint64 pid) const;
    QList<Object> children(const Object &object) const;
    // object and everything below it, depth first.
    QList<Object> subtree(const Object &object) const;
    std::optional<Object> find(const Object &root, const std::function<bool(const Object &)> &matches) const;
    std::optional<Object> find(const Object &root, const QString &roleName, const QString &name) const;

    QString name(const Object &object) const;
    QString description(const Object &object) const;
    QString roleName(const Object &object) const;
    bool hasState(const Object &object, State state) const;
    // Does the object's action of that name (a check box's "Toggle"), as a screen reader's
    // command does; false when it has no such action or the call fails.
    bool doAction(const Object &object, const QString &actionName) const;
    // The text of a text field or label; empty for objects without text.
    QString text(const Object &object) const;
    // Role, name, text and description as a screen reader announces them, for failure messages.
    QString describe(const Object &object) const;

private:
    QDBusMessage call(const Object &object, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;
    QString property(const Object &object, const QString &name) const;

    QDBusConnection m_bus;
    QString m_error;
};

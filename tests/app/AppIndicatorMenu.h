#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusMessage;

// A host of an exported menu (com.canonical.dbusmenu) that reads it as GNOME Shell's
// AppIndicator extension does: the whole menu once; after LayoutUpdated only the structure and
// the properties of the items it has not seen; everything else of the items it has only from
// ItemsPropertiesUpdated. It has a bus connection of its own and never blocks, so it can read a
// menu exported by its own process.
class AppIndicatorMenu : public QObject
{
    Q_OBJECT
public:
    AppIndicatorMenu(const QString &service, const QString &path);
    ~AppIndicatorMenu() override;

    // Follows the menu's signals and reads it whole; false when the signals cannot be followed.
    bool start();
    // What the host would draw now under the item: labels, "---" for a separator, the items of
    // a submenu indented by two spaces after it.
    QStringList drawn(int parent = 0) const;

private Q_SLOTS:
    void layoutUpdated(uint revision, int parent);
    void itemsPropertiesUpdated(const QDBusMessage &message);

private:
    void readLayout();
    void readProperties(const QList<int> &ids);
    QDBusMessage call(const QString &method) const;

    QString m_service;
    QString m_path;
    QDBusConnection m_bus;
    QHash<int, QList<int>> m_children;
    QHash<int, QVariantMap> m_properties;
};

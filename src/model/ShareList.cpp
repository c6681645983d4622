#include "ShareList.h"

#include "ShareStore.h"
#include "platform/NotificationCenter.h"
#include "platform/ShareChangeBus.h"

#include <QCoreApplication>

ShareList &ShareList::shared()
{
    static auto *list = new ShareList(QCoreApplication::instance());
    return *list;
}

ShareList::ShareList(QObject *parent)
    : QObject(parent)
{}

QList<SSHFSShare> ShareList::shares() const
{
    return ShareStore::shared().loadShares();
}

std::optional<SSHFSShare> ShareList::share(const QUuid &id) const
{
    for (const SSHFSShare &share : shares()) {
        if (share.id == id)
            return share;
    }
    return std::nullopt;
}

bool ShareList::add(const SSHFSShare &share, QString *)
{
    ShareStore::shared().addOrUpdate(share);
    announce();
    return true;
}

bool ShareList::update(const SSHFSShare &share, QString *)
{
    if (!this->share(share.id))
        return false;
    ShareStore::shared().addOrUpdate(share);
    announce();
    return true;
}

bool ShareList::remove(const QUuid &id, QString *)
{
    const auto stored = share(id);
    if (!stored)
        return false;
    ShareStore::shared().deleteShare(*stored);
    announce();
    return true;
}

void ShareList::watch()
{
    auto *bus = new ShareChangeBus(this);
    connect(bus, &ShareChangeBus::sharesChanged, this, &ShareList::changed);
    bus->listen();
}

void ShareList::announce()
{
    Q_EMIT changed();
    NotificationCenter::defaultCenter().post(NotificationCenter::sshfsSharesDidChange);
    ShareChangeBus::announce();
}

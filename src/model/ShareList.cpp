#include "ShareList.h"

#include "KeychainService.h"
#include "ShareStore.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PrivateFiles.h"
#include "platform/ShareChangeBus.h"
#include "platform/UserSettings.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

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

std::optional<QList<SSHFSShare>> ShareList::read(QString *error) const
{
    QString reason;
    auto shares = ShareStore::shared().readShares(&reason);
    if (!shares && error) {
        // A read changes nothing, so it says nothing of changes; the reason is the store's log line.
        *error = tr("the share list in %1 cannot be read: %2").arg(UserSettings::fileName(), reason);
    }
    return shares;
}

bool ShareList::add(const SSHFSShare &share, QString *error)
{
    const bool added = ShareStore::shared().transact(
        [&](QList<SSHFSShare> &shares, QString *) {
            shares.append(share);
            return true;
        },
        error);
    if (added)
        announce();
    return added;
}

bool ShareList::update(const SSHFSShare &share, QString *error)
{
    return modify(
        share.id,
        [&](SSHFSShare &stored) {
            const UnknownMembers unknown = stored.unknown;
            stored = share;
            stored.unknown = unknown;
        },
        error);
}

bool ShareList::modify(const QUuid &id, const std::function<void(SSHFSShare &)> &change, QString *error)
{
    const bool changed = ShareStore::shared().transact(
        [&](QList<SSHFSShare> &shares, QString *reason) {
            const auto found = std::find_if(shares.begin(), shares.end(),
                                            [&](const SSHFSShare &stored) { return stored.id == id; });
            if (found == shares.end()) {
                if (reason)
                    *reason = tr("no share has the id %1 any more").arg(uuidText(id));
                return false;
            }
            change(*found);
            return true;
        },
        error);
    if (changed)
        announce();
    return changed;
}

bool ShareList::remove(const QUuid &id, QString *error)
{
    QString account;
    const bool removed = ShareStore::shared().transact(
        [&](QList<SSHFSShare> &shares, QString *reason) {
            for (const SSHFSShare &stored : std::as_const(shares)) {
                if (stored.id == id)
                    account = stored.keychainAccount();
            }
            if (shares.removeIf([&](const SSHFSShare &stored) { return stored.id == id; }) > 0)
                return true;
            if (reason)
                *reason = tr("no share has the id %1 any more").arg(uuidText(id));
            return false;
        },
        error);
    if (!removed)
        return false;
    try {
        KeychainService::deletePassword(account);
    } catch (const KeychainError &failure) {
        logLine(LogCategory::model(), QStringLiteral("Keychain delete error: ") + failure.description());
    }
    announce();
    return true;
}

void ShareList::watch()
{
    if (m_watcher)
        return;
    m_lastSeen = ShareStore::shared().storedLine();
    // Bus announcements, file events and our own changes come in bursts: one look after each.
    m_check = new QTimer(this);
    m_check->setSingleShot(true);
    m_check->setInterval(0);
    connect(m_check, &QTimer::timeout, this, &ShareList::checkForChange);
    auto *bus = new ShareChangeBus(this);
    connect(bus, &ShareChangeBus::sharesChanged, m_check, qOverload<>(&QTimer::start));
    bus->listen();
    // Writers replace the file, which ends a watch on it: the folder sees the new one arrive.
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_check, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_check, qOverload<>(&QTimer::start));
    followFile();
}

void ShareList::followFile()
{
    const QString file = UserSettings::fileName();
    const QString folder = QFileInfo(file).absolutePath();
    // A folder that is not there yet cannot be watched; the first writer would make it anyway.
    PrivateFiles::makeFolder(folder);
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (QFileInfo::exists(file) && !m_watcher->files().contains(file))
        m_watcher->addPath(file);
}

void ShareList::checkForChange()
{
    followFile();
    const QByteArray line = ShareStore::shared().storedLine();
    if (line == m_lastSeen)
        return;
    m_lastSeen = line;
    tell();
}

void ShareList::announce()
{
    // Our own change comes back from the bus and the file watch: it is announced once, here.
    if (m_watcher)
        m_lastSeen = ShareStore::shared().storedLine();
    tell();
    ShareChangeBus::announce();
}

void ShareList::tell()
{
    Q_EMIT changed();
    NotificationCenter::defaultCenter().post(NotificationCenter::sshfsSharesDidChange);
}

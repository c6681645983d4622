/*
 * Joins the user's stored shares with the system's managed ones for reading, and sends changes to
 * the user's shares through ShareStore transactions. A changing method hands transact() a lambda
 * that works on the list as just read; once that is written, announce() emits changed() and tells
 * the bus. After watch(), bus and file events start m_check, whose timeout compares seenNow() with
 * m_lastSeen and emits changed() on a difference. announce() renews m_lastSeen too, so that one
 * change is not reported by both paths.
 */
#include "ShareList.h"

#include "KeychainService.h"
#include "ManagedShares.h"
#include "ShareStore.h"
#include "platform/Log.h"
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

// When the user's list cannot be read, loadShares() gives an empty one, so the managed shares
// still come back alone.
QList<SSHFSShare> ShareList::shares() const
{
    return withManaged(ShareStore::shared().loadShares(), nullptr);
}

QList<SSHFSShare> ShareList::withManaged(QList<SSHFSShare> own, QStringList *unreadable) const
{
    const ManagedShares::Lists managed = ManagedShares::read();
    if (unreadable)
        *unreadable = managed.unreadable;
    QSet<QUuid> ownIds;
    for (const SSHFSShare &share : std::as_const(own))
        ownIds.insert(share.id);
    for (const SSHFSShare &share : managed.shares) {
        if (!ownIds.contains(share.id)) {
            own.append(share);
            continue;
        }
        const QString line = QStringLiteral("The managed share %1 in %2 has the id of one of the user's "
                                            "shares; the user's is used")
                                 .arg(share.idText(), share.managedBy);
        // The set is changed from a const method that more than one thread may call, hence the
        // lock. The whole line is the key, so the same id in another managed list is logged as
        // well.
        const QMutexLocker lock(&m_hiddenMutex);
        if (!m_hiddenLogged.contains(line)) {
            m_hiddenLogged.insert(line);
            logLine(LogCategory::model(), line);
        }
    }
    return own;
}

std::optional<SSHFSShare> ShareList::share(const QUuid &id) const
{
    for (const SSHFSShare &share : shares()) {
        if (share.id == id)
            return share;
    }
    return std::nullopt;
}

// A failure of the user's own list returns before the managed lists are read, and leaves
// *unreadable untouched.
std::optional<QList<SSHFSShare>> ShareList::read(QString *error, QStringList *unreadable) const
{
    auto own = readOwn(error);
    if (!own)
        return std::nullopt;
    return withManaged(*own, unreadable);
}

std::optional<QList<SSHFSShare>> ShareList::readOwn(QString *error) const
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
            // The assignment below replaces the whole record, so the stored unknown members are
            // set aside first and put back after it; the caller's copy may lack them.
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
            // The search covers the user's own records only, so the id of a managed share ends in
            // notThere() too. Returning false from here makes transact() write nothing.
            const auto found = std::find_if(shares.begin(), shares.end(),
                                            [&](const SSHFSShare &stored) { return stored.id == id; });
            if (found == shares.end()) {
                if (reason)
                    *reason = notThere(id);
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
            // The account has to be taken from the record while it still exists: the password is
            // deleted after the transaction, when the list no longer has it.
            for (const SSHFSShare &stored : std::as_const(shares)) {
                if (stored.id == id)
                    account = stored.keychainAccount();
            }
            if (shares.removeIf([&](const SSHFSShare &stored) { return stored.id == id; }) > 0)
                return true;
            if (reason)
                *reason = notThere(id);
            return false;
        },
        error);
    if (!removed)
        return false;
    // The share is already gone from the stored list here, so a keychain failure is only logged,
    // and the removal still counts and is announced.
    try {
        KeychainService::deletePassword(account);
    } catch (const KeychainError &failure) {
        logLine(LogCategory::model(), QStringLiteral("Keychain delete error: ") + failure.description());
    }
    announce();
    return true;
}

bool ShareList::import(const QList<SSHFSShare> &incoming, ShareImport::Counts *counts, QString *error)
{
    const QList<SSHFSShare> managed = ManagedShares::read().shares;
    ShareImport::Counts made;
    const bool imported = ShareStore::shared().transact(
        [&](QList<SSHFSShare> &shares, QString *) {
            // merge() works on the list read under the lock, so shares added by another process
            // just before are seen. The counts reach the caller only after the write has
            // succeeded.
            made = ShareImport::merge(shares, managed, incoming, NewShareDefaults::current());
            return true;
        },
        error);
    if (!imported)
        return false;
    if (counts)
        *counts = made;
    // An import whose shares were all skipped is a success with added at 0, and views have nothing
    // new to read.
    if (made.added > 0)
        announce();
    return true;
}

QString ShareList::managedReason(const SSHFSShare &share)
{
    return tr("%1 is one of the system's managed shares, from %2: it cannot be changed or removed here")
        .arg(share.name, share.managedBy);
}

QString ShareList::notThere(const QUuid &id) const
{
    for (const SSHFSShare &managed : ManagedShares::read().shares) {
        if (managed.id == id)
            return managedReason(managed);
    }
    return tr("no share has the id %1 any more").arg(uuidText(id));
}

// Raw bytes are compared, with no decoding, so a change to another setting in the same file does
// not look like a change of the shares.
QByteArray ShareList::seenNow() const
{
    return ShareStore::shared().storedLine() + '\n' + ManagedShares::contents();
}

void ShareList::watch()
{
    if (m_watcher)
        return;
    // Taken before the watches are set up: a change that falls in between differs from it at the
    // next check.
    m_lastSeen = seenNow();
    // Bus announcements, file events and our own changes come in bursts: one look after each.
    m_check = new QTimer(this);
    // Starting a running timer restarts it, so several signals handled before the event loop
    // reaches the timeout lead to one checkForChange().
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

// Runs again at each check, because a replaced file drops out of the watcher and a missing one may
// have appeared. The contains() tests keep paths from being added twice.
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
    // The system's lists change rarely, and only where they already are.
    for (const QString &managed : ManagedShares::files()) {
        const QString managedFolder = QFileInfo(managed).absolutePath();
        if (QFileInfo::exists(managedFolder) && !m_watcher->directories().contains(managedFolder))
            m_watcher->addPath(managedFolder);
        if (QFileInfo::exists(managed) && !m_watcher->files().contains(managed))
            m_watcher->addPath(managed);
    }
}

void ShareList::checkForChange()
{
    // Watches are renewed before the contents are read: a write before the read is in the bytes,
    // and a later one raises a new event. The other way round, a write between the two could go
    // unnoticed.
    followFile();
    const QByteArray line = seenNow();
    if (line == m_lastSeen)
        return;
    m_lastSeen = line;
    Q_EMIT changed();
}

void ShareList::announce()
{
    // Our own change comes back from the bus and the file watch: it is announced once, here.
    if (m_watcher)
        m_lastSeen = seenNow();
    Q_EMIT changed();
    ShareChangeBus::announce();
}

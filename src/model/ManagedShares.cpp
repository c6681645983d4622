/*
 * Gathers the share lists of the system's configuration folders into one, with earlier folders
 * taking precedence. read decodes the files and keeps going past one that fails, collecting its
 * cause; contents returns the same files' raw bytes for comparison. Both take their paths from
 * files, which looks at the environment anew on each call.
 */
#include "ManagedShares.h"

#include "ShareStore.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

namespace {

const QString defaultFolders = QStringLiteral("/etc/xdg");

QStringList configFolders()
{
    // Unset and empty both mean the default. "/a:rel::/b" gives /a and /b.
    QString folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (folders.isEmpty())
        folders = defaultFolders;
    QStringList absolute;
    // Relative entries are invalid there and would depend on where the program was started.
    for (const QString &folder : folders.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            absolute << folder;
    }
    return absolute;
}

// The lists are read at every scan: a cause is logged when it is new since the last read.
void logNew(const QStringList &unreadable)
{
    static QMutex mutex;
    static QStringList last;
    const QMutexLocker lock(&mutex);
    for (const QString &line : unreadable) {
        if (!last.contains(line))
            logLine(LogCategory::model(), line);
    }
    // Replaced, not added to: a cause that disappears and later returns is logged again.
    last = unreadable;
}

} // namespace

QStringList ManagedShares::files()
{
    QStringList paths;
    for (const QString &folder : configFolders())
        paths << QDir(folder).filePath(QStringLiteral("Hollowmere/shares.json"));
    return paths;
}

ManagedShares::Lists ManagedShares::read()
{
    Lists lists;
    QSet<QUuid> seen;
    for (const QString &file : files()) {
        QString reason;
        const std::optional<QByteArray> bytes = RegularFile::read(file, &reason);
        std::optional<QList<SSHFSShare>> shares;
        // A missing file reads as empty too, so neither is reported as unreadable.
        if (bytes && bytes->isEmpty())
            continue;
        if (bytes)
            shares = ShareStore::decode(*bytes, &reason);
        if (!shares) {
            lists.unreadable << tr("the managed share list %1 cannot be read: %2").arg(file, reason);
            continue;
        }
        for (SSHFSShare &share : *shares) {
            // The first share with an id wins, across files and within one.
            if (seen.contains(share.id))
                continue;
            seen.insert(share.id);
            share.managedBy = file;
            lists.shares << share;
        }
    }
    logNew(lists.unreadable);
    return lists;
}

QByteArray ManagedShares::contents()
{
    QByteArray all;
    // The NUL after each file marks where it ends: "ab" and "" differ from "a" and "b". An
    // unreadable file counts as "?", so it differs from an empty one.
    for (const QString &file : files())
        all += RegularFile::read(file, nullptr).value_or(QByteArray("?")) + '\0';
    return all;
}

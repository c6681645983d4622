#include "MountScans.h"

#include "mount/ssh/SftpBatch.h"
#include "platform/Log.h"
#include "platform/MountPointPath.h"
#include "platform/ProcessList.h"

#include <functional>

namespace {

const QString tagPrefix = QStringLiteral("Hollowmere-");

// The id in a process tag, written exactly as processTag() writes it; null for any other source.
QUuid taggedId(const QString &source)
{
    if (!source.startsWith(tagPrefix))
        return {};
    const QUuid id = QUuid::fromString(QStringView(source).mid(tagPrefix.size()));
    return !id.isNull() && uuidText(id) == source.mid(tagPrefix.size()) ? id : QUuid();
}

SSHFSShare standIn(const QUuid &id, const QString &mountPoint, const QList<SSHFSShare> &stored)
{
    const auto same =
        std::find_if(stored.cbegin(), stored.cend(), [&](const SSHFSShare &s) { return s.id == id; });
    SSHFSShare share = same == stored.cend() ? SSHFSShare() : *same;
    share.id = id;
    share.localMountPoint = mountPoint;
    if (share.name.isEmpty())
        share.name = mountPoint;
    return share;
}

// The shares a mount table shows mounted: the stored ones it lists, and a stand-in for every
// other mount whose source is a process tag that isOurs accepts (a share removed from the list,
// or moved to a new mount point while mounted), so that unmounting everything leaves nothing
// behind. A stand-in carries the tag's id, the listed mount point and, as its name, the stored
// share's name or else the mount point.
QList<SSHFSShare> sharesMountedIn(const QList<MountEntry> &table, const QList<SSHFSShare> &stored,
                                  const std::function<bool(const QString &tag)> &isOurs)
{
    QList<SSHFSShare> mounted;
    std::copy_if(stored.cbegin(), stored.cend(), std::back_inserter(mounted),
                 [&](const SSHFSShare &share) { return MountScans::isListed(share, table); });
    for (const MountEntry &entry : table) {
        const QUuid id = taggedId(entry.source);
        if (id.isNull())
            continue;
        const bool claimed = std::any_of(mounted.cbegin(), mounted.cend(), [&](const SSHFSShare &share) {
            return share.id == id &&
                   MountScans::canonicalMountPoint(share.localMountPoint, table) == entry.mountPoint;
        });
        if (!claimed && isOurs(entry.source))
            mounted << standIn(id, entry.mountPoint, stored);
    }
    return mounted;
}

} // namespace

MountScans::MountScans(SystemProfile profile)
    : m_profile(std::move(profile))
{
    const QString sshfs = m_profile.resourcePath(m_profile.sshfsResource);
    m_sshfsPath = sshfs.isEmpty() ? QStringLiteral("sshfs") : sshfs;
}

QString MountScans::remoteSource(const SSHFSShare &share)
{
    return share.user + QLatin1Char('@') + share.host + QLatin1Char(':') +
           SftpBatch::serverPath(share.remotePath);
}

std::optional<QList<MountEntry>> MountScans::mountTable() const
{
    return MountTable::read(m_profile);
}

bool MountScans::isMounted(const SSHFSShare &share) const
{
    const auto table = mountTable();
    return table && isListed(share, *table);
}

bool MountScans::isListed(const SSHFSShare &share, const QList<MountEntry> &table)
{
    return listedCount(share, table) > 0;
}

qsizetype MountScans::listedCount(const SSHFSShare &share, const QList<MountEntry> &table)
{
    // Linux lists an sshfs mount under its fsname, which is the share's process tag.
    const QString source = remoteSource(share);
    const QString tag = share.processTag();
    const QString mountPoint = canonicalMountPoint(share.localMountPoint, table);
    return std::count_if(table.cbegin(), table.cend(), [&](const MountEntry &entry) {
        return entry.mountPoint == mountPoint && (entry.source == source || entry.source == tag);
    });
}

QString MountScans::canonicalMountPoint(const QString &path, const QList<MountEntry> &table)
{
    return MountPointPath::canonical(path, [&table](const QString &candidate) {
        return std::any_of(table.cbegin(), table.cend(),
                           [&](const MountEntry &entry) { return entry.mountPoint == candidate; });
    });
}

QList<SSHFSShare> MountScans::mountedShares(const QList<SSHFSShare> &stored,
                                            const QList<MountEntry> &table) const
{
    // The settings file is found through these two.
    static const QStringList settingsLocation{QStringLiteral("HOME"), QStringLiteral("XDG_CONFIG_HOME")};
    return sharesMountedIn(table, stored, [this](const QString &tag) {
        return ProcessList::runsLikeThisProgram(m_profile, {m_profile.sshfsProcessMarker, tag},
                                                settingsLocation);
    });
}

bool MountScans::isMountPointInUse(const QString &path) const
{
    const auto table = mountTable();
    // Without a table nothing may be mounted on top of what may already be there.
    if (!table) {
        logLine(LogCategory::mount(),
                QStringLiteral("The mount table cannot be read; %1 counts as in use.").arg(path));
        return true;
    }
    const QString mountPoint = canonicalMountPoint(path, *table);
    return std::any_of(table->cbegin(), table->cend(),
                       [&](const MountEntry &entry) { return entry.mountPoint == mountPoint; });
}

std::optional<QStringList> MountScans::processLines() const
{
    return ProcessList::commandLines(m_profile);
}

QSet<QString> MountScans::runningTagsIn(const QStringList &lines, const QList<SSHFSShare> &shares) const
{
    const QString sshfs = m_sshfsPath;
    QSet<QString> found;
    for (const QString &line : lines) {
        if (!line.contains(sshfs))
            continue;
        for (const SSHFSShare &share : shares) {
            if (line.contains(share.processTag()))
                found.insert(share.processTag());
        }
    }
    return found;
}

bool MountScans::hasRunningProcess(const SSHFSShare &share) const
{
    const auto lines = processLines();
    const QString tag = share.processTag();
    return lines && std::any_of(lines->cbegin(), lines->cend(), [&](const QString &line) {
               return line.contains(m_profile.sshfsProcessMarker) && line.contains(tag);
           });
}

/*
 * Answers what is mounted and which sshfs processes run, by matching shares against the mount
 * table and the process list. Nothing is cached: mountTable() and processLines() read afresh,
 * while the functions that take a table or lines work on the caller's copy, so several questions
 * can be put to one snapshot. A share is recognised by its process tag or its remote source, and
 * mount points are compared in canonical form.
 */
#include "MountScans.h"

#include "MountedShares.h"
#include "SftpBatch.h"
#include "platform/Log.h"
#include "platform/MountPointPath.h"
#include "platform/ProcessList.h"

namespace {

const QString logPrefix = QStringLiteral("[SSHFSController] ");

} // namespace

MountScans::MountScans(SystemProfile profile)
    : m_profile(std::move(profile))
{
    // With no path from the profile the bare program name stands in; runningTagsIn() then looks
    // for that name in the command lines.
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

// An unreadable table gives false here, while isMountPointInUse() gives true for it; false
// therefore does not prove that the mount point is free.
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
    // Mount point and source must both match, so another file system at the same place is not
    // counted. The count exceeds 1 when the share is mounted there more than once, one mount over
    // the other.
    return std::count_if(table.cbegin(), table.cend(), [&](const MountEntry &entry) {
        return entry.mountPoint == mountPoint && (entry.source == source || entry.source == tag);
    });
}

QString MountScans::canonicalMountPoint(const QString &path, const QList<MountEntry> &table)
{
    // The lookup runs on the table passed in, so the canonical path fits the entries it is then
    // compared with.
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
    // A tag in the table is not enough for a mount that no stored share explains: a process must
    // carry the sshfs marker and that tag, and agree with this program in the two variables above.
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
                logPrefix + QStringLiteral("The mount table cannot be read; %1 counts as in use.").arg(path));
        return true;
    }
    // Any entry at this place counts, whatever its source, not just sshfs mounts.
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
    // A set, so several processes of one share yield its tag once.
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
    // An unreadable process list counts as no running process. Marker and tag must stand in the
    // same line, so another program's line that merely mentions the tag does not match.
    return lines && std::any_of(lines->cbegin(), lines->cend(), [&](const QString &line) {
               return line.contains(m_profile.sshfsProcessMarker) && line.contains(tag);
           });
}

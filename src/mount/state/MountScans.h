#pragma once

#include "model/SSHFSShare.h"
#include "platform/MountTable.h"
#include "platform/SystemProfile.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What the mount table and the process table say about shares; reads only, safe on any thread.
class MountScans
{
public:
    explicit MountScans(SystemProfile profile);

    // How the mount table names a share's source when it does not list the process tag.
    static QString remoteSource(const SSHFSShare &share);

    std::optional<QList<MountEntry>> mountTable() const;
    bool isMounted(const SSHFSShare &share) const;
    // Mount points are compared as the table writes them: see MountPointPath.
    static bool isListed(const SSHFSShare &share, const QList<MountEntry> &table);
    // Mounts of the share stacked on its folder count one each.
    static qsizetype listedCount(const SSHFSShare &share, const QList<MountEntry> &table);
    static QString canonicalMountPoint(const QString &path, const QList<MountEntry> &table);
    // The stored shares the table lists, and stand-ins for the tagged mounts of shares gone from
    // the list (or moved) whose sshfs runs as this user with this program's settings.
    QList<SSHFSShare> mountedShares(const QList<SSHFSShare> &stored, const QList<MountEntry> &table) const;
    // Also true when the table cannot be read, so that nothing is mounted on top of a mount.
    bool isMountPointInUse(const QString &path) const;

    std::optional<QStringList> processLines() const;
    // The process tags of shares whose sshfs is among lines.
    QSet<QString> runningTagsIn(const QStringList &lines, const QList<SSHFSShare> &shares) const;
    bool hasRunningProcess(const SSHFSShare &share) const;

private:
    SystemProfile m_profile;
    QString m_sshfsPath;
};

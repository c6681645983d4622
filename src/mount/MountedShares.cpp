#include "MountedShares.h"

#include "MountScans.h"

namespace {

const QString tagPrefix = QStringLiteral("Hollowmere-");

// The id in a process tag, written exactly as processTag() writes it; null for any other source.
QUuid taggedId(const QString &source)
{
    if (!source.startsWith(tagPrefix))
        return {};
    // fromString() takes more than one spelling of an id, so the id is written back and compared
    // with the source.
    const QUuid id = QUuid::fromString(QStringView(source).mid(tagPrefix.size()));
    return !id.isNull() && uuidText(id) == source.mid(tagPrefix.size()) ? id : QUuid();
}

// A share that is still stored lends its other settings; a removed one gets the defaults.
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

} // namespace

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

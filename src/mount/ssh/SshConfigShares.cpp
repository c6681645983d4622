#include "SshConfigShares.h"

#include "model/NewShareDefaults.h"
#include "model/SshConfigHosts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A Host name may hold anything but blanks; as a folder name it must stay one folder below ~/Remote.
QString folderName(const QString &alias)
{
    QString name = alias;
    name.replace(u'/', u'_');
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'.'; }))
        name.prepend(u'_');
    return name;
}

} // namespace

QList<SshConfigShares::Host> SshConfigShares::hosts(const QList<SSHFSShare> &shares)
{
    QList<Host> found;
    for (const QString &alias : SshConfigHosts::read())
        found.append({alias, SshResolution::ofHost(alias), shareOf(alias, shares).has_value()});
    return found;
}

std::optional<SSHFSShare> SshConfigShares::shareOf(const QString &alias, const QList<SSHFSShare> &shares)
{
    const auto found = std::find_if(shares.cbegin(), shares.cend(), [&alias](const SSHFSShare &share) {
        return share.host.compare(alias, Qt::CaseInsensitive) == 0;
    });
    return found == shares.cend() ? std::nullopt : std::optional(*found);
}

SSHFSShare SshConfigShares::newShare(const Host &host)
{
    const NewShareDefaults defaults = NewShareDefaults::current();
    SSHFSShare share = defaults.makeShare();
    share.name = host.alias;
    share.host = host.alias;
    share.user = host.resolution.user;
    share.port = 22;
    // sshfs starts in the login's home when the path is empty.
    share.remotePath = QString();
    share.volumeName = host.alias;
    share.localMountPoint = QDir(defaults.mountPointFolder).filePath(folderName(host.alias));
    return share;
}

/*
 * Builds sshfs's arguments from a share's fields, its ssh invocation and the dialect of the sshfs
 * in use. The config file and port come first, then the source and the mount point, then the
 * options: the share's own joined in one value, the ssh settings one by one, and the names of the
 * mount at the end. FUSE splits an option value at commas, so the ssh settings, the ssh command
 * and the volume name are escaped, while the joined list keeps its commas as separators.
 */
#include "SshfsArguments.h"

#include "model/ShareFields.h"
#include "mount/ssh/SftpBatch.h"
#include "mount/ssh/SshOptions.h"
#include "mount/trust/OnceKnownHost.h"

#include <QRandomGenerator>

namespace {

QString valued(const QString &key, qint64 value)
{
    return key + u'=' + QString::number(value);
}

// A switch's option when it is on; a number's as KEY=VALUE when its switch is on.
std::optional<QString> sshfsOption(const SSHFSShare &share, const ShareField &field, const char *key)
{
    // A field whose member is of neither type, or whose switch is off, falls through to nullopt
    // and adds nothing.
    if (const auto flag = field.memberOf<bool>(); flag && share.*flag)
        return QLatin1String(key);
    if (const auto number = field.memberOf<qint64>(); number && field.use && share.*field.use)
        return valued(QLatin1String(key), share.*number);
    return std::nullopt;
}

QStringList optionList(const SSHFSShare &share, SshfsDialect dialect)
{
    QStringList list;
    for (const ShareField &field : ShareFields::all()) {
        // No key for this dialect leaves the field out, even when the share has it switched on.
        if (const char *key = field.sshfs.in(dialect)) {
            if (const auto entry = sshfsOption(share, field, key))
                list.append(*entry);
        }
    }
    return list;
}

QStringList option(const QString &value)
{
    return {QStringLiteral("-o"), value};
}

int defaultRandom(int low, int high)
{
    // bounded() leaves out its upper bound: for 1000 and 9999 it gets 10000, so that 9999 can come
    // up too.
    return QRandomGenerator::global()->bounded(low, high + 1);
}

} // namespace

QStringList SshfsArguments::build(const SshInvocation &invocation, SshfsDialect dialect,
                                  const RandomSource &random,
                                  const std::optional<SshInvocation::MasterLogin> &opensMaster)
{
    const SSHFSShare &share = invocation.share();
    QStringList arguments = invocation.configFile() + invocation.portFlag(QStringLiteral("-p"));
    arguments << share.user + u'@' + SshOptions::bracketedHost(share.host) + u':' +
                     SftpBatch::serverPath(share.remotePath)
              // sshfs would read a mount point that starts with "-" as an option; "./" names the same folder.
              << (share.localMountPoint.startsWith(u'-') ? QStringLiteral("./") + share.localMountPoint
                                                         : share.localMountPoint);
    const QStringList list = optionList(share, dialect);
    // With no entries there must be no "-o" at all, rather than one with an empty value.
    if (!list.isEmpty())
        arguments += option(list.join(u','));
    // Each after its own "-o", so that FUSE hands it on to ssh whole.
    for (const QString &setting :
         invocation.sshfsSettings(OnceKnownHost::sshSettings(share), opensMaster.has_value()))
        arguments += option(escapeOptionValue(setting));
    if (opensMaster)
        arguments += option(
            escapeOptionValue(QStringLiteral("ssh_command=") + SshInvocation::sshCommand(*opensMaster)));
    arguments += invocation.sshfsOptions();
    if (dialect == SshfsDialect::macFuse)
        arguments += option(QStringLiteral("volname=") + escapeOptionValue(volumeName(share, random)));
    arguments += option(QStringLiteral("fsname=") + share.processTag());
    return arguments;
}

QString SshfsArguments::volumeName(const SSHFSShare &share, const RandomSource &random)
{
    const QString trimmed = share.volumeName.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    const int number = random ? random(1000, 9999) : defaultRandom(1000, 9999);
    return QStringLiteral("RND ") + QString::number(number);
}

QString SshfsArguments::escapeOptionValue(const QString &value)
{
    // One pass over the text, so that an added backslash is not escaped again: a,b\c becomes
    // a\,b\\c.
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u',' || c == u'\\')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

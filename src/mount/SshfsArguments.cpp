/*
 * Builds the argument list for sshfs from a share: port, remote source and mount point first, then
 * a series of -o options. The switches set on the share are joined into one option, the key file
 * and the user's own options follow if there are any, and the program's own options close the
 * list.
 */
#include "SshfsArguments.h"

#include "ShellWords.h"

#include <QRandomGenerator>

#include <utility>

namespace {

QString valued(const QString &key, qint64 value)
{
    return key + u'=' + QString::number(value);
}

QStringList optionList(const SSHFSShare &share, SshfsDialect dialect)
{
    // sshfs 3 on libfuse 3 refuses the macFUSE-only options outright.
    const bool macFuse = dialect == SshfsDialect::macFuse;
    const std::pair<bool, QString> entries[] = {
        {share.reconnect, QStringLiteral("reconnect")},
        {share.autoCache, QStringLiteral("auto_cache")},
        {share.noReadahead, QStringLiteral("no_readahead")},
        {share.directIO, QStringLiteral("direct_io")},
        {share.followSymlinks, QStringLiteral("follow_symlinks")},
        {share.disableHardlink,
         macFuse ? QStringLiteral("no_hardlinks") : QStringLiteral("disable_hardlink")},
        // accept-new rather than no: unknown hosts go through, a changed host key does not.
        {true, share.strictHostKeyChecking ? QStringLiteral("StrictHostKeyChecking=yes")
                                           : QStringLiteral("StrictHostKeyChecking=accept-new")},
        {macFuse && share.noAppleDouble, QStringLiteral("noappledouble")},
        {share.kernelCache, QStringLiteral("kernel_cache")},
        {share.serverAliveIntervalUse,
         valued(QStringLiteral("ServerAliveInterval"), share.serverAliveInterval)},
        {share.serverAliveCountMaxUse,
         valued(QStringLiteral("ServerAliveCountMax"), share.serverAliveCountMax)},
        {share.cacheTimeoutUse, valued(QStringLiteral("cache_timeout"), share.cacheTimeout)},
        {macFuse && share.deferPermissions, QStringLiteral("defer_permissions")},
    };
    QStringList list;
    for (const auto &[wanted, entry] : entries) {
        if (wanted)
            list.append(entry);
    }
    // The StrictHostKeyChecking entry is always wanted, so the list is never empty and the -o in
    // build() always has a value.
    return list;
}

QStringList option(const QString &value)
{
    return {QStringLiteral("-o"), value};
}

QStringList identityFile(const SSHFSShare &share)
{
    if (!share.identityFilePath || share.identityFilePath->isEmpty())
        return {};
    return option(QStringLiteral("IdentityFile=") +
                  SshfsArguments::escapeOptionValue(*share.identityFilePath));
}

QStringList userOptions(const SSHFSShare &share)
{
    const QStringList words = share.options ? ShellWords::split(*share.options) : QStringList();
    if (words.isEmpty())
        return {};
    // Only the first word gets an -o; the rest stand as typed. "allow_other -o ro" thus becomes
    // -o, allow_other, -o, ro.
    return QStringList{QStringLiteral("-o")} + words;
}

int defaultRandom(int low, int high)
{
    // bounded() leaves out its upper end, so 1000 to 9999 is asked for as bounded(1000, 10000).
    return QRandomGenerator::global()->bounded(low, high + 1);
}

} // namespace

QStringList SshfsArguments::build(const SSHFSShare &share, SshfsDialect dialect, const RandomSource &random)
{
    QStringList arguments{
        QStringLiteral("-p"),
        QString::number(share.port),
        share.user + u'@' + share.host + u':' + share.remotePath,
        // sshfs would read a mount point that starts with "-" as an option; "./" names the same folder.
        share.localMountPoint.startsWith(u'-') ? QStringLiteral("./") + share.localMountPoint
                                               : share.localMountPoint,
    };
    arguments += option(optionList(share, dialect).join(u','));
    arguments += identityFile(share);
    arguments += userOptions(share);
    if (dialect == SshfsDialect::macFuse)
        arguments += option(QStringLiteral("volname=") + escapeOptionValue(volumeName(share, random)));
    // Puts the share's process tag on the command line, where a scan of the running processes can
    // find it.
    arguments += option(QStringLiteral("fsname=") + share.processTag());
    // sshfs reads the password from its standard input, which keeps it out of the argument list;
    // whoever starts sshfs has to write it there.
    arguments += option(QStringLiteral("password_stdin"));
    return arguments;
}

QString SshfsArguments::volumeName(const SSHFSShare &share, const RandomSource &random)
{
    const QString trimmed = share.volumeName.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    // An empty random function falls back to the global generator; a name of blanks only counts as
    // none and gets a number too.
    const int number = random ? random(1000, 9999) : defaultRandom(1000, 9999);
    return QStringLiteral("RND ") + QString::number(number);
}

QString SshfsArguments::escapeOptionValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        // A comma would end the value and start a new option, and the backslash is the escape sign
        // itself: "/keys/a,b" becomes "/keys/a\,b".
        if (c == u',' || c == u'\\')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

#include "SshfsArguments.h"

#include "model/ShareFields.h"
#include "model/SshConfigFile.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/ssh/SftpBatch.h"
#include "mount/ssh/ShellWords.h"
#include "mount/ssh/SshOptions.h"
#include "mount/trust/OnceKnownHost.h"

#include <QRandomGenerator>

#include <utility>

namespace {

QString valued(const QString &key, qint64 value)
{
    return key + u'=' + QString::number(value);
}

// A switch's option when it is on; a number's as KEY=VALUE when its switch is on.
std::optional<QString> sshfsOption(const SSHFSShare &share, const ShareField &field, const char *key)
{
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

// ssh's own settings, each after its own "-o" so that FUSE hands it on to ssh whole.
QStringList sshSettings(const SSHFSShare &share, const SshOptions::Connection &connection)
{
    QStringList arguments;
    QStringList settings = SshOptions::settings(share, connection);
    // Before the share's own options, as ssh keeps a setting's first value.
    settings += OnceKnownHost::sshSettings(share);
    // Over the server's master, and straight to the server when the master has gone; or, from
    // cold, as the master itself, left behind for the next runs.
    if (!connection.controlPath.isEmpty() && connection.opensMaster)
        settings << QStringLiteral("ControlMaster=auto")
                 << QStringLiteral("ControlPersist=%1").arg(ConnectionMaster::persistSeconds);
    else if (!connection.controlPath.isEmpty())
        settings << QStringLiteral("ControlMaster=no");
    for (const QString &setting : std::as_const(settings))
        arguments += option(SshfsArguments::escapeOptionValue(setting));
    return arguments;
}

// sshfs splits its ssh command at spaces and keeps every backslash, so no word may hold a space.
QString sshCommand(const SshOptions::MasterLogin &login)
{
    return QStringList{login.program, QStringLiteral("-E"), login.log}.join(u' ');
}

// The field is what follows "-o"; one that starts with an option of sshfs's own ("-o a -o b",
// "-oa", "-C"), as sshfs users write it, is taken as sshfs's words as they stand. A "-o" with no
// list after it is left out: sshfs would take the next option for its list ("-o -o ...").
QStringList userOptions(const SSHFSShare &share)
{
    QStringList words = share.options ? ShellWords::split(*share.options) : QStringList();
    for (qsizetype index = words.size() - 1; index >= 0; --index) {
        const bool listFollows = index + 1 < words.size() && !words[index + 1].startsWith(u'-');
        if (words[index] == u"-o" && !listFollows)
            words.removeAt(index);
    }
    if (words.isEmpty() || words.first().startsWith(u'-'))
        return words;
    return QStringList{QStringLiteral("-o")} + words;
}

int defaultRandom(int low, int high)
{
    return QRandomGenerator::global()->bounded(low, high + 1);
}

} // namespace

QStringList SshfsArguments::build(const SSHFSShare &share, SshfsDialect dialect, const RandomSource &random,
                                  const SshOptions::Connection &connection)
{
    QStringList arguments = SshConfigFile::arguments();
    // Left out for 22, so that a Port from the user's ssh configuration applies.
    if (share.port != 22)
        arguments << QStringLiteral("-p") << QString::number(share.port);
    arguments << share.user + u'@' + SshOptions::bracketedHost(share.host) + u':' +
                     SftpBatch::serverPath(share.remotePath)
              // sshfs would read a mount point that starts with "-" as an option; "./" names the same folder.
              << (share.localMountPoint.startsWith(u'-') ? QStringLiteral("./") + share.localMountPoint
                                                         : share.localMountPoint);
    const QStringList list = optionList(share, dialect);
    if (!list.isEmpty())
        arguments += option(list.join(u','));
    arguments += sshSettings(share, connection);
    if (connection.opensMaster)
        arguments +=
            option(escapeOptionValue(QStringLiteral("ssh_command=") + sshCommand(*connection.opensMaster)));
    arguments += userOptions(share);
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
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u',' || c == u'\\')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

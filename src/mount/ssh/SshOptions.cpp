#include "SshOptions.h"

#include "mount/ssh/ShellWords.h"

#include <QSet>

#include <algorithm>

namespace {

// The ssh keywords that sshfs passes on to ssh as "-oKey=Value"; everything else is its own.
const QSet<QString> &sshfsForwardedKeys()
{
    static const QSet<QString> keys{
        QStringLiteral("AddressFamily"),
        QStringLiteral("BatchMode"),
        QStringLiteral("BindAddress"),
        QStringLiteral("BindInterface"),
        QStringLiteral("CertificateFile"),
        QStringLiteral("CheckHostIP"),
        QStringLiteral("Cipher"),
        QStringLiteral("Ciphers"),
        QStringLiteral("Compression"),
        QStringLiteral("CompressionLevel"),
        QStringLiteral("ConnectionAttempts"),
        QStringLiteral("ConnectTimeout"),
        QStringLiteral("ControlMaster"),
        QStringLiteral("ControlPath"),
        QStringLiteral("ControlPersist"),
        QStringLiteral("FingerprintHash"),
        QStringLiteral("GlobalKnownHostsFile"),
        QStringLiteral("GSSAPIAuthentication"),
        QStringLiteral("GSSAPIDelegateCredentials"),
        QStringLiteral("HostbasedAuthentication"),
        QStringLiteral("HostbasedKeyTypes"),
        QStringLiteral("HostKeyAlgorithms"),
        QStringLiteral("HostKeyAlias"),
        QStringLiteral("HostName"),
        QStringLiteral("IdentitiesOnly"),
        QStringLiteral("IdentityFile"),
        QStringLiteral("IdentityAgent"),
        QStringLiteral("IPQoS"),
        QStringLiteral("KbdInteractiveAuthentication"),
        QStringLiteral("KbdInteractiveDevices"),
        QStringLiteral("KexAlgorithms"),
        QStringLiteral("LogLevel"),
        QStringLiteral("MACs"),
        QStringLiteral("NumberOfPasswordPrompts"),
        QStringLiteral("PasswordAuthentication"),
        QStringLiteral("PermitLocalCommand"),
        QStringLiteral("PKCS11Provider"),
        QStringLiteral("PreferredAuthentications"),
        QStringLiteral("ProxyCommand"),
        QStringLiteral("ProxyJump"),
        QStringLiteral("ProxyUseFdpass"),
        QStringLiteral("PubkeyAcceptedKeyTypes"),
        QStringLiteral("PubkeyAuthentication"),
        QStringLiteral("RekeyLimit"),
        QStringLiteral("RevokedHostKeys"),
        QStringLiteral("ServerAliveCountMax"),
        QStringLiteral("ServerAliveInterval"),
        QStringLiteral("SmartcardDevice"),
        QStringLiteral("StrictHostKeyChecking"),
        QStringLiteral("TCPKeepAlive"),
        QStringLiteral("UpdateHostKeys"),
        QStringLiteral("UserKnownHostsFile"),
        QStringLiteral("VerifyHostKeyDNS"),
        QStringLiteral("VisualHostKey"),
    };
    return keys;
}

// The comma-separated entries of the extra options, as FUSE reads them ("\," stays in the entry).
QStringList extraEntries(const SSHFSShare &share)
{
    QStringList entries;
    const QStringList words = share.options ? ShellWords::split(*share.options) : QStringList();
    for (QString word : words) {
        // "-oa,b" is FUSE's own spelling of "-o a,b".
        if (word.startsWith(QLatin1String("-o")))
            word.remove(0, 2);
        else if (word.startsWith(u'-'))
            continue;
        if (word.isEmpty())
            continue;
        QString entry;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word.at(i) == u'\\' && i + 1 < word.size()) {
                entry.append(word.at(++i));
            } else if (word.at(i) == u',') {
                entries << entry;
                entry.clear();
            } else {
                entry.append(word.at(i));
            }
        }
        entries << entry;
    }
    return entries;
}

// ssh takes a setting's first value and ours come first, so a LogLevel of the user's leaves ours out.
bool setsLogLevel(const SSHFSShare &share)
{
    const QStringList extra = SshOptions::extraSettings(share);
    return std::any_of(extra.cbegin(), extra.cend(),
                       [](const QString &entry) { return entry.startsWith(QLatin1String("LogLevel=")); });
}

QString setting(const QString &key, const QString &value)
{
    return key + u'=' + value;
}

} // namespace

QStringList SshOptions::settings(const SSHFSShare &share, const Connection &connection)
{
    QStringList list;
    if (share.identityFilePath && !share.identityFilePath->isEmpty())
        list << setting(QStringLiteral("IdentityFile"), quoteValue(literalPath(*share.identityFilePath)));
    // accept-new rather than no: unknown hosts go through, a changed host key does not.
    const bool asks = share.strictHostKeyChecking || connection.asksAboutNewKeys;
    list << setting(QStringLiteral("StrictHostKeyChecking"),
                    asks ? QStringLiteral("ask") : QStringLiteral("accept-new"))
         << setting(QStringLiteral("ConnectTimeout"), QString::number(connection.connectTimeoutSeconds))
         // A second ask of one prompt tells askpass that the server refused the stored password,
         // and askpass ends ssh instead of answering it (RefusedPassword).
         << setting(QStringLiteral("NumberOfPasswordPrompts"), QStringLiteral("2"));
    // ssh's own errors without the server's banner, whose words must not pass for ssh's.
    if (!setsLogLevel(share))
        list << setting(QStringLiteral("LogLevel"), QStringLiteral("ERROR"));
    if (share.serverAliveIntervalUse)
        list << setting(QStringLiteral("ServerAliveInterval"), QString::number(share.serverAliveInterval));
    if (share.serverAliveCountMaxUse)
        list << setting(QStringLiteral("ServerAliveCountMax"), QString::number(share.serverAliveCountMax));
    if (!connection.controlPath.isEmpty())
        list << setting(QStringLiteral("ControlPath"), quoteValue(connection.controlPath));
    return list;
}

QStringList SshOptions::extraSettings(const SSHFSShare &share)
{
    QStringList list;
    for (const QString &entry : extraEntries(share)) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0 && sshfsForwardedKeys().contains(entry.left(equals)))
            list << entry;
    }
    return list;
}

bool SshOptions::replacesSsh(const SSHFSShare &share)
{
    const QStringList entries = extraEntries(share);
    return std::any_of(entries.cbegin(), entries.cend(), [](const QString &entry) {
        return entry.startsWith(QLatin1String("ssh_command=")) ||
               entry.startsWith(QLatin1String("directport=")) || entry == QLatin1String("passive") ||
               entry == QLatin1String("slave");
    });
}

QStringList SshOptions::foregroundOptions(const SSHFSShare &share)
{
    QStringList found;
    const QStringList words = share.options ? ShellWords::split(*share.options) : QStringList();
    const QSet<QString> flags{QStringLiteral("-f"), QStringLiteral("-d")};
    const QSet<QString> entries{QStringLiteral("debug"), QStringLiteral("foreground")};
    for (const QString &word : words) {
        if (flags.contains(word))
            found << word;
    }
    for (const QString &entry : extraEntries(share)) {
        if (entries.contains(entry))
            found << entry;
    }
    return found;
}

QString SshOptions::quoteValue(const QString &value)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            quoted.append(u'\\');
        quoted.append(c);
    }
    return quoted + u'"';
}

QString SshOptions::literalPath(QString path)
{
    return path.replace(u'%', QStringLiteral("%%"));
}

QString SshOptions::bareHost(const QString &host)
{
    if (host.size() > 2 && host.startsWith(u'[') && host.endsWith(u']'))
        return host.mid(1, host.size() - 2);
    return host;
}

QString SshOptions::bracketedHost(const QString &host)
{
    const QString bare = bareHost(host);
    return bare.contains(u':') ? u'[' + bare + u']' : bare;
}

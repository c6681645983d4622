#include "SshInvocation.h"

#include "model/SshConfigFile.h"
#include "mount/ssh/ShellWords.h"
#include "mount/ssh/SshOptions.h"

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

// The comma-separated entries of the options, as FUSE reads them ("\," stays in the entry).
QStringList entriesOf(const QStringList &words)
{
    QStringList entries;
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

QStringList forwardedSettings(const QStringList &entries)
{
    QStringList list;
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0 && sshfsForwardedKeys().contains(entry.left(equals)))
            list << entry;
    }
    return list;
}

bool givesOwnWay(const QStringList &entries)
{
    return std::any_of(entries.cbegin(), entries.cend(), [](const QString &entry) {
        return entry.startsWith(QLatin1String("ssh_command=")) ||
               entry.startsWith(QLatin1String("directport=")) || entry == QLatin1String("passive") ||
               entry == QLatin1String("slave");
    });
}

QStringList foregroundOf(const QStringList &words, const QStringList &entries)
{
    QStringList found;
    const QSet<QString> flags{QStringLiteral("-f"), QStringLiteral("-d")};
    const QSet<QString> names{QStringLiteral("debug"), QStringLiteral("foreground")};
    for (const QString &word : words) {
        if (flags.contains(word))
            found << word;
    }
    for (const QString &entry : entries) {
        if (names.contains(entry))
            found << entry;
    }
    return found;
}

// The field is what follows "-o"; one that starts with an option of sshfs's own ("-o a -o b",
// "-oa", "-C"), as sshfs users write it, is taken as sshfs's words as they stand. A "-o" with no
// list after it is left out: sshfs would take the next option for its list ("-o -o ...").
QStringList sshfsWordsOf(QStringList words)
{
    for (qsizetype index = words.size() - 1; index >= 0; --index) {
        const bool listFollows = index + 1 < words.size() && !words[index + 1].startsWith(u'-');
        if (words[index] == u"-o" && !listFollows)
            words.removeAt(index);
    }
    if (words.isEmpty() || words.first().startsWith(u'-'))
        return words;
    return QStringList{QStringLiteral("-o")} + words;
}

QString setting(const QString &key, const QString &value)
{
    return key + u'=' + value;
}

} // namespace

SshInvocation::SshInvocation(const SSHFSShare &share, Ours ours)
    : m_share(share)
    , m_ours(ours)
    , m_configFile(SshConfigFile::arguments())
{
    const QStringList words = share.options ? ShellWords::split(*share.options) : QStringList();
    const QStringList entries = entriesOf(words);
    m_shareSettings = forwardedSettings(entries);
    m_foreground = foregroundOf(words, entries);
    m_sshfsOptions = sshfsWordsOf(words);
    m_replacesSsh = givesOwnWay(entries);
    m_setsLogLevel = std::any_of(m_shareSettings.cbegin(), m_shareSettings.cend(), [](const QString &entry) {
        return entry.startsWith(QLatin1String("LogLevel="));
    });
}

SshInvocation SshInvocation::atSocket(const QString &controlPath) const
{
    SshInvocation seated = *this;
    seated.m_controlPath = controlPath;
    return seated;
}

QStringList SshInvocation::settings() const
{
    return settingsOf(m_ours, m_controlPath);
}

QStringList SshInvocation::settingsOf(const Ours &ours, const QString &controlPath) const
{
    QStringList list;
    if (m_share.identityFilePath && !m_share.identityFilePath->isEmpty())
        list << setting(QStringLiteral("IdentityFile"),
                        SshOptions::quoteValue(SshOptions::literalPath(*m_share.identityFilePath)));
    // accept-new rather than no: unknown hosts go through, a changed host key does not.
    const bool asks = m_share.strictHostKeyChecking || ours.asksAboutNewKeys;
    list << setting(QStringLiteral("StrictHostKeyChecking"),
                    asks ? QStringLiteral("ask") : QStringLiteral("accept-new"))
         << setting(QStringLiteral("ConnectTimeout"), QString::number(ours.connectTimeoutSeconds))
         // A second ask of one prompt tells askpass that the server refused the stored password,
         // and askpass ends ssh instead of answering it (RefusedPassword).
         << setting(QStringLiteral("NumberOfPasswordPrompts"), QStringLiteral("2"));
    // ssh's own errors without the server's banner, whose words must not pass for ssh's; ssh
    // takes a setting's first value and ours come first, so a LogLevel of the user's leaves ours out.
    if (!m_setsLogLevel)
        list << setting(QStringLiteral("LogLevel"), QStringLiteral("ERROR"));
    if (m_share.serverAliveIntervalUse)
        list << setting(QStringLiteral("ServerAliveInterval"), QString::number(m_share.serverAliveInterval));
    if (m_share.serverAliveCountMaxUse)
        list << setting(QStringLiteral("ServerAliveCountMax"), QString::number(m_share.serverAliveCountMax));
    if (!controlPath.isEmpty())
        list << setting(QStringLiteral("ControlPath"), SshOptions::quoteValue(controlPath));
    return list;
}

QStringList SshInvocation::connectionFields() const
{
    return QStringList{m_share.user, SshOptions::bareHost(m_share.host), QString::number(m_share.port)} +
           settingsOf({}, {}) + m_shareSettings;
}

QStringList SshInvocation::portFlag(const QString &flag) const
{
    if (m_share.port == 22)
        return {};
    return {flag, QString::number(m_share.port)};
}

QStringList SshInvocation::options(const QStringList &settings)
{
    QStringList arguments;
    for (const QString &setting : settings)
        arguments << QStringLiteral("-o") << setting;
    return arguments;
}

QStringList SshInvocation::toHost() const
{
    return {QStringLiteral("--"), SshOptions::bareHost(m_share.host)};
}

QStringList SshInvocation::loginOptions(const QString &portOption) const
{
    // The first login to a server leaves its master behind for sshfs and the next runs.
    return portFlag(portOption) +
           options({QStringLiteral("ControlMaster=auto"),
                    QStringLiteral("ControlPersist=%1").arg(m_ours.persistSeconds),
                    setting(QStringLiteral("User"), SshOptions::quoteValue(m_share.user))}) +
           options(settings()) + options(m_shareSettings) + toHost();
}

QStringList SshInvocation::folderCheck() const
{
    // Before "-b", which turns on BatchMode (no prompts at all); ssh keeps a setting's first value.
    return m_configFile +
           QStringList{QStringLiteral("-o"), QStringLiteral("BatchMode=no"), QStringLiteral("-b"),
                       QStringLiteral("-")} +
           loginOptions(QStringLiteral("-P"));
}

QStringList SshInvocation::masterLogin() const
{
    return m_configFile + QStringList{QStringLiteral("-N")} + loginOptions(QStringLiteral("-p"));
}

QStringList SshInvocation::sessionProbe(const QString &socket) const
{
    // No configuration and a proxy that fails: ssh falls back to a connection of its own when
    // the master refuses the session or is not there, and that must fail instead of logging in.
    return QStringList{QStringLiteral("-F"), QStringLiteral("none")} +
           options({setting(QStringLiteral("ControlPath"), SshOptions::quoteValue(socket)),
                    QStringLiteral("ControlMaster=no"), QStringLiteral("ProxyCommand=false"),
                    QStringLiteral("BatchMode=yes"), QStringLiteral("LogLevel=ERROR")}) +
           QStringList{QStringLiteral("-s")} + toHost() + QStringList{QStringLiteral("sftp")};
}

QStringList SshInvocation::masterCheck(const QString &socket) const
{
    return options({setting(QStringLiteral("ControlPath"), SshOptions::quoteValue(socket))}) +
           QStringList{QStringLiteral("-O"), QStringLiteral("check")} + toHost();
}

QStringList SshInvocation::masterExit(const QString &socket)
{
    // The host is only there for ssh's syntax.
    return {QStringLiteral("-S"), socket,
            QStringLiteral("-O"), QStringLiteral("exit"),
            QStringLiteral("--"), QStringLiteral("localhost")};
}

QStringList SshInvocation::hostKeyProbe(const QString &scratchFile, const QString &knownFiles) const
{
    // "-v" first, so that no LogLevel of the share's hides the line that shows the key. The batch
    // comes from standard input, which is empty: nothing runs should a server let ssh in.
    // Ahead of the share's own settings, as ssh keeps a setting's first value.
    return QStringList{QStringLiteral("-v"), QStringLiteral("-b"), QStringLiteral("-")} + m_configFile +
           options({
               // Keys known in the user's files are known here too; only a new one is written,
               // and into the scratch file, the first of the list.
               setting(QStringLiteral("UserKnownHostsFile"),
                       SshOptions::quoteValue(SshOptions::literalPath(scratchFile)) + u' ' + knownFiles),
               QStringLiteral("StrictHostKeyChecking=accept-new"),
               QStringLiteral("BatchMode=yes"),
               // The key is checked before any login; with no way to log in, ssh stops right after.
               QStringLiteral("PreferredAuthentications=none"),
               QStringLiteral("UpdateHostKeys=no"),
               QStringLiteral("FingerprintHash=sha256"),
               // A master of the server would answer in its place without showing a key.
               QStringLiteral("ControlMaster=no"),
               QStringLiteral("ControlPath=none"),
               setting(QStringLiteral("ConnectTimeout"), QString::number(m_ours.connectTimeoutSeconds)),
               setting(QStringLiteral("User"), SshOptions::quoteValue(m_share.user)),
           }) +
           portFlag(QStringLiteral("-P")) + options(m_shareSettings) + toHost();
}

QStringList SshInvocation::resolution() const
{
    QStringList list = QStringList{QStringLiteral("-G"), QStringLiteral("-T")} + m_configFile +
                       portFlag(QStringLiteral("-p"));
    if (!m_share.user.isEmpty())
        list += options({setting(QStringLiteral("User"), SshOptions::quoteValue(m_share.user))});
    return list + options(settingsOf({}, {}) + m_shareSettings) + toHost();
}

QStringList SshInvocation::sshfsSettings(const QStringList &keptKeys, bool opensMaster) const
{
    // Before the share's own options, as ssh keeps a setting's first value.
    QStringList list = settings() + keptKeys;
    // Over the server's master, and straight to the server when the master has gone; or, from
    // cold, as the master itself, left behind for the next runs.
    if (!m_controlPath.isEmpty() && opensMaster)
        list << QStringLiteral("ControlMaster=auto")
             << QStringLiteral("ControlPersist=%1").arg(m_ours.persistSeconds);
    else if (!m_controlPath.isEmpty())
        list << QStringLiteral("ControlMaster=no");
    return list;
}

QString SshInvocation::sshCommand(const MasterLogin &login)
{
    return QStringList{login.program, QStringLiteral("-E"), login.log}.join(u' ');
}

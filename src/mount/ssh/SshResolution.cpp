/*
 * Turns a share's connection fields into what ssh would really use, by running ssh and reading the
 * key and value lines it prints. A lookup tries a table in memory shared by all threads, then the
 * answers kept on disk, and only then starts ssh. Disk holds the raw text, so a kept answer and a
 * fresh one both go through parsed(). When ssh fails, the share's own fields stand in.
 */
#include "SshResolution.h"

#include "mount/ssh/SshOptions.h"
#include "mount/ssh/SshResolutionCache.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"
#include "platform/SystemProfile.h"

#include <QHash>
#include <QMutex>

namespace {

// ssh reads files only, but Match exec runs whatever the user wrote.
constexpr int limitMs = 5000;

// Serves as the fallback and as the starting point of parsed(), so a key missing from ssh's answer
// keeps the share's value.
SshResolution ownFields(const SSHFSShare &share)
{
    SshResolution resolution;
    resolution.host = share.host;
    resolution.hostName = SshOptions::bareHost(share.host);
    resolution.user = share.user;
    resolution.port = share.port;
    return resolution;
}

SshResolution resolve(const SSHFSShare &share, const QStringList &arguments)
{
    const SystemProfile profile = SystemProfile::current();
    // One ssh less before every first login of a run: a command's own start is the user's wait.
    const SshResolutionCache cache(profile);
    if (const std::optional<QString> kept = cache.find(arguments))
        return SshResolution::parsed(share, *kept);
    ChildProcess::Command command;
    command.program = profile.sshProgram;
    command.arguments = arguments;
    command.output = ChildProcess::Output::standardOutputOnly;
    command.limitMs = limitMs;
    const ChildProcess::Result result = ChildProcess::run(command);
    if (result.exitCode != 0) {
        logLine(LogCategory::mount(),
                QStringLiteral("[SshResolution] ssh does not resolve %1 (%2); the share's own fields apply.")
                    .arg(share.host, result.started ? QString::number(result.exitCode) : result.error));
        return ownFields(share);
    }
    // Filed under the fingerprint taken before ssh ran: if the configuration was edited meanwhile,
    // later runs compute another fingerprint and do not find this answer.
    cache.keep(arguments, result.text);
    return SshResolution::parsed(share, result.text);
}

} // namespace

SshResolution SshResolution::of(const SSHFSShare &share)
{
    return of(SshInvocation(share));
}

SshResolution SshResolution::of(const SshInvocation &invocation)
{
    static QMutex mutex;
    static QHash<QStringList, SshResolution> known;
    // The arguments hold every field that can change the answer; the file named with -F too.
    const QStringList key = invocation.resolution();
    const SSHFSShare &share = invocation.share();
    {
        QMutexLocker lock(&mutex);
        // The copy is made under the lock, since an insert from another thread could invalidate
        // the iterator.
        if (const auto found = known.constFind(key); found != known.cend())
            return *found;
    }
    // Runs unlocked, as ssh may take up to five seconds and would hold up every other lookup. Two
    // threads missing the same key both ask, and the later insert replaces the earlier.
    const SshResolution resolution = resolve(share, key);
    QMutexLocker lock(&mutex);
    known.insert(key, resolution);
    return resolution;
}

SshResolution SshResolution::ofHost(const QString &host)
{
    SSHFSShare share{};
    share.host = host;
    share.port = 22;
    return of(share);
}

SshResolution SshResolution::parsed(const SSHFSShare &share, const QString &output)
{
    SshResolution resolution = ownFields(share);
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        // Splits at the first space only, as values may hold more: "userknownhostsfile /a /b"
        // gives the value "/a /b". Without a space the index is -1, for which left() returns the
        // whole line.
        const qsizetype space = line.indexOf(u' ');
        const QString key = line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1);
        if (key == QLatin1String("host"))
            continue;
        resolution.configuration << line;
        if (key == QLatin1String("hostname"))
            resolution.hostName = value;
        else if (key == QLatin1String("user"))
            resolution.user = value;
        else if (key == QLatin1String("port"))
            resolution.port = value.toLongLong();
        else if (key == QLatin1String("proxyjump") && value != QLatin1String("none"))
            resolution.proxyJump = value;
        else if (key == QLatin1String("hostkeyalias") && value != QLatin1String("none"))
            resolution.hostKeyAlias = value;
        else if (key == QLatin1String("identityfile"))
            resolution.identityFiles << value;
        else if (key == QLatin1String("userknownhostsfile"))
            resolution.knownHostsFiles = value.split(u' ', Qt::SkipEmptyParts);
    }
    // Sorting makes two lists comparable whatever order ssh printed them in; identityFiles, filled
    // in the loop, keeps ssh's order.
    resolution.configuration.sort();
    return resolution;
}

QString SshResolution::summary(qint64 sharePort) const
{
    const QString server = SshOptions::bracketedHost(hostName) + u':' + QString::number(port);
    // Host names ignore case, so "Web" resolved to "web" is no change. A share's "web" that
    // becomes "web.lan" on port 2222 reads "web → web.lan:2222"; if only the port differs, the
    // server part stands alone.
    const bool sameName = hostName.compare(SshOptions::bareHost(host), Qt::CaseInsensitive) == 0;
    if (sameName && port == sharePort && proxyJump.isEmpty())
        return host;
    QString text = sameName ? server : tr("%1 → %2").arg(host, server);
    if (!proxyJump.isEmpty())
        text = tr("%1, via %2").arg(text, proxyJump);
    return text;
}

QString SshResolution::portNote(qint64 sharePort) const
{
    // Without an answer from ssh the port is only the fallback's, not something the configuration
    // chose.
    if (configuration.isEmpty() || port == sharePort)
        return {};
    return tr("%1 → %2 from SSH configuration").arg(sharePort).arg(port);
}

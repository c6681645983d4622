/*
 * Turns the output and exit code of a finished run into a MountOutcome by searching for known
 * English phrases, whatever their letter case. outcome() tries them in a fixed order and the first
 * hit decides; essence() or changedKeyDetail() then supplies the detail shown with the failure.
 */
#include "SshDiagnosis.h"

#include <QRegularExpression>

#include <utility>

namespace {

using Reason = MountOutcome::Reason;

bool has(const QString &output, QLatin1String text)
{
    return output.contains(text, Qt::CaseInsensitive);
}

QString captured(const QString &output, const QString &pattern)
{
    // Without a match this is an empty string, so a detail that ssh did not print just stays
    // blank.
    return QRegularExpression(pattern).match(output).captured(1);
}

// The lines that say what went wrong, without ssh's warning banners.
QString essence(const QString &output)
{
    QStringList kept;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'@') && !trimmed.startsWith(QLatin1String("Warning:")))
            kept << trimmed;
    }
    return kept.join(u' ');
}

} // namespace

QString SshDiagnosis::changedKeyDetail(const QString &output)
{
    // The greedy \S+ also takes the full stop that ends ssh's sentence: "SHA256:abc." is captured
    // whole, and the stop is cut off below.
    const QString fingerprint =
        captured(output, QStringLiteral("key sent by the remote host is\\s*\\n?\\s*(\\S+)\\.?\\s*\\n"));
    const QString old = captured(output, QStringLiteral("Offending \\S+ key in (\\S+:\\d+)"));
    const QString host = captured(output, QStringLiteral("[Hh]ost key for (\\S+) has changed"));
    return MountOutcome::tr("%1, new key %2, old key in %3")
        .arg(host, fingerprint.endsWith(u'.') ? fingerprint.chopped(1) : fingerprint, old);
}

bool SshDiagnosis::droppedAtStart(const QString &output)
{
    // A closed connection counts only when no login was refused, since a server also hangs up
    // after that.
    return has(output, QLatin1String("kex_exchange_identification")) ||
           has(output, QLatin1String("Connection reset by peer")) ||
           (has(output, QLatin1String("Connection closed by")) &&
            !has(output, QLatin1String("Permission denied")));
}

MountOutcome SshDiagnosis::outcome(const QString &output, int exitCode)
{
    // Looked for ahead of the exit code, so a changed key is a failure even when the run ended
    // with 0.
    if (has(output, QLatin1String("REMOTE HOST IDENTIFICATION HAS CHANGED")))
        return MountOutcome::failure(Reason::hostKeyChanged, changedKeyDetail(output));
    if (exitCode == 0)
        return MountOutcome::success();
    // The order matters. When ssh complains of a missing key file with "No such file" and then
    // prints "Permission denied (publickey)", the login is named as the reason, not the remote
    // folder.
    const std::pair<QLatin1String, Reason> signs[] = {
        {QLatin1String("Host key verification failed"), Reason::hostKeyUnknown},
        // With the list of methods: the login, not a folder the login may not enter.
        {QLatin1String("Permission denied ("), Reason::authenticationRefused},
        {QLatin1String("Too many authentication failures"), Reason::authenticationRefused},
        {QLatin1String("Connection refused"), Reason::connectionRefused},
        {QLatin1String("Could not resolve hostname"), Reason::hostUnknown},
        {QLatin1String("Name or service not known"), Reason::hostUnknown},
        {QLatin1String("timed out"), Reason::noAnswer},
        {QLatin1String("No route to host"), Reason::noAnswer},
        {QLatin1String("Network is unreachable"), Reason::noAnswer},
        {QLatin1String("Can't change directory"), Reason::remoteFolderMissing},
        {QLatin1String("is not a directory"), Reason::remoteFolderMissing},
        {QLatin1String("No such file"), Reason::remoteFolderMissing},
    };
    for (const auto &[sign, reason] : signs) {
        if (has(output, sign))
            return MountOutcome::failure(reason, essence(output));
    }
    if (droppedAtStart(output))
        return MountOutcome::failure(Reason::connectionDropped, essence(output));
    return MountOutcome::failure(Reason::sshfsFailed, essence(output));
}

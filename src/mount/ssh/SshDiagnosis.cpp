#include "SshDiagnosis.h"

#include "mount/outcome/PromptPresenter.h"
#include "mount/ssh/SshPrompt.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

using Reason = MountOutcome::Reason;

bool has(const QString &output, QLatin1String text)
{
    return output.contains(text, Qt::CaseInsensitive);
}

QString captured(const QString &output, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(output).captured(1);
}

// ssh's lines without what they quote from the server, which may say anything.
QString ownWords(const QString &output)
{
    static const QRegularExpression quoted[] = {
        QRegularExpression(QStringLiteral("^(Received disconnect from .*? port \\d+:\\d+:).*$")),
        QRegularExpression(QStringLiteral("^(Unable to negotiate with .*?\\. Their offer:).*$")),
    };
    QStringList lines = output.split(u'\n');
    for (QString &line : lines) {
        for (const QRegularExpression &pattern : quoted)
            line.replace(pattern, QStringLiteral("\\1"));
    }
    return lines.join(u'\n');
}

bool isClosingNote(const QString &line)
{
    return line == QLatin1String("Connection closed") || line == QLatin1String("Connection closed.");
}

// The lines that say what went wrong, without ssh's warning banners, sftp's echo of its
// escaped batch and its note that its ssh has gone.
QString essence(const QString &output)
{
    QStringList kept;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'@') &&
            !trimmed.startsWith(QLatin1String("Warning:")) && !trimmed.startsWith(QLatin1String("sftp>")) &&
            !isClosingNote(trimmed))
            kept << trimmed;
    }
    return kept.join(u' ');
}

bool saysDropped(const QString &words)
{
    return has(words, QLatin1String("kex_exchange_identification")) ||
           has(words, QLatin1String("Connection reset by peer")) ||
           (has(words, QLatin1String("Connection closed by")) &&
            !has(words, QLatin1String("Permission denied")));
}

// Nothing but sftp's own note that its ssh has gone.
bool saysNothing(const QString &output)
{
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    return std::all_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        const QString trimmed = line.trimmed();
        return trimmed.isEmpty() || isClosingNote(trimmed);
    });
}

} // namespace

QString SshDiagnosis::changedKeyDetail(const QString &output)
{
    if (!has(output, QLatin1String("REMOTE HOST IDENTIFICATION HAS CHANGED")))
        return {};
    QString fingerprint =
        captured(output, QStringLiteral("key sent by the remote host is\\s*((?:SHA256|MD5):\\S+)\\s*$"));
    if (fingerprint.endsWith(u'.'))
        fingerprint.chop(1);
    const QString old = captured(output, QStringLiteral("^Offending \\S+ key in (.+:\\d+)\\s*$"));
    const QString host = captured(output, QStringLiteral("^Host key for (\\S+) has changed"));
    if (fingerprint.isEmpty() || old.isEmpty() || host.isEmpty())
        return {};
    return MountOutcome::tr("%1, new key %2, old key in %3").arg(host, fingerprint, old);
}

bool SshDiagnosis::droppedAtStart(const QString &output, int exitCode)
{
    return exitCode == 255 && (saysDropped(ownWords(output)) || saysNothing(output));
}

MountOutcome SshDiagnosis::outcome(const QString &output, int exitCode, Reason otherwise)
{
    if (exitCode == 0)
        return MountOutcome::success();
    const QString words = ownWords(output);
    if (const QString detail = changedKeyDetail(words); !detail.isEmpty())
        return MountOutcome::failure(Reason::hostKeyChanged, detail);
    // Our askpass's own words: nobody could be asked, which is no wrong password. A host key
    // nobody confirmed keeps its own reason, which says how to confirm it.
    if (words.contains(PromptPresenter::noOneToAsk()) &&
        !has(words, QLatin1String("Host key verification failed")))
        return MountOutcome::failure(Reason::cancelled, PromptPresenter::noOneToAsk());
    const std::pair<QLatin1String, Reason> signs[] = {
        {QLatin1String("Host key verification failed"), Reason::hostKeyUnknown},
        // askpass's own words: nothing was sent, so no password was wrong.
        {QLatin1String(SshPrompt::noPassphraseStored), Reason::passphraseMissing},
        {QLatin1String(SshPrompt::noPasswordStored), Reason::passwordMissing},
        // With the list of methods: the login, not a folder the login may not enter.
        {QLatin1String("Permission denied ("), Reason::authenticationRefused},
        // askpass ended ssh rather than let it send a refused or empty password.
        {QLatin1String(SshPrompt::sshEnded), Reason::authenticationRefused},
        {QLatin1String("Connection refused"), Reason::connectionRefused},
        {QLatin1String("Could not resolve hostname"), Reason::hostUnknown},
        {QLatin1String("Name or service not known"), Reason::hostUnknown},
        {QLatin1String("timed out"), Reason::noAnswer},
        {QLatin1String("No route to host"), Reason::noAnswer},
        {QLatin1String("Network is unreachable"), Reason::noAnswer},
        // sftp's cd and sshfs's start on a file.
        {QLatin1String("not a directory"), Reason::remotePathNotFolder},
        {QLatin1String("Can't change directory"), Reason::remoteFolderMissing},
        {QLatin1String("No such file"), Reason::remoteFolderMissing},
    };
    for (const auto &[sign, reason] : signs) {
        if (has(words, sign))
            return MountOutcome::failure(reason, essence(output));
    }
    if (saysDropped(words))
        return MountOutcome::failure(Reason::connectionDropped, essence(output));
    const QString detail = essence(output);
    return MountOutcome::failure(otherwise,
                                 detail.isEmpty() ? MountOutcome::tr("exit code %1").arg(exitCode) : detail);
}

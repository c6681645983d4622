/*
 * Builds the results that checks, mounts and unmounts hand back, and puts them into words at two
 * lengths: one line from description(), or title, text and button from alert(). Both start from
 * the reason and add the detail where the text has a place for it. A source string together with
 * its translator's note is the key tr() looks up, so changing either one loses the existing
 * translation.
 */
#include "MountOutcome.h"

// The reason must not be none: succeeded() looks at nothing else, so the result would pass for a
// success whatever its detail says.
MountOutcome MountOutcome::failure(Reason reason, QString detail)
{
    MountOutcome outcome;
    outcome.m_reason = reason;
    outcome.m_detail = std::move(detail);
    return outcome;
}

MountOutcome MountOutcome::noAnswerWithin(int seconds)
{
    // The number picks the plural form and replaces %n, so 30 gives "30 s".
    return failure(Reason::noAnswer, tr("%n s", nullptr, seconds));
}

QString MountOutcome::reasonText(Reason reason)
{
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // a reason is added.
    switch (reason) {
    case Reason::none:
        return tr("succeeded");
    case Reason::authenticationRefused:
        return tr("authentication refused");
    case Reason::connectionRefused:
        return tr("connection refused");
    case Reason::noAnswer:
        return tr("no answer");
    case Reason::connectionDropped:
        return tr("connection dropped by the server");
    case Reason::hostUnknown:
        return tr("host unknown");
    case Reason::hostKeyUnknown:
        return tr("host key not known");
    case Reason::hostKeyChanged:
        return tr("host key changed");
    case Reason::remoteFolderMissing:
        return tr("remote folder missing");
    case Reason::remotePathUnsendable:
        return tr("a line break cannot be sent to the server's file service");
    case Reason::mountPointInUse:
        return tr("mount point in use");
    case Reason::mountPointUnusable:
        return tr("mount point not usable");
    case Reason::optionRefused:
        return tr("option refused");
    case Reason::programMissing:
        return tr("program missing");
    case Reason::checkFailed:
        return tr("the check of the server failed");
    case Reason::sshfsFailed:
        return tr("sshfs failed");
    case Reason::unmountFailed:
        return tr("unmount failed");
    case Reason::cancelled:
        return tr("cancelled");
    }
    return {};
}

QString MountOutcome::description() const
{
    const QString reason = reasonText(m_reason);
    // The ending tells a time limit from a program's own words: "30 s" becomes "no answer within
    // 30 s", other text follows the reason after a colon. A translation of "%n s" has to keep that
    // ending to get this phrase.
    if (m_reason == Reason::noAnswer && m_detail.endsWith(QLatin1String(" s")))
        return tr("no answer within %1").arg(m_detail);
    // Both values go in with one arg() call, so a "%1" inside the detail is left as it stands.
    return m_detail.isEmpty() ? reason : tr("%1: %2").arg(reason, m_detail);
}

MountOutcome::Alert MountOutcome::alert(const QString &host) const
{
    switch (m_reason) {
    case Reason::hostKeyChanged:
        return {tr("The host key of %1 has changed").arg(host),
                tr("The server sent a key other than the one remembered for it, so nothing was mounted. "
                   "Someone may be listening in on the connection. If the server's key really was "
                   "replaced, remove the old key and connect again. %1")
                    .arg(m_detail),
                tr("OK", "OK button title")};
    case Reason::remotePathUnsendable:
        return {tr("The remote folder's name holds a line break"),
                tr("A line break cannot be sent to the server's file service, so nothing was mounted. "
                   "Rename the folder on the server, or choose another one."),
                tr("OK", "OK button title")};
    case Reason::optionRefused:
        return {tr("Options refused"),
                tr("The share's options %1 would keep sshfs running in the foreground, so the mount would "
                   "never finish. Remove them from the share's options.")
                    .arg(m_detail),
                tr("OK", "OK button title")};
    case Reason::mountPointInUse:
        return {tr("Mount point already in use",
                   "Title when trying to mount a share to a local path that is already used"),
                tr("Another share is already mounted at this local path. Please choose a different mount "
                   "point.",
                   "Message when trying to mount a share to a local path that is already used"),
                tr("OK", "OK button title")};
    // Reasons without words of their own share this general text, which leaves out the detail;
    // description() still gives it.
    default:
        return {tr("SSH-Verbindung oder Verzeichnis ungültig.", "Fehler SSH Preflight"),
                tr("Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. "
                   "Bitte überprüfe die Einstellungen.",
                   "SSH Preflight Problem"),
                tr("OK", "OK")};
    }
}

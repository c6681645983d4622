/*
 * Builds the outcome of a mount or unmount and puts it into words. The factories set a reason and
 * a detail; reasonText() gives the bare phrase, description() joins the detail to it for a log
 * line, and alert() combines both with the share's data into a title, advice and the editor field
 * to correct. What the detail holds depends on the reason: a time for noAnswer, a folder for
 * mountPointParentMissing, options for optionRefused. Whoever calls failure() must pass what the
 * texts of that reason expect.
 */
#include "MountOutcome.h"

MountOutcome MountOutcome::failure(Reason reason, QString detail)
{
    MountOutcome outcome;
    outcome.m_reason = reason;
    outcome.m_detail = std::move(detail);
    return outcome;
}

MountOutcome MountOutcome::alreadyDone()
{
    // Differs from a default outcome by the flag alone; reason and detail stay untouched.
    MountOutcome outcome;
    outcome.m_alreadyDone = true;
    return outcome;
}

MountOutcome MountOutcome::noAnswerWithin(int seconds)
{
    // tr() puts the number in place of %n, so 10 becomes "10 s", a piece that description() and
    // alert() set into their own sentences.
    return failure(Reason::noAnswer, tr("%n s", nullptr, seconds));
}

QString MountOutcome::reasonText(Reason reason)
{
    // Without a default label a compiler can warn about a Reason added to the enum but not here.
    // The empty text at the end is for a value outside the enum.
    switch (reason) {
    case Reason::none:
        return tr("succeeded");
    case Reason::authenticationRefused:
        return tr("authentication refused");
    case Reason::passwordMissing:
        return tr("no password is stored");
    case Reason::passphraseMissing:
        return tr("no passphrase is stored for the key file");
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
    case Reason::remotePathNotFolder:
        return tr("the remote path is a file, not a folder");
    case Reason::remotePathUnsendable:
        return tr("a line break cannot be sent to the server's file service");
    case Reason::mountPointInUse:
        return tr("mount point in use");
    case Reason::mountPointUnusable:
        return tr("mount point not usable");
    case Reason::mountPointParentMissing:
        return tr("the mount point's folder is missing");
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
    case Reason::sshfsEnded:
        return tr("sshfs ended while the share was being mounted");
    case Reason::runInProgress:
        return tr("another mount or unmount of the share did not end in time");
    }
    return {};
}

QString MountOutcome::description() const
{
    const QString reason = reasonText(m_reason);
    // The ending tells a time from other details: "10 s" gives "no answer within 10 s", while
    // "timed out" gives "no answer: timed out".
    if (m_reason == Reason::noAnswer && m_detail.endsWith(QLatin1String(" s")))
        return tr("no answer within %1").arg(m_detail);
    // Both texts go into one arg() call, which replaces the markers in a single pass; a "%2"
    // inside the detail, as a file name may hold, is left as it is.
    return m_detail.isEmpty() ? reason : tr("%1: %2").arg(reason, m_detail);
}

namespace {

// What happened, what to do, and the field to do it in.
MountOutcome::Alert alertOn(QString message, QString next, const char *field)
{
    // The field is read as Latin-1, which suits the plain names of the editor's controls. An empty
    // one means that no field is at fault.
    return {std::move(message), std::move(next), QLatin1String(field)};
}

} // namespace

MountOutcome::Alert MountOutcome::alert(const SSHFSShare &share) const
{
    const QString &host = share.host;
    const QString port = QString::number(share.port);
    // Each case names the field whose change can settle the failure, or none where editing the
    // share would not help. The names must match the share editor's controls.
    switch (m_reason) {
    case Reason::authenticationRefused:
    case Reason::passwordMissing:
        // The server did not take the key and wanted a password: the key is what failed.
        if (share.identityFilePath)
            return alertOn(tr("%1 did not let %2 in with the key file").arg(host, share.user),
                           tr("Check the share's key file, or enter the password of %1.").arg(share.user),
                           "identityFilePathField");
        // Without a key file the two reasons part: here a password was turned down, below there
        // was none to send.
        if (m_reason == Reason::authenticationRefused)
            return alertOn(tr("Wrong password for %1 on %2").arg(share.user, host),
                           tr("Enter the password of %1 on %2 again.").arg(share.user, host),
                           "passwordField");
        return alertOn(tr("No password is stored for %1 on %2").arg(share.user, host),
                       tr("The server asks for the password of %1, and none was sent. Enter it, or give "
                          "the share a key file.")
                           .arg(share.user),
                       "passwordField");
    case Reason::passphraseMissing:
        // A passphrase is kept as the share's password, hence the password field. The key file's
        // path is optional, and value_or() keeps an unset one from being read.
        return alertOn(
            tr("No passphrase is stored for the key file %1").arg(share.identityFilePath.value_or(QString())),
            tr("The key file asks for its passphrase, and none was sent. Enter it as the share's "
               "password."),
            "passwordField");
    case Reason::connectionRefused:
        return alertOn(tr("%1 refused the connection on port %2").arg(host, port),
                       tr("Check that the server runs SSH on port %1, or change the share's port.").arg(port),
                       "portField");
    case Reason::noAnswer:
        // The title leaves the time out; the advice names it only when the detail holds one, or
        // the sentence would have a gap.
        return alertOn(tr("%1 did not answer").arg(host),
                       m_detail.isEmpty()
                           ? tr("Check the server's name and your network, or try again later.")
                           : tr("No answer came within %1. Check the server's name and your network, or "
                                "try again later.")
                                 .arg(m_detail),
                       "hostField");
    case Reason::connectionDropped:
        return alertOn(tr("%1 closed the connection").arg(host),
                       tr("The server ended the connection before the share was mounted. Try again in a "
                          "moment."),
                       "");
    case Reason::hostUnknown:
        return alertOn(tr("The server %1 was not found").arg(host),
                       tr("Check the spelling of the server's name, and your network."), "hostField");
    case Reason::hostKeyUnknown:
        // The advice takes the share's id, not its name or host, since that is what the command is
        // given.
        return {tr("The host key of %1 is not known").arg(host),
                tr("Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the "
                   "tray to be asked, or confirm the key with hollowmere-cli trust %1.")
                    .arg(share.idText()),
                QString()};
    case Reason::remoteFolderMissing:
        // An empty remote path stands for the login's home folder, shown as "~" so that the title
        // does not name an empty folder.
        return alertOn(tr("The folder %1 does not exist on %2")
                           .arg(share.remotePath.isEmpty() ? QStringLiteral("~") : share.remotePath, host),
                       tr("Check the share's remote folder, or create the folder on the server."),
                       "remotePathField");
    case Reason::remotePathNotFolder:
        return alertOn(tr("%1 on %2 is a file, not a folder").arg(share.remotePath, host),
                       tr("Choose a folder as the share's remote folder."), "remotePathField");
    case Reason::checkFailed:
        // Here the detail is the whole advice, so it has to be readable as a sentence of its own.
        return alertOn(tr("%1 could not be reached").arg(host), m_detail, "");
    case Reason::hostKeyChanged:
        // The detail closes the advice as its last sentence. No field is named, because the
        // remembered key is not part of the share.
        return {tr("The host key of %1 has changed").arg(host),
                tr("The server sent a key other than the one remembered for it, so nothing was mounted. "
                   "Someone may be listening in on the connection. If the server's key really was "
                   "replaced, remove the old key and connect again. %1")
                    .arg(m_detail),
                QString()};
    case Reason::remotePathUnsendable:
        // The path stays out of both texts, where its line break would split the sentence.
        return {tr("The remote folder's name holds a line break"),
                tr("A line break cannot be sent to the server's file service, so nothing was mounted. "
                   "Rename the folder on the server, or choose another one."),
                QStringLiteral("remotePathField")};
    case Reason::optionRefused:
        // The detail lists the refused options and lands in the middle of the sentence, so it must
        // be a bare list.
        return {tr("Options refused"),
                tr("The share's options %1 would keep sshfs running in the foreground, so the mount would "
                   "never finish. Remove them from the share's options.")
                    .arg(m_detail),
                QString()};
    case Reason::mountPointInUse:
        // The second argument of these tr() calls is a note for translators and is never shown.
        return {tr("Mount point already in use",
                   "Title when trying to mount a share to a local path that is already used"),
                tr("Another share is already mounted at this local path. Please choose a different mount "
                   "point.",
                   "Message when trying to mount a share to a local path that is already used"),
                QStringLiteral("localPathField")};
    case Reason::mountPointUnusable:
        // The detail says why the folder cannot be used; without one the shorter title avoids
        // ending in a bare colon.
        return {m_detail.isEmpty()
                    ? tr("The mount point %1 cannot be used").arg(share.localMountPoint)
                    : tr("The mount point %1 cannot be used: %2").arg(share.localMountPoint, m_detail),
                tr("Choose a folder of your own as the share's mount point, or clear the way to this one."),
                QStringLiteral("localPathField")};
    case Reason::mountPointParentMissing:
        // The detail is the missing parent, not the mount point: for /mnt/a/b with /mnt/a missing,
        // the title names /mnt/a and the advice /mnt/a/b.
        return {
            tr("The folder %1 does not exist").arg(m_detail),
            tr("The mount point %1 is to be made in it. Create the folder, or choose another mount point.")
                .arg(share.localMountPoint),
            QStringLiteral("localPathField")};
    case Reason::programMissing:
        return {
            tr("A program Hollowmere needs is missing"),
            tr("Install Hollowmere and sshfs again (Debian and Ubuntu: sudo apt install hollowmere sshfs), "
               "then try again. The details name the missing program."),
            QString()};
    // Spelled out instead of a default, so that a new Reason draws a compiler's warning here too.
    case Reason::sshfsFailed:
    case Reason::sshfsEnded:
    case Reason::runInProgress:
    case Reason::unmountFailed:
    case Reason::cancelled:
    case Reason::none:
        break;
    }
    // The general form, with description() as the advice: sshfsFailed with the detail "exit 1"
    // reads "sshfs failed: exit 1", and without a detail just "sshfs failed".
    return {tr("%1 could not be mounted").arg(share.name), description(), QString()};
}

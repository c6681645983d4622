/*
 * Removes a share in a fixed order: managed shares are turned away, the keyring is tried, the
 * share is unmounted, and then the list entry goes. Each step that fails reports failure and
 * leaves the later ones undone.
 */
#include "RemoveCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "mount/runs/ClosedMountPoint.h"

RemoveCommand::RemoveCommand()
    : ShareCommand(QStringLiteral("remove"), tr("Remove a share and its stored password."))
{}

QString RemoveCommand::details() const
{
    return tr("A mounted share is unmounted first; if it stays mounted, nothing is changed.");
}

void RemoveCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &, const QCommandLineParser &,
                              CommandContext &context, Finished finished)
{
    if (share.isManaged()) {
        context.error(tr("remove: %1").arg(ShareList::shared().managedReason(share)));
        finished(failure);
        return;
    }
    // The password goes only after the list, but a keychain that cannot be reached would keep
    // it for good: then nothing is changed.
    try {
        // The password itself is not used; the call is made for the KeychainError it may throw.
        KeychainService::loadPassword(share.keychainAccount());
    } catch (const KeychainError &error) {
        context.keychainError(error);
        finished(failure);
        return;
    }
    // The share is captured by copy because the reference may be gone when the callback runs,
    // while context must outlive it.
    context.unmountFirst(share, [&context, share, finished](bool unmounted) {
        QString error;
        if (!unmounted) {
            finished(failure);
        } else if (!ShareList::shared().remove(share.id, &error)) {
            context.error(error);
            finished(failure);
        } else {
            // The list is read after the removal, so it is the one without this share.
            ClosedMountPoint::release(share.localMountPoint, ShareList::shared().shares());
            context.print(tr("Removed %1").arg(escapedText(share.name)));
            finished(success);
        }
    });
}

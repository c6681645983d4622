#include "RemoveCommand.h"

#include "CommandContext.h"
#include "model/KeychainService.h"

RemoveCommand::RemoveCommand()
    : ShareCommand(QStringLiteral("remove"), tr("Remove a share and its stored password."))
{}

void RemoveCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares,
                              const QCommandLineParser &, CommandContext &context, Finished finished)
{
    // The password goes first: should the keychain fail, the share is still there to retry with.
    try {
        KeychainService::deletePassword(share.keychainAccount());
    } catch (const KeychainError &error) {
        context.keychainError(error);
        finished(failure);
        return;
    }
    QList<SSHFSShare> remaining = shares;
    remaining.removeIf([&](const SSHFSShare &stored) { return stored.id == share.id; });
    if (!context.saveShares(remaining)) {
        finished(failure);
        return;
    }
    context.print(tr("Removed %1").arg(share.name));
    finished(success);
}

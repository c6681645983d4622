/*
 * Decides from a run's outcome whether a typed password goes to the keyring: the reasons listed in
 * loginWorked() count as a login, any other leaves the password unstored, and a keyring error is
 * logged here rather than passed on.
 */
#include "GivenPasswords.h"

#include "model/KeychainService.h"
#include "mount/trust/RefusedPassword.h"
#include "platform/Log.h"

bool GivenPasswords::loginWorked(const MountOutcome &outcome)
{
    using Reason = MountOutcome::Reason;
    switch (outcome.reason()) {
    case Reason::none:
    case Reason::remoteFolderMissing:
    case Reason::remotePathNotFolder:
        return true;
    default:
        return false;
    }
}

void GivenPasswords::settle(const QString &account, const std::optional<QString> &given,
                            const MountOutcome &outcome)
{
    if (!given || !loginWorked(outcome))
        return;
    // Storing comes first: if it throws a KeychainError, RefusedPassword::forget() is not reached.
    try {
        KeychainService::storePassword(*given, account);
        RefusedPassword::forget(account);
        logLine(LogCategory::mount(),
                QStringLiteral("The password typed for %1 is kept in the keyring.").arg(account));
    } catch (const KeychainError &error) {
        logLine(LogCategory::mount(), QStringLiteral("Keychain error: ") + error.description());
    }
}

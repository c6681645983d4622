#include "StoredSecret.h"

#include "model/KeychainService.h"
#include "platform/Log.h"

bool StoredSecret::mayBeSent(const SSHFSShare &share)
{
    if (share.authMethod == SSHFSAuthMethod::password)
        return true;
    try {
        const std::optional<QString> stored = KeychainService::loadPassword(share.keychainAccount());
        return stored && !stored->isEmpty();
    } catch (const KeychainError &error) {
        logLine(LogCategory::mount(), QStringLiteral("The keyring cannot tell whether %1 has "
                                                     "a stored password (%2); new host keys are asked about.")
                                          .arg(share.name, error.description()));
        return true;
    }
}

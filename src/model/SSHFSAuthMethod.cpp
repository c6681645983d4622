/*
 * Converts an authentication method to its text form and back; both directions must keep the same
 * case-sensitive spellings, and other text gives nullopt.
 */
#include "SSHFSAuthMethod.h"

QString rawValue(SSHFSAuthMethod method)
{
    return method == SSHFSAuthMethod::password ? QStringLiteral("password") : QStringLiteral("identityFile");
}

std::optional<SSHFSAuthMethod> authMethodFromRawValue(const QString &raw)
{
    if (raw == QLatin1String("password"))
        return SSHFSAuthMethod::password;
    if (raw == QLatin1String("identityFile"))
        return SSHFSAuthMethod::identityFile;
    return std::nullopt;
}

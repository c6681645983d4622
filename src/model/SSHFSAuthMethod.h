#pragma once

#include <QString>

#include <optional>

// Stored and compared, but nothing branches on it: a key file is used whenever a path is set.
enum class SSHFSAuthMethod { password, identityFile };

QString rawValue(SSHFSAuthMethod method);
std::optional<SSHFSAuthMethod> authMethodFromRawValue(const QString &raw);

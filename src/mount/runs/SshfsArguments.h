#pragma once

#include "mount/ssh/SshInvocation.h"
#include "platform/SystemProfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The sshfs command line for one share. No password appears here: sshfs rides on the server's
// connection master, and a new login gets its answers from the askpass program.
class SshfsArguments
{
public:
    // Inclusive bounds; an empty source means QRandomGenerator::global().
    using RandomSource = std::function<int(int low, int high)>;

    // opensMaster when sshfs's own ssh is the login that leaves the master behind.
    static QStringList build(const SshInvocation &invocation, SshfsDialect dialect,
                             const RandomSource &random = {},
                             const std::optional<SshInvocation::MasterLogin> &opensMaster = {});
    // The trimmed volume name, or "RND " and a number from 1000 to 9999 when that is empty.
    static QString volumeName(const SSHFSShare &share, const RandomSource &random = {});
    // FUSE splits an -o value at commas, so commas and backslashes get a backslash.
    static QString escapeOptionValue(const QString &value);
};

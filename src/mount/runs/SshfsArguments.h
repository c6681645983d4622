#pragma once

#include "model/SSHFSShare.h"
#include "mount/ssh/SshOptions.h"
#include "platform/SystemProfile.h"

#include <QString>
#include <QStringList>

#include <functional>

// The sshfs command line for one share. No password appears here: sshfs rides on the server's
// connection master, and a new login gets its answers from the askpass program.
class SshfsArguments
{
public:
    // Inclusive bounds; an empty source means QRandomGenerator::global().
    using RandomSource = std::function<int(int low, int high)>;

    static QStringList build(const SSHFSShare &share, SshfsDialect dialect, const RandomSource &random = {},
                             const SshOptions::Connection &connection = {});
    // The trimmed volume name, or "RND " and a number from 1000 to 9999 when that is empty.
    static QString volumeName(const SSHFSShare &share, const RandomSource &random = {});
    // FUSE splits an -o value at commas, so commas and backslashes get a backslash.
    static QString escapeOptionValue(const QString &value);
};

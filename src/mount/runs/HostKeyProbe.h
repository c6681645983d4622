#pragma once

#include "model/SSHFSShare.h"
#include "mount/outcome/MountOutcome.h"
#include "platform/SystemProfile.h"

#include <QObject>

#include <functional>

// The host key a server shows over a real connection made with the share's own settings (port,
// ProxyJump, HostKeyAlias and the rest), and how it stands with the keys the user's ssh knows.
// Logs in to nothing and writes nothing to the user's files.
class HostKeyProbe : public QObject
{
public:
    enum class Standing { known, unknown, changed, failed };
    struct Result {
        Standing standing = Standing::failed;
        // As ssh names them: "ssh-ed25519", "SHA256:…".
        QString keyType;
        QString fingerprint;
        // For an unknown key: the lines ssh writes into known_hosts for it.
        QByteArray lines;
        // Why, for a changed key and a failure.
        MountOutcome outcome;
    };

    explicit HostKeyProbe(SystemProfile profile, QObject *parent = nullptr);

    // done is called exactly once, on the main thread, never before run returns.
    void run(const SSHFSShare &share, std::function<void(const Result &)> done);

private:
    SystemProfile m_profile;
};

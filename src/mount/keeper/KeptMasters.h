#pragma once

#include "model/SSHFSShare.h"
#include "platform/SystemProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The connection masters of our servers that no mounted share uses: ssh keeps them open for
// Settings::keepConnectionsOpen after their last session (ControlPersist), so that mounting
// again needs no login. What may have changed the connection or the user's answer (sleep, a
// network change, quitting, a share that needs the user) ends them before their time.
class KeptMasters
{
public:
    struct Master {
        // A share of the master's server.
        SSHFSShare share;
        QString socket;
        int secondsLeft = 0;
    };

    // The sockets there now of the masters of shares whose connection no share of stored that
    // the mount table lists uses; nothing when the table cannot be read.
    static QStringList sockets(const SystemProfile &profile, const QList<SSHFSShare> &shares,
                               const QList<SSHFSShare> &stored);
    // Of those, the masters that answer ssh -O check, each once. Blocks while ssh runs. ssh
    // counts a check as a session, so each has its whole time left after it.
    static QList<Master> checked(const SystemProfile &profile, const QList<SSHFSShare> &stored);
    // Ends the kept masters of shares, each with an ssh -O exit that may outlive this program.
    static void end(const SystemProfile &profile, const QList<SSHFSShare> &shares,
                    const QList<SSHFSShare> &stored);
};

/*
 * Looks up the ssh control sockets of the given shares' servers and lists those whose connection
 * no mounted share uses, checks them with ssh, or tells ssh to close them. All of it rests on
 * idleMasters(), which reads the mount table afresh on each call, so an answer holds only for that
 * moment.
 */
#include "KeptMasters.h"

#include "mount/runs/MountRun.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/ssh/SshInvocation.h"
#include "mount/state/MountScans.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"

#include <QSet>

namespace {
constexpr int checkLimitMs = 5000;

// The socket of each kept master of shares, each once, with a share of its server.
QList<KeptMasters::Master> idleMasters(const SystemProfile &profile, const QList<SSHFSShare> &shares,
                                       const QList<SSHFSShare> &stored)
{
    const MountScans scans(profile);
    const auto table = scans.mountTable();
    // Without the table a master in use cannot be told from an idle one, and end() would cut the
    // connection of a mounted share.
    if (!table)
        return {};
    // Compared by connection, not by share: a mounted share also shields another share with the
    // same identity. With stored empty nothing counts as used, so masters in use are listed too.
    QSet<QString> used;
    for (const SSHFSShare &mounted : scans.mountedShares(stored, *table))
        used << ConnectionMaster::identity(SshInvocation(mounted));
    QList<KeptMasters::Master> masters;
    QSet<QString> seen;
    for (const SSHFSShare &share : shares) {
        const SshInvocation invocation(share);
        if (used.contains(ConnectionMaster::identity(invocation)))
            continue;
        for (const QString &socket : ConnectionMaster::controlPaths(invocation)) {
            // Two shares of one server lead to the same socket; the first in the list stands for
            // it.
            if (seen.contains(socket))
                continue;
            seen << socket;
            masters << KeptMasters::Master{share, socket, 0};
        }
    }
    return masters;
}
} // namespace

QStringList KeptMasters::sockets(const SystemProfile &profile, const QList<SSHFSShare> &shares,
                                 const QList<SSHFSShare> &stored)
{
    QStringList list;
    for (const Master &master : idleMasters(profile, shares, stored))
        list << master.socket;
    return list;
}

QList<KeptMasters::Master> KeptMasters::checked(const SystemProfile &profile, const QList<SSHFSShare> &stored)
{
    QList<Master> up;
    for (Master master : idleMasters(profile, stored, stored)) {
        ChildProcess::Command command;
        command.program = profile.sshProgram;
        command.arguments = SshInvocation(master.share).masterCheck(master.socket);
        // The checks run one after another, each with its own limit, so three that hang can block
        // for 15 s.
        command.limitMs = checkLimitMs;
        if (ConnectionMaster::probed(ChildProcess::run(command)) != ConnectionMaster::Probe::room)
            continue;
        // The check was a session, and ssh counts the time anew from its end.
        master.secondsLeft = MountRun::persistSeconds();
        up << master;
    }
    return up;
}

void KeptMasters::end(const SystemProfile &profile, const QList<SSHFSShare> &shares,
                      const QList<SSHFSShare> &stored)
{
    for (const QString &socket : sockets(profile, shares, stored)) {
        logLine(LogCategory::mount(), QStringLiteral("Ending the kept connection at %1").arg(socket));
        ChildProcess::startDetached({profile.sshProgram, SshInvocation::masterExit(socket)});
    }
}

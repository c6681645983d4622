#pragma once

#include "model/SSHFSShare.h"
#include "mount/ssh/SshInvocation.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What ssh makes of a share's host, login, port and ssh settings once the user's ssh
// configuration has had its say ("ssh -G"): the server it reaches, as whom, on which port and
// through which jump hosts. Asked once per set of connection fields and kept; callable from any
// thread.
class SshResolution
{
    Q_DECLARE_TR_FUNCTIONS(SshResolution)
public:
    QString host; // as the share names it
    QString hostName;
    QString user;
    qint64 port = 22;
    QString proxyJump; // empty without jump hosts
    QString hostKeyAlias;
    QStringList identityFiles;
    // The known-hosts files ssh reads, the first the one it writes; as ssh prints them, expanded.
    QStringList knownHostsFiles;
    // Every line ssh printed but the one naming the host as given, sorted; empty when ssh did
    // not answer, and the share's own fields stand in for the rest.
    QStringList configuration;

    static SshResolution of(const SSHFSShare &share);
    static SshResolution of(const SshInvocation &invocation);
    // A host as the configuration names it, with no login or port of a share's.
    static SshResolution ofHost(const QString &host);
    static SshResolution parsed(const SSHFSShare &share, const QString &output);

    // The name ssh's prompts give the server: its HostKeyAlias, else the host it connects to.
    QString promptHost() const { return hostKeyAlias.isEmpty() ? hostName : hostKeyAlias; }
    // "alias → server:port, via jump"; just the host when the configuration changes nothing of
    // what the share gives.
    QString summary(qint64 sharePort) const;
    // "22 → 2222 from SSH configuration" when the configuration chose another port than the
    // share's; empty otherwise.
    QString portNote(qint64 sharePort) const;
};

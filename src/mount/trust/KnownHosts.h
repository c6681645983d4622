#pragma once

#include "model/SSHFSShare.h"

#include <QByteArray>
#include <QString>

// The user's known-hosts files as ssh reads and writes them for a share.
class KnownHosts
{
public:
    // The login's ~/.ssh: ssh finds the home through the passwd entry, not $HOME.
    static QString sshDirectory();
    // Where ssh writes a key it is told to remember for the share: the first file the share's
    // UserKnownHostsFile names, else ~/.ssh/known_hosts.
    static QString writtenFile(const SSHFSShare &share);
    // The files ssh reads for the share, as a UserKnownHostsFile value: the share's own, else
    // ssh's defaults.
    static QString readFiles(const SSHFSShare &share);
    // Whether a line names host in its host field, hashed ("|1|salt|hmac") or not.
    static bool namesHost(const QByteArray &line, const QString &host);
    // Adds lines (each ending in a line break) at the end of path; a missing file is made 0600
    // and a missing ~/.ssh 0700, as ssh does.
    static bool append(const QString &path, const QByteArray &lines, QString *error);
};

#pragma once

#include "model/SSHFSShare.h"
#include "mount/ssh/SshResolution.h"

#include <QList>
#include <QString>

// The hosts of the user's ssh configuration as shares could be made of them, for the window's
// list, the tray menu and the command line alike.
class SshConfigShares
{
public:
    struct Host {
        QString alias;
        SshResolution resolution;
        // A share of the list already names the alias as its host.
        bool inList = false;
    };

    static QList<Host> hosts(const QList<SSHFSShare> &shares);
    // The share of the list that names alias as its host, if any (ssh matches host names
    // without regard to case).
    static std::optional<SSHFSShare> shareOf(const QString &alias, const QList<SSHFSShare> &shares);
    // A new share of the alias: the alias as its host, so that everything the configuration says
    // of it keeps applying (port 22 leaves the port to it), named after it, mounted at
    // ~/Remote/ALIAS, on the remote home.
    static SSHFSShare newShare(const Host &host);
};

#pragma once

#include <QString>
#include <QStringList>

// The hosts a user named in the ssh configuration: every name of a "Host" line that is no
// pattern, in the file and the files it includes, in the order ssh reads them. What each name
// comes to (its server, login, port) is ssh's to say; "Match" blocks are left to it too. None of
// a configuration that ssh refuses for its nested includes.
class SshConfigHosts
{
public:
    // The user's file (SshConfigFile).
    static QStringList read();
    // Relative Include paths are taken against sshFolder, as ssh takes them in a user's file.
    static QStringList read(const QString &configPath, const QString &sshFolder);
};

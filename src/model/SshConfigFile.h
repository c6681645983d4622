#pragma once

#include <QString>
#include <QStringList>

// Where the user's ssh configuration lives, as ssh finds it: "~/.ssh/config" in the passwd
// entry's home, never $HOME. HOLLOWMERE_SSH_CONFIG names another file, which every ssh we start
// then reads instead ("-F"), jump hosts' hops included.
class SshConfigFile
{
public:
    static constexpr char overrideVariable[] = "HOLLOWMERE_SSH_CONFIG";

    // The passwd home's ".ssh", against which ssh reads relative Include paths.
    static QString sshFolder();
    static QString path();
    // "-F" and the other file when one is named; nothing, so that the system-wide file still
    // applies, when not.
    static QStringList arguments();
};

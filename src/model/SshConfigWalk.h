#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The lines of an ssh configuration file and of the files it includes, in the order ssh reads
// them, each split into its keyword and arguments as ssh splits it. Comments and blank lines are
// left out; an Include line is given and then the files it names.
class SshConfigWalk
{
public:
    using Visit = std::function<void(const QString &path, const QStringList &words)>;

    // Relative Include paths are taken against includeFolder: the ssh folder in a user's file,
    // ssh's own folder in the system-wide one.
    static void walk(const QString &configPath, const QString &includeFolder, const Visit &visit);
};

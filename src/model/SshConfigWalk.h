#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The lines of an ssh configuration file and of the files it includes, in the order ssh reads
// them, each split into its keyword and arguments as ssh splits it. Comments and blank lines are
// left out; an Include line is given and then the files it names. A file included again is not
// read again: its lines were given already.
class SshConfigWalk
{
public:
    using Visit = std::function<void(const QString &path, const QStringList &words)>;

    // ssh's own limit on nested Include lines (READCONF_MAX_DEPTH).
    static constexpr int includeDepthLimit = 16;

    // Relative Include paths are taken against includeFolder: the ssh folder in a user's file,
    // ssh's own folder in the system-wide one. False, logged, with the walk stopped where ssh
    // refuses the whole configuration: Include nested deeper than the limit, which a file that
    // includes itself comes to as well.
    static bool walk(const QString &configPath, const QString &includeFolder, const Visit &visit);
};

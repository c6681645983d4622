/*
 * Walks the ssh configuration and its includes, collecting the plain names of each "Host" line
 * once, in the order met, and drops them all if the walk fails.
 */
#include "SshConfigHosts.h"

#include "SshConfigFile.h"
#include "SshConfigWalk.h"

#include <QSet>

namespace {

// "web*", "db?" and "!web" are patterns; "web" is a host.
bool isPattern(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?') || name.startsWith(u'!');
}

} // namespace

QStringList SshConfigHosts::read()
{
    return read(SshConfigFile::path(), SshConfigFile::sshFolder());
}

QStringList SshConfigHosts::read(const QString &configPath, const QString &sshFolder)
{
    QStringList hosts;
    QSet<QString> seen;
    const bool readable =
        SshConfigWalk::walk(configPath, sshFolder, [&](const QString &, const QStringList &line) {
            if (line.first().compare(QLatin1String("host"), Qt::CaseInsensitive) != 0)
                return;
            // The first word is the keyword; the names follow it.
            for (const QString &name : line.mid(1)) {
                if (!isPattern(name) && !seen.contains(name)) {
                    seen.insert(name);
                    hosts << name;
                }
            }
        });
    // ssh would take none of them.
    return readable ? hosts : QStringList();
}

/*
 * Chooses the ssh configuration from one environment variable, for reading it here and for ssh's
 * command line alike, so that path() and arguments() agree; a variable set to nothing counts as
 * unset.
 */
#include "SshConfigFile.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

QString SshConfigFile::sshFolder()
{
    const passwd *entry = ::getpwuid(::getuid());
    return (entry ? QFile::decodeName(entry->pw_dir) : QDir::homePath()) + QStringLiteral("/.ssh");
}

QString SshConfigFile::path()
{
    const QString other = qEnvironmentVariable(overrideVariable);
    return other.isEmpty() ? sshFolder() + QStringLiteral("/config") : other;
}

QStringList SshConfigFile::arguments()
{
    const QString other = qEnvironmentVariable(overrideVariable);
    if (other.isEmpty())
        return {};
    return {QStringLiteral("-F"), other};
}

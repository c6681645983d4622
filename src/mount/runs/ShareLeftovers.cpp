/*
 * Names a share's login log by its id and, on removal, forgets the host key accepted once and
 * deletes that log; a log that is not there is no error.
 */
#include "ShareLeftovers.h"

#include "mount/trust/OnceKnownHost.h"
#include "platform/Log.h"
#include "platform/RuntimeFolder.h"

#include <QFile>

QString ShareLeftovers::loginLog(const SSHFSShare &share)
{
    return RuntimeFolder::path() + QStringLiteral("/login-") + share.id.toString(QUuid::WithoutBraces) +
           QStringLiteral(".log");
}

void ShareLeftovers::remove(const SSHFSShare &share)
{
    OnceKnownHost::forget(share);
    // With an empty folder, loginLog would name a file in the root directory.
    if (RuntimeFolder::path().isEmpty())
        return;
    const QString log = loginLog(share);
    if (QFile::exists(log) && !QFile::remove(log))
        logLine(LogCategory::mount(), QStringLiteral("Cannot remove ") + log);
}

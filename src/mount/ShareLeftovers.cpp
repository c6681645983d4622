/*
 * Drops what a share's mount leaves behind: the host key accepted once and the login log, one file
 * per share id.
 */
#include "ShareLeftovers.h"

#include "ConnectionMaster.h"
#include "OnceKnownHost.h"
#include "platform/Log.h"

#include <QFile>

QString ShareLeftovers::loginLog(const SSHFSShare &share)
{
    return ConnectionMaster::privateDirectory() + QStringLiteral("/login-") +
           share.id.toString(QUuid::WithoutBraces) + QStringLiteral(".log");
}

void ShareLeftovers::remove(const SSHFSShare &share)
{
    OnceKnownHost::forget(share);
    // Without the folder, loginLog() would name a file in the root directory.
    if (ConnectionMaster::privateDirectory().isEmpty())
        return;
    const QString log = loginLog(share);
    if (QFile::exists(log) && !QFile::remove(log))
        logLine(LogCategory::mount(), QStringLiteral("[SSHFSController] Cannot remove ") + log);
}

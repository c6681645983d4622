/*
 * Starts the profile's probe program with the mount point as its last argument and translates the
 * child's events into answers for done. Both connections use context, so neither calls done once
 * that is destroyed.
 */
#include "MountPointProbe.h"

#include "ChildProcess.h"
#include "ListingProgram.h"

void MountPointProbe::start(const SystemProfile &profile, const QString &mountPoint, int limitMs,
                            const QObject *context, Done done)
{
    ChildProcess *child = ChildProcess::start({.program = profile.probeProgram,
                                               .arguments = profile.probeArguments + QStringList{mountPoint},
                                               .limitMs = limitMs},
                                              context);
    QObject::connect(child, &ChildProcess::limitReached, context,
                     [done] { done(Answer::overdue, QString()); });
    // The exit code is tested before limitReached, so a child that ends with 0 after being
    // reported overdue still counts as answered.
    QObject::connect(child, &ChildProcess::finished, context, [done](const ChildProcess::Result &result) {
        if (!result.started)
            done(Answer::failed, result.error);
        else if (result.exitCode == 0)
            done(Answer::answered, QString());
        else
            done(result.limitReached ? Answer::abandoned : Answer::failed,
                 ListingProgram::decodeUtf8(result.output).value_or(QString()).trimmed());
    });
}

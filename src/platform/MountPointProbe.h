#pragma once

#include "SystemProfile.h"

#include <QObject>
#include <QString>

#include <functional>

// Asks a mount point's file system for its statistics in a child process. A request to a FUSE
// server that no longer answers blocks its caller, beyond SIGKILL, until the server answers or
// the mount goes; so the question is never asked by a thread of ours, and a child that is
// overdue is ended and left (see ChildProcess): nothing ever waits for it, not even at exit.
class MountPointProbe
{
public:
    // abandoned: an overdue child has ended at last, killed, and said nothing about the mount.
    enum class Answer { answered, failed, overdue, abandoned };
    using Done = std::function<void(Answer answer, const QString &detail)>;

    // done is called on context's thread, unless context is gone by then: once with answered or
    // failed; or with overdue when the limit passes first, and then again when the child ends,
    // if it ever does. detail is the probe's own words on failure.
    static void start(const SystemProfile &profile, const QString &mountPoint, int limitMs,
                      const QObject *context, Done done);
};

#pragma once

#include "model/SSHFSShare.h"
#include "mount/state/MountScans.h"
#include "platform/SystemProfile.h"

#include <QObject>

#include <functional>
#include <memory>

// Takes a mount down however it is: in use, served by an sshfs that died, or by one whose server
// stopped answering. It goes through steps in order until the mount table no longer lists the
// share; a program that hangs on the mount is left once its step's time is up. Only our own
// sshfs (this user's, our program, the share's tag) is ever ended. Lives on the main thread.
class ForcedUnmount : public QObject
{
    Q_OBJECT
public:
    enum class Step {
        unmount,     // the ordinary unmount, which fails while the mount is in use
        endOwnSshfs, // SIGKILL to our sshfs of the share: requests to it fail at once
        detach,      // the lazy unmount: the mount leaves the tree now, its users keep what is open
    };
    using Steps = QList<Step>;
    using Done = std::function<void(bool gone)>;

    // Before sleep: whatever can be written is written first.
    static const Steps beforeSleep;
    // A mount whose sshfs died or does not answer.
    static const Steps stale;

    explicit ForcedUnmount(SystemProfile profile, QObject *parent = nullptr);

    // done comes later, on the main thread, within the steps' time however the mount hangs.
    void run(const SSHFSShare &share, const Steps &steps, int stepLimitMs, Done done);
    // Ends the masters at these control sockets (ssh -O exit); done once all have gone or the
    // time is up.
    void closeMasters(const QStringList &controlPaths, int limitMs, std::function<void()> done);

private:
    struct Job;
    void next(const std::shared_ptr<Job> &job);
    void runProgram(const std::shared_ptr<Job> &job, const QStringList &arguments);
    void endOwnSshfs(const SSHFSShare &share);
    bool isListed(const SSHFSShare &share) const;

    SystemProfile m_profile;
    QString m_sshfsPath;
    MountScans m_scans;
};

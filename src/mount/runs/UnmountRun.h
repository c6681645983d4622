#pragma once

#include "model/SSHFSShare.h"
#include "mount/runs/RunSteps.h"
#include "platform/MountTable.h"
#include "platform/SystemProfile.h"

#include <QObject>
#include <QThreadPool>

class MountScans;

// One unmount of a share: the profile's unmount program at the mount point as the table spells
// it, then the mount table decides. Every completion comes queued, on this object's thread.
class UnmountRun : public QObject
{
    Q_OBJECT
public:
    using Completion = RunSteps::Completion;

    UnmountRun(const SystemProfile &profile, const MountScans &scans, QObject *parent = nullptr);
    ~UnmountRun() override;

    void unmount(const SSHFSShare &share, Completion completion);
    // For the way out: the unmount finishes after the program has gone. False when it did not start.
    bool startDetached(const SSHFSShare &share, const QList<MountEntry> &table) const;

private:
    void unmountLayer(const SSHFSShare &share, int layersLeft, Completion completion);
    struct Layers {
        qsizetype before = 0; // the share's mounts listed when the unmount started
        int left = 0;         // how many more may be taken off
    };
    // On the background threads, once the unmount program has ended.
    void finished(const SSHFSShare &share, Layers layers, const ChildProcess::Result &result,
                  const Completion &completion);

    const SystemProfile &m_profile;
    const MountScans &m_scans;
    // Declared last so that it is drained before anything its tasks touch goes away.
    QThreadPool m_background;
};

#pragma once

#include "mount/state/MountState.h"

#include <QHash>
#include <QUuid>

// What the tray waits for with each share it keeps mounted (the next try, the network, the
// user), and the runs it has under way, in a file of the private runtime folder, so that the
// command line's status says it too.
class WaitingShares
{
public:
    struct Share {
        MountState::Waiting waiting = MountState::Waiting::no;
        qint64 nextTryAt = 0;
        MountState::Run run = MountState::Run::none;
        bool operator==(const Share &other) const = default;
    };
    using Table = QHash<QUuid, Share>;

    // Written whole, as this process's; an empty table removes the file.
    static void publish(const Table &table);
    // Empty unless the process that wrote it still runs.
    static Table read();
};

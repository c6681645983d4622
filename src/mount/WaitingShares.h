#pragma once

#include "MountState.h"

#include <QHash>
#include <QUuid>

#include <utility>

// What the tray waits for with each share it keeps mounted (the next try, the network, the
// user), in a file of the private runtime folder, so that the command line's status says it too.
class WaitingShares
{
public:
    using Table = QHash<QUuid, std::pair<MountState::Waiting, qint64>>;

    // Written whole, as this process's; an empty table removes the file.
    static void publish(const Table &table);
    // Empty unless the process that wrote it still runs.
    static Table read();
};

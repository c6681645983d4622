#pragma once

#include <QUuid>

// That a person asked for a share to be unmounted, in the private runtime folder, so that the
// tray does not take an unmount by the command line for a lost connection and mount it again.
class UnmountRecord
{
public:
    static void note(const QUuid &id);
    // When the share was last asked to go, in milliseconds since the epoch; 0 when never (in this
    // login session).
    static qint64 askedAt(const QUuid &id);
};

#pragma once

#include "mount/state/MountState.h"

#include <QColor>
#include <QIcon>

// The coloured dot of a share's mount state, in the tray menu and the share table alike: red
// not mounted, orange under way, green mounted; a mount that is lost or does not answer has a
// red ring around a smaller dot. Drawn at the size and scale it is shown at.
class StateDot
{
public:
    static QColor color(MountState::Connection connection);
    // A filled circle, 10 by 10, in the state's colour.
    static QIcon dot(MountState::Connection connection);
    // The state's dot inside a red ring, for a mount whose connection broke.
    static QIcon markedDot(MountState::Connection connection);
    static QIcon icon(const MountState::Entry &entry);
};

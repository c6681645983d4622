#pragma once

#include "mount/MountState.h"

#include <QIcon>

// The coloured dot of a share's mount state: red not mounted, orange under way, green mounted.
class StateDot
{
public:
    static QColor color(MountState::Connection connection);
    static QIcon icon(MountState::Connection connection);
};

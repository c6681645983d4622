#pragma once

#include "mount/MountState.h"

#include <QIcon>

// The coloured dot of a share's mount state: red not mounted, orange under way, green mounted;
// a mount that is lost or does not answer has a red ring around its dot.
class StateDot
{
public:
    static QColor color(MountState::Connection connection);
    static QIcon icon(const MountState::Entry &entry);
};

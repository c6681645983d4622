#pragma once

#include "mount/MountState.h"

#include <QColor>
#include <QIcon>

// The pictures of the tray: the state dots of the share items and the tray icon with its mark.
// All are drawn at the size and scale they are shown at.
class TrayImages
{
public:
    // What the tray icon adds to the drive: nothing mounted, something mounted, something broken.
    enum class Mark { none, mounted, warning };

    static QColor colorForState(MountState::Connection state);
    // A filled circle, 10 by 10, in the state's colour.
    static QIcon dot(MountState::Connection state);
    // The state's dot inside a red ring, for a mount whose connection broke.
    static QIcon markedDot(MountState::Connection state);
    // The theme's symbolic drive where the theme has one, else ours, with the mark in a corner.
    static QIcon statusIcon(Mark mark);
};

#pragma once

#include "mount/state/MountState.h"

#include <QColor>
#include <QIcon>

// The tray icon with its mark, drawn at the size and scale it is shown at.
class TrayImages
{
public:
    // What the tray icon adds to the drive: nothing mounted, something mounted, something broken.
    enum class Mark { none, mounted, warning };

    // The theme's symbolic drive where the theme has one, else ours, with the mark in a corner.
    static QIcon statusIcon(Mark mark);
};

#pragma once

#include <QString>

// The engine's private folder for sockets, locks and per-share files: others could reach or
// replace what is in it, so it must be ours and closed to everyone else.
class RuntimeFolder
{
public:
    // "$XDG_RUNTIME_DIR/hollowmere" (a folder of our own in the temporary folder without one),
    // made mode 0700 on first use; empty, with a log line, when it cannot be made or is not ours.
    static QString path();
};

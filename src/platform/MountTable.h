#pragma once

#include "SystemProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct MountEntry {
    QString source;
    QString mountPoint;

    bool operator==(const MountEntry &other) const = default;
};

// The system's table of mounted file systems, read the way the platform offers it.
class MountTable
{
public:
    // Output of the BSD `mount` command. Naive on purpose: a mount point ends at its first space.
    static QList<MountEntry> parseMountCommandText(const QString &text);
    // Linux /proc/self/mountinfo; malformed lines are skipped.
    static QList<MountEntry> parseMountInfo(const QByteArray &mountinfo);
    // nullopt when the table cannot be read or is not valid UTF-8: callers must not take a
    // garbled table for "nothing mounted".
    static std::optional<QList<MountEntry>> read(const SystemProfile &profile);
};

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
    // In both formats a line that is malformed or not valid UTF-8 is skipped, never the table.
    static QList<MountEntry> parseMountCommandText(const QByteArray &text);
    // Linux /proc/self/mountinfo.
    static QList<MountEntry> parseMountInfo(const QByteArray &mountinfo);
    // nullopt when the table cannot be read: callers must not take that for "nothing mounted".
    static std::optional<QList<MountEntry>> read(const SystemProfile &profile);
    // The device ("MAJOR:MINOR") of what is mounted at mountPoint in /proc/self/mountinfo, the
    // topmost mount there; empty when the table does not list it.
    static QString deviceOf(const QByteArray &mountinfo, const QString &mountPoint);
};

#pragma once

#include "model/SSHFSShare.h"
#include "platform/MountTable.h"

#include <QList>

#include <functional>

// The shares a mount table shows mounted: the stored ones it lists, and a stand-in for every
// other mount whose source is a process tag that isOurs accepts (a share removed from the list,
// or moved to a new mount point while mounted), so that unmounting everything leaves nothing
// behind. A stand-in carries the tag's id, the listed mount point and, as its name, the stored
// share's name or else the mount point.
QList<SSHFSShare> sharesMountedIn(const QList<MountEntry> &table, const QList<SSHFSShare> &stored,
                                  const std::function<bool(const QString &tag)> &isOurs);

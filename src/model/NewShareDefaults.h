#pragma once

#include "model/SSHFSShare.h"

// The values a share added in the preferences starts with; only the mount point differs
// between the platforms, so it is data here.
struct NewShareDefaults {
    QString localMountPoint;

    static NewShareDefaults forLinux(const QString &homePath);
    static NewShareDefaults forMacOS();
    static NewShareDefaults current();

    // A fresh share with a new id each time.
    SSHFSShare makeShare() const;
};

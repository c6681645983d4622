#pragma once

#include "model/SSHFSShare.h"

#include <QStringList>

// The values a share added in the preferences starts with; only where mount points go differs
// between the platforms, so it is data here.
struct NewShareDefaults {
    // Where new shares are mounted, one folder per share.
    QString mountPointFolder;

    static NewShareDefaults forLinux(const QString &homePath);
    static NewShareDefaults forMacOS();
    static NewShareDefaults current();

    // A fresh share with a new id each time, mounted at FOLDER/NewShare.
    SSHFSShare makeShare() const;
    // A fresh share for the editor: no server yet, and a mount point of its own.
    SSHFSShare makeShareToEdit(const QStringList &takenMountPoints) const;
    // FOLDER/NAME, with a number added where that is one of taken or a folder in use.
    QString mountPointFor(const QString &name, const QStringList &taken) const;
};

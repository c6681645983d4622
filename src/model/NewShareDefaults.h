#pragma once

#include "model/SSHFSShare.h"

#include <QStringList>

// The values a share added in the preferences starts with where they differ between the
// platforms, as data here; the rest is in the table of share fields.
struct NewShareDefaults {
    // Where new shares are mounted, one folder per share.
    QString mountPointFolder;
    // Deleting through a followed link deletes its target on the server.
    bool followSymlinks = false;
    // With auto_cache on, it speeds nothing up and serves a rewritten file's old bytes.
    bool kernelCache = false;
    // Off leaves sshfs's own timeout, so changes on the server show as soon as sshfs allows.
    bool cacheTimeoutUse = false;

    static NewShareDefaults forLinux(const QString &homePath);
    static NewShareDefaults forMacOS();
    static NewShareDefaults current();

    // A fresh share with a new id each time, mounted at FOLDER/NewShare.
    SSHFSShare makeShare() const;
    // A fresh share for the editor: no server yet, and a mount point of its own.
    SSHFSShare makeShareToEdit(const QStringList &takenMountPoints) const;
    // FOLDER/NAME, with a number added where that is one of taken or a folder in use.
    QString mountPointFor(const QString &name, const QStringList &taken) const;
    // The name of a share nobody named: its server, as typed; the table's name without one.
    static QString nameFor(const QString &host);
};

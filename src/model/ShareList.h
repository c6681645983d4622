#pragma once

#include "SSHFSShare.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

// The one owner of the share list. Every change is applied by id to the list as it is stored at
// that moment, never by writing back a copy that may be old, and every change is announced:
// those made here at once, those of other processes (the command line, a second window) once
// watch() has started. Views hold no list of their own; they read it here on changed().
class ShareList : public QObject
{
    Q_OBJECT
public:
    static ShareList &shared();

    // Fresh from the store; empty with a log line when it cannot be read.
    QList<SSHFSShare> shares() const;
    std::optional<SSHFSShare> share(const QUuid &id) const;

    // Each is false when nothing was written, with the file and the cause in *error.
    bool add(const SSHFSShare &share, QString *error = nullptr);
    // False too when no share has that id any more.
    bool update(const SSHFSShare &share, QString *error = nullptr);
    // The keyring item goes only after the list without the share is on disk.
    bool remove(const QUuid &id, QString *error = nullptr);

    // Follows changes made by other processes: their announcement on the bus and the settings file.
    void watch();

Q_SIGNALS:
    void changed();

private:
    explicit ShareList(QObject *parent = nullptr);
    void announce();
};

#pragma once

#include "SSHFSShare.h"
#include "ShareImport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

class QFileSystemWatcher;
class QTimer;

// The one owner of the share list. Every change is applied by id to the list as it is stored at
// that moment, never by writing back a copy that may be old, and every change is announced:
// those made here at once, those of other processes (the command line, a second window) once
// watch() has started. Views hold no list of their own; they read it here on changed().
class ShareList : public QObject
{
    Q_OBJECT
public:
    static ShareList &shared();

    // The user's own shares fresh from the store, then those of the system's managed lists
    // (SSHFSShare::managedBy) whose id no own share has. Empty with a log line when the user's
    // list cannot be read; a managed list that cannot be read is left out.
    QList<SSHFSShare> shares() const;
    std::optional<SSHFSShare> share(const QUuid &id) const;
    // nullopt when the settings file or the list in it cannot be read, with the file and the
    // cause in *error: never an empty list in its place. *unreadable gets a line for each
    // managed list that cannot be read; the others are there all the same.
    std::optional<QList<SSHFSShare>> read(QString *error, QStringList *unreadable = nullptr) const;
    // The user's own shares alone.
    std::optional<QList<SSHFSShare>> readOwn(QString *error) const;

    // Each is false when nothing was written, with the file and the cause in *error. A stored
    // list that cannot be read is left as it is.
    bool add(const SSHFSShare &share, QString *error = nullptr);
    // False too when no share has that id any more. Members of the stored record that this
    // version does not know stay as they are.
    bool update(const SSHFSShare &share, QString *error = nullptr);
    // Changes the stored record in place, as it is at that moment.
    bool modify(const QUuid &id, const std::function<void(SSHFSShare &)> &change, QString *error = nullptr);
    // The keyring item goes only after the list without the share is on disk.
    bool remove(const QUuid &id, QString *error = nullptr);
    // Adds the shares of an exported list in one change (ShareImport says which and how).
    bool import(const QList<SSHFSShare> &incoming, ShareImport::Counts *counts, QString *error = nullptr);

    // Why a share of the system's managed lists is not changed: for the user to read.
    static QString managedReason(const SSHFSShare &share);

    // Follows changes made by other processes: their announcement on the bus and the settings file.
    void watch();

Q_SIGNALS:
    // Once per change of the stored list, made here or elsewhere. Only a change made here is told
    // to other processes on the bus. Views follow this signal alone.
    void changed();

private:
    explicit ShareList(QObject *parent = nullptr);
    void announce();
    void followFile();
    void checkForChange();
    QList<SSHFSShare> withManaged(QList<SSHFSShare> own, QStringList *unreadable) const;
    QString notThere(const QUuid &id) const;
    QByteArray seenNow() const;

    QByteArray m_lastSeen;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_check = nullptr;
    // Managed shares hidden by an own one of the same id, each told once in the log.
    mutable QMutex m_hiddenMutex;
    mutable QSet<QString> m_hiddenLogged;
};

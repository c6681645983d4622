#pragma once

#include "SSHFSShare.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

// The user's share list, one JSON document in the settings file. Every read takes the stored
// document anew, so changes by other processes are seen at once; only the same bytes are not
// decoded twice. Every change is one transaction: under the settings file's lock the list is
// read, changed and written back whole, and a write that fails leaves the old file.
class ShareStore
{
    Q_DECLARE_TR_FUNCTIONS(ShareStore)
public:
    static inline const QString key = QStringLiteral("SSHFS_SHARES");

    // Applies a change to the list as stored at that moment; false (with *error) writes nothing.
    using Change = std::function<bool(QList<SSHFSShare> &shares, QString *error)>;
    // What a change does with a stored list it cannot read: refuse, or keep the stored line
    // aside in a file beside the settings and start from an empty list.
    enum class Unreadable { refuse, keepAside };

    static ShareStore &shared();

    QList<SSHFSShare> loadShares() const;
    // False when the list could not be written; the log says why.
    bool saveShares(const QList<SSHFSShare> &shares);
    void addOrUpdate(const SSHFSShare &share);
    // The keyring item goes only once the list without the share is on disk.
    void deleteShare(const SSHFSShare &share);

    // nullopt when the settings file or the stored document cannot be read, with a line for
    // the log in *error ("Failed to decode shares: ..." for a document that is not a list).
    std::optional<QList<SSHFSShare>> readShares(QString *error) const;
    // The stored line of the list exactly as the file has it; empty when there is none or the
    // file cannot be read. Tells whether the list changed without decoding it.
    QByteArray storedLine() const;
    bool transact(const Change &change, Unreadable unreadable, QString *error);

    static std::optional<QList<SSHFSShare>> decode(const QByteArray &document, QString *error);
    static QByteArray encode(const QList<SSHFSShare> &shares);

private:
    ShareStore() = default;
    // The older calls keep an unreadable list aside before replacing it, and only log a failure.
    bool transactKeepingAside(const Change &change);
    std::optional<QList<SSHFSShare>> decodeStored(const QByteArray &contents, QString *error) const;
    std::optional<QList<SSHFSShare>> decodeRemembered(const QByteArray &document, QString *error) const;

    // The last document decoded and its shares; the process scan reads from its own thread.
    mutable QMutex m_mutex;
    mutable QByteArray m_lastDocument;
    mutable QList<SSHFSShare> m_lastShares;
};

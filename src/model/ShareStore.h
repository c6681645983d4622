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
// decoded twice. The one way to change it is a transaction: under the settings file's lock the
// list is read, changed and written back whole, and a write that fails leaves the old file. A
// stored list that cannot be read is never written over; a record that a change leaves as it
// was is written back byte for byte, invalid UTF-8 included. Programs change it through ShareList.
class ShareStore
{
    Q_DECLARE_TR_FUNCTIONS(ShareStore)
public:
    static inline const QString key = QStringLiteral("SSHFS_SHARES");

    // Applies a change to the list as stored at that moment; false (with *error) writes nothing.
    using Change = std::function<bool(QList<SSHFSShare> &shares, QString *error)>;

    static ShareStore &shared();

    // Empty, with the log line, when the list cannot be read.
    QList<SSHFSShare> loadShares() const;

    // nullopt when the settings file or the stored document cannot be read, with a line for
    // the log in *error ("Failed to decode shares: ..." for a document that is not a list).
    std::optional<QList<SSHFSShare>> readShares(QString *error) const;
    // The stored line of the list exactly as the file has it; empty when there is none or the
    // file cannot be read. Tells whether the list changed without decoding it.
    QByteArray storedLine() const;
    // False with *error, and nothing written, when the stored list cannot be read, the change
    // refuses, or the file cannot be written.
    bool transact(const Change &change, QString *error);

    // Invalid UTF-8 in a text reads as U+FFFD.
    static std::optional<QList<SSHFSShare>> decode(const QByteArray &document, QString *error);
    static QByteArray encode(const QList<SSHFSShare> &shares);

private:
    ShareStore() = default;
    // *stored, when given, gets the document that was read.
    std::optional<QList<SSHFSShare>> decodeStored(const QByteArray &contents, QString *error,
                                                  QByteArray *stored = nullptr) const;
    std::optional<QList<SSHFSShare>> decodeRemembered(const QByteArray &document, QString *error) const;

    // The last document decoded and its shares; the process scan reads from its own thread.
    mutable QMutex m_mutex;
    mutable QByteArray m_lastDocument;
    mutable QList<SSHFSShare> m_lastShares;
    mutable QString m_lastLoggedError;
};

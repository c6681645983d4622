#pragma once

#include "SSHFSShare.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

// The user's share list, one JSON document in the settings store. Every read takes the stored
// document anew, so changes by other processes are seen at once; only the same bytes are not
// decoded twice.
class ShareStore
{
public:
    static inline const QString key = QStringLiteral("SSHFS_SHARES");

    static ShareStore &shared();

    QList<SSHFSShare> loadShares() const;
    // False when the list could not be written; the log says why.
    bool saveShares(const QList<SSHFSShare> &shares);
    void addOrUpdate(const SSHFSShare &share);
    void deleteShare(const SSHFSShare &share);

    // nullopt when a stored document exists but cannot be read, with the reason in *error.
    std::optional<QList<SSHFSShare>> readShares(QString *error) const;

    static std::optional<QList<SSHFSShare>> decode(const QByteArray &document, QString *error);
    static QByteArray encode(const QList<SSHFSShare> &shares);

private:
    ShareStore() = default;
    std::optional<QList<SSHFSShare>> decodeRemembered(const QByteArray &document, QString *error) const;

    // The last document decoded and its shares; the process scan reads from its own thread.
    mutable QMutex m_mutex;
    mutable QByteArray m_lastDocument;
    mutable QList<SSHFSShare> m_lastShares;
};

#pragma once

#include "model/SSHFSShare.h"
#include "mount/state/MountState.h"
#include "platform/SystemProfile.h"

#include <QAbstractTableModel>
#include <QList>

// The share list as the preferences table shows it: one row per share; the columns are its name,
// server, volume name or mount point, and its mount state as a dot and a text.
class ShareTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ShareTableModel(const MountState &state, SshfsDialect dialect, QObject *parent = nullptr);

    // Replaces the list; views keep their selection by id, not by row (see rowOf()).
    void setShares(const QList<SSHFSShare> &shares);
    const QList<SSHFSShare> &shares() const { return m_shares; }
    // -1 when no row shows that share.
    int rowOf(const QUuid &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(const SSHFSShare &share, const QString &columnIdentifier) const;
    QString stateText(const QUuid &id) const;
    void stateChanged(const QUuid &id);

    const MountState &m_state;
    QStringList m_columns;
    QList<SSHFSShare> m_shares;
};

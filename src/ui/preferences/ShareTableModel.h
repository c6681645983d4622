#pragma once

#include "model/SSHFSShare.h"

#include <QAbstractTableModel>
#include <QList>

// The share list as the preferences table shows it: one row per share, one column per
// identifier in columnIdentifiers.
class ShareTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // headerData() under this role gives a column's identifier.
    static constexpr int ColumnIdentifierRole = Qt::UserRole;
    static const QStringList columnIdentifiers;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows shares in place of the current list. Rows keep their numbers, so a selected row
    // that still exists stays selected.
    void setShares(const QList<SSHFSShare> &shares);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    static QString cellText(const SSHFSShare &share, const QString &columnIdentifier);

    QList<SSHFSShare> m_shares;
};

#include "ShareTableModel.h"

const QStringList ShareTableModel::columnIdentifiers = {
    QStringLiteral("NameColumn"), QStringLiteral("HostColumn"), QStringLiteral("VolumeNameColumn")};

void ShareTableModel::setShares(const QList<SSHFSShare> &shares)
{
    // Rows are only added or taken at the end and the rest changed in place: a model reset
    // would drop the selection without telling anyone.
    const int oldCount = rowCount();
    const int newCount = int(shares.size());
    if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        m_shares = shares;
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        m_shares = shares;
        endInsertRows();
    } else {
        m_shares = shares;
    }
    if (newCount > 0)
        Q_EMIT dataChanged(index(0, 0), index(newCount - 1, columnCount() - 1));
}

int ShareTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shares.size());
}

int ShareTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columnIdentifiers.size());
}

QVariant ShareTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return cellText(m_shares.at(index.row()), columnIdentifiers.at(index.column()));
}

QVariant ShareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnIdentifiers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == ColumnIdentifierRole)
        return columnIdentifiers.at(section);
    if (role != Qt::DisplayRole)
        return {};
    const QStringList titles = {tr("Name"), tr("Server"), tr("Volume Name")};
    return titles.at(section);
}

QString ShareTableModel::cellText(const SSHFSShare &share, const QString &columnIdentifier)
{
    if (columnIdentifier == QLatin1String("NameColumn"))
        return share.name;
    if (columnIdentifier == QLatin1String("HostColumn"))
        return share.host;
    if (columnIdentifier == QLatin1String("VolumeNameColumn"))
        return share.volumeName;
    return {};
}

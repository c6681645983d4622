/*
 * Presents the shares to Qt's table views as read-only cells. The list comes in whole through
 * setShares() and is kept here as a copy, while the mount state is asked of the shared MountState
 * whenever a cell is read. A state change arrives as a share's id, is looked up as a row, and
 * leaves as dataChanged for that row's state cell. Columns go by identifier strings, which pick
 * both the cell's text and its heading.
 */
#include "ShareTableModel.h"

#include "StateDot.h"
#include "model/ShareList.h"
#include "mount/ssh/SshResolution.h"
#include "mount/state/MountStateText.h"

namespace {

const QString nameColumn = QStringLiteral("NameColumn");
const QString hostColumn = QStringLiteral("HostColumn");
const QString volumeNameColumn = QStringLiteral("VolumeNameColumn");
const QString mountPointColumn = QStringLiteral("MountPointColumn");
const QString stateColumn = QStringLiteral("StateColumn");

} // namespace

ShareTableModel::ShareTableModel(const MountState &state, SshfsDialect dialect, QObject *parent)
    : QAbstractTableModel(parent)
    , m_state(state)
    // libfuse's sshfs takes no volume name, so the place of the mount says more there.
    , m_columns{nameColumn, hostColumn,
                dialect == SshfsDialect::macFuse ? volumeNameColumn : mountPointColumn, stateColumn}
{
    // The state is held by reference and not owned, so the MountState has to outlive this model.
    connect(&m_state, &MountState::changed, this, &ShareTableModel::stateChanged);
}

void ShareTableModel::setShares(const QList<SSHFSShare> &shares)
{
    // A reset makes views drop their selection and row indexes, so a caller that wants the
    // selection back has to remember the share's id and ask rowOf() afterwards.
    beginResetModel();
    m_shares = shares;
    endResetModel();
}

int ShareTableModel::rowOf(const QUuid &id) const
{
    for (qsizetype row = 0; row < m_shares.size(); ++row) {
        if (m_shares.at(row).id == id)
            return int(row);
    }
    return -1;
}

void ShareTableModel::stateChanged(const QUuid &id)
{
    const int row = rowOf(id);
    if (row >= 0) {
        // Both column sets end with the state, so it is the last column: index 3 of four. An id
        // that has no row gives -1 above and is passed over.
        const QModelIndex cell = index(row, int(m_columns.size()) - 1);
        Q_EMIT dataChanged(cell, cell);
    }
}

QString ShareTableModel::stateText(const QUuid &id) const
{
    return MountStateText::text(m_state.entry(id), MountStateText::Form::inCell);
}

int ShareTableModel::rowCount(const QModelIndex &parent) const
{
    // The rows are a flat table: below a valid index there is nothing, as Qt expects of table
    // models.
    return parent.isValid() ? 0 : int(m_shares.size());
}

int ShareTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ShareTableModel::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid index or one beyond the list before at() is reached, which needs a
    // position in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SSHFSShare &share = m_shares.at(index.row());
    const QString &column = m_columns.at(index.column());
    if (role == Qt::DecorationRole && column == stateColumn)
        return StateDot::icon(m_state.entry(share.id));
    // A long mount point is shown shortened.
    if (role == Qt::ToolTipRole && column == mountPointColumn)
        return share.localMountPoint;
    if (role == Qt::ToolTipRole && column == nameColumn && share.isManaged())
        return ShareList::managedReason(share);
    if (role != Qt::DisplayRole)
        return {};
    return cellText(share, column);
}

QVariant ShareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings and sections out of range go to Qt's default, which numbers rows from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString &column = m_columns.at(section);
    if (role != Qt::DisplayRole)
        return {};
    if (column == nameColumn)
        return tr("Name");
    if (column == hostColumn)
        return tr("Server");
    if (column == volumeNameColumn)
        return tr("Volume Name");
    if (column == mountPointColumn)
        return tr("Mount Point");
    return tr("State");
}

QString ShareTableModel::cellText(const SSHFSShare &share, const QString &columnIdentifier) const
{
    if (columnIdentifier == nameColumn)
        return share.isManaged() ? tr("%1 (managed)").arg(share.name) : share.name;
    if (columnIdentifier == hostColumn)
        // "alias → server:port, via jump", as ssh's configuration resolves it.
        return SshResolution::of(share).summary(share.port);
    if (columnIdentifier == volumeNameColumn)
        return share.volumeName;
    if (columnIdentifier == mountPointColumn)
        return share.localMountPoint;
    if (columnIdentifier == stateColumn)
        return stateText(share.id);
    return {};
}

/*
 * Lets the user pick hosts from a searchable list. Each host row carries its index into m_hosts,
 * and chosen() uses it to turn the selected rows back into hosts. Typing runs filter(), which
 * hides rows, selects one if no shown host is selected, and then sets the Add button. The button,
 * the filter and the result all rely on chosen(), so they agree on what counts as a choice.
 */
#include "SshHostsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Kept in column 0: the row's index into m_hosts. A row without it is a notice, not a host.
constexpr int hostRole = Qt::UserRole;

} // namespace

SshHostsDialog::SshHostsDialog(const QList<SshConfigShares::Host> &hosts, QWidget *parent)
    : QDialog(parent)
    , m_hosts(hosts)
{
    setObjectName(QStringLiteral("SshHostsDialog"));
    setWindowTitle(tr("Add from SSH Configuration"));
    auto *layout = new QVBoxLayout(this);
    auto *searchLabel = new QLabel(tr("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("sshHostSearchField"));
    m_search->setAccessibleName(tr("Search Hosts"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    layout->addWidget(searchLabel);
    layout->addWidget(m_search);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("sshHostList"));
    m_list->setAccessibleName(tr("SSH Hosts"));
    m_list->setHeaderLabels({tr("Host"), tr("Server"), tr("In the List")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (qsizetype i = 0; i < m_hosts.size(); ++i) {
        const SshConfigShares::Host &host = m_hosts.at(i);
        const SshResolution &resolved = host.resolution;
        QString server = resolved.user + u'@' + resolved.hostName + u':' + QString::number(resolved.port);
        // Login me on box, port 22, reads "me@box:22"; with a jump through gate it becomes
        // "me@box:22, via gate".
        if (!resolved.proxyJump.isEmpty())
            server = tr("%1, via %2").arg(server, resolved.proxyJump);
        auto *item = new QTreeWidgetItem(m_list, {host.alias, server, host.inList ? tr("yes") : QString()});
        item->setData(0, hostRole, i);
    }
    // This row gets no index, so chosen() passes over it even when it is selected, and Add stays
    // disabled.
    if (m_hosts.isEmpty())
        new QTreeWidgetItem(m_list, {tr("The SSH configuration names no hosts.")});
    layout->addWidget(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_add = buttons->addButton(tr("&Add"), QDialogButtonBox::AcceptRole);
    m_add->setAccessibleName(tr("Add Chosen Hosts"));
    m_add->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &SshHostsDialog::filter);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &SshHostsDialog::updateAddButton);
    // Activating a row works like Add. The check keeps the notice row from accepting the dialog
    // with nothing chosen.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (m_add->isEnabled())
            accept();
    });
    // Selects the first host and sets the button for the start. It has to come after m_add is
    // created, because updateAddButton() uses it.
    filter(QString());
    resize(560, 360);
}

// Hosts come in list order, not in the order they were selected. A row hidden by the filter can
// still be selected, so it is left out here: with web and db selected, typing "web" returns web
// alone.
QList<SshConfigShares::Host> SshHostsDialog::chosen() const
{
    QList<SshConfigShares::Host> hosts;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_list->topLevelItem(row);
        const QVariant index = item->data(0, hostRole);
        if (item->isSelected() && !item->isHidden() && index.isValid())
            hosts << m_hosts.at(index.toInt());
    }
    return hosts;
}

void SshHostsDialog::filter(const QString &text)
{
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = m_list->topLevelItem(row);
        // The server text is searched as well as the alias, so typing a login, a port or a jump
        // host also finds rows.
        item->setHidden(!item->text(0).contains(text, Qt::CaseInsensitive) &&
                        !item->text(1).contains(text, Qt::CaseInsensitive));
    }
    // Something shown is always chosen, so that typing a name and Return adds that host.
    if (chosen().isEmpty())
        chooseFirstShown();
    updateAddButton();
}

void SshHostsDialog::chooseFirstShown()
{
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = m_list->topLevelItem(row);
        if (!item->isHidden() && item->data(0, hostRole).isValid()) {
            // Making the row current also selects it, which is what chosen() looks for.
            m_list->setCurrentItem(item);
            return;
        }
    }
}

// filter() calls this directly as well, because hiding a row can change what is chosen without
// changing the selection.
void SshHostsDialog::updateAddButton()
{
    m_add->setEnabled(!chosen().isEmpty());
}

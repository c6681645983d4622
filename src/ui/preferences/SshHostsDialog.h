#pragma once

#include "mount/ssh/SshConfigShares.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Add from SSH Configuration…": the configuration's hosts with the server, login and port ssh
// uses for each, filtered by what is typed, several chosen at once. Hosts the list has already
// are marked; the window says so when one is chosen again.
class SshHostsDialog : public QDialog
{
    Q_OBJECT
public:
    SshHostsDialog(const QList<SshConfigShares::Host> &hosts, QWidget *parent = nullptr);

    QList<SshConfigShares::Host> chosen() const;

private:
    void filter(const QString &text);
    void chooseFirstShown();
    void updateAddButton();

    QList<SshConfigShares::Host> m_hosts;
    QLineEdit *m_search = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
};

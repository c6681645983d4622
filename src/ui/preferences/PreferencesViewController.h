#pragma once

#include "model/SSHFSShare.h"
#include "ui/editor/ShareDetailWindowController.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QMenu;
class QModelIndex;
class SSHFSController;
class ShareStore;
class ShareTableModel;

namespace Ui {
class PreferencesViewController;
}

// The content of the preferences window: the share list with its actions and the general
// settings. Every change of the list goes through the share store and is announced with
// sshfsSharesDidChange.
class PreferencesViewController : public QWidget
{
    Q_OBJECT
public:
    explicit PreferencesViewController(SSHFSController &controller, QWidget *parent = nullptr);
    ~PreferencesViewController() override;

    const QList<SSHFSShare> &shares() const { return m_shares; }
    // The open share editor, or null.
    ShareDetailWindowController *detailWindowController() const { return m_detailWindowController; }
    // The launcher registered for login; the one installed beside the program unless a test says.
    void setLauncherPath(const QString &path) { m_launcherPath = path; }

public Q_SLOTS:
    void addShare();
    void deleteShare();
    void editSelectedShare();
    void saveShare();
    void unmountAll();
    void editEntry();
    void deleteEntry();
    void setLaunchAtLogin(bool enabled);

Q_SIGNALS:
    // The Dock setting was applied; the window should come back to the front.
    void activationPolicyChanged();

private:
    void viewDidLoad();
    void setUpTable();
    void connectListActions();
    void setUpGeneralSettings();
    void bindCheckBox(QCheckBox *checkBox, const QString &key);
    void showContextMenu(const QPoint &position);
    void tableViewSelectionDidChange();
    void tableViewDoubleClicked(const QModelIndex &index);
    void showMountedHint(bool mounted);
    void stepperValueChanged(int value);
    void intervalFieldChanged();
    void storeInterval(qint64 seconds);
    void notifyIntervalChange();
    void dockCheckboxToggled();
    void loginItemCheckboxToggled();
    void updateLastUpdateCheckField();
    void showVersion();
    void reloadTable();
    int selectedRow() const;
    QMessageBox *newAlert(QMessageBox::Icon icon, const QString &message, const QString &information,
                          Qt::WindowModality modality);

    std::unique_ptr<Ui::PreferencesViewController> m_ui;
    SSHFSController &m_controller;
    ShareStore &m_store;
    ShareTableModel *m_model;
    QMenu *m_contextMenu;
    QList<SSHFSShare> m_shares;
    QPointer<ShareDetailWindowController> m_detailWindowController;
    QString m_launcherPath;
};

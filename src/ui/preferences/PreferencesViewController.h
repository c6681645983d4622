#pragma once

#include "model/SSHFSShare.h"
#include "mount/outcome/MountOutcome.h"
#include "mount/ssh/SshConfigShares.h"
#include "ui/editor/ShareDetailWindowController.h"

#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MountState;
class QCheckBox;
class QMenu;
class QModelIndex;
struct Setting;
class SSHFSController;
class ShareList;
class ShareTableModel;

namespace Ui {
class PreferencesViewController;
}

// The content of the preferences window: the share list with its actions and the general
// settings. It shows the share list as ShareList has it, again after every change from anywhere,
// and changes it only through ShareList, one share by id at a time.
class PreferencesViewController : public QWidget
{
    Q_OBJECT
public:
    PreferencesViewController(SSHFSController &controller, const MountState &state,
                              QWidget *parent = nullptr);
    ~PreferencesViewController() override;

    // What the table shows now.
    const QList<SSHFSShare> &shares() const;
    // The open share editor, or null.
    ShareDetailWindowController *detailWindowController() const { return m_detailWindowController; }
    // The launcher registered for login; the one installed beside the program unless a test says.
    void setLauncherPath(const QString &path) { m_launcherPath = path; }

public Q_SLOTS:
    // Opens the editor on a new share with the default values; saving it adds it.
    void addShare();
    // Opens the list of the SSH configuration's hosts; the chosen ones become shares.
    void addFromSshConfig();
    void deleteShare();
    void exportShares();
    void importShares();
    void editSelectedShare();
    // Selects the share and opens the editor on it, the control of that name in focus: the share
    // failed to mount, so once saved it is mounted again at once.
    void editShare(const QUuid &id, const QString &field);
    void saveShare();
    void unmountAll();
    void editEntry();
    void deleteEntry();
    void toggleMount();
    void openFolder();
    // Mounts the selected share again.
    void refreshSelected();
    void setLaunchAtLogin(bool enabled);

Q_SIGNALS:
    // The Dock setting was applied; the window should come back to the front.
    void activationPolicyChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Edit { storedShare, newShare };

    void viewDidLoad();
    void setUpTable();
    void connectListActions();
    void setUpGeneralSettings();
    void bindCheckBox(QCheckBox *checkBox, const Setting &setting);
    void showContextMenu(const QPoint &position);
    void tableViewSelectionDidChange();
    void tableViewDoubleClicked(const QModelIndex &index);
    void stepperValueChanged(int value);
    void intervalFieldChanged();
    void storeInterval(qint64 seconds);
    void showIntervalOff(qint64 seconds);
    void dockCheckboxToggled();
    void loginItemCheckboxToggled();
    void updateLastUpdateCheckField();
    void showVersion();

    void reloadTable();
    // The list as stored, or why it cannot be read.
    void showShares();
    void followInEditor();
    void selectShare(const QUuid &id);
    std::optional<SSHFSShare> selectedShare() const;
    void updateShareButtons();
    void addHosts(const QList<SshConfigShares::Host> &hosts);
    void openEditor(const SSHFSShare &share, Edit edit, const QString &focusField = {});
    // The mount points of the stored shares but one.
    QStringList takenMountPoints(const QUuid &except = {}) const;
    void openFolderOf(const SSHFSShare &share);
    void mountShare(const SSHFSShare &share);
    // A mounted share is unmounted before a change that moves where or from where it is mounted.
    void checkRemount(const SSHFSShare &edited, const std::function<void(bool)> &proceed);
    // False, with an alert, when the list refused the change.
    bool storeEdited(const SSHFSShare &edited, Edit edit);
    void removeShare(const SSHFSShare &share, bool mounted);
    void removeStored(const SSHFSShare &share);
    // Unmounts share, then runs next; a failure is shown instead.
    void unmountThen(const SSHFSShare &share, std::function<void()> next, std::function<void()> failed = {});
    // The line under the table, about one share.
    void showStatus(const QString &text, const QUuid &shareId);
    void showOutcome(const QString &text, const SSHFSShare &share, const MountOutcome &outcome);
    void showListFailure(const QString &message, const QString &error);
    // A file dialog of our own (keyboard and screen readers reach it the same on every desktop).
    QFileDialog *newFileDialog(const QString &title, QFileDialog::AcceptMode mode);
    void exportTo(const QString &path);
    void importFrom(const QString &path);
    QMessageBox *newAlert(QMessageBox::Icon icon, const QString &message, const QString &information,
                          Qt::WindowModality modality, QWidget *parent = nullptr);
    // A question whose Cancel is the default; calls confirmed when the other button is chosen.
    void ask(QWidget *parent, const QString &message, const QString &information, const QString &action,
             std::function<void()> confirmed, std::function<void()> cancelled = {});

    std::unique_ptr<Ui::PreferencesViewController> m_ui;
    SSHFSController &m_controller;
    const MountState &m_state;
    ShareList &m_list;
    ShareTableModel *m_model;
    QMenu *m_contextMenu;
    QPointer<ShareDetailWindowController> m_detailWindowController;
    QString m_launcherPath;
    QUuid m_statusShare;
    // Whether the line says that the share's folder could not be opened.
    bool m_statusIsFolder = false;
};

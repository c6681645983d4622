#pragma once

#include "model/SSHFSShare.h"
#include "platform/SystemProfile.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;

// Which control edits which member.
template <typename Control, typename Value> struct ShareFieldBinding {
    Control *control;
    Value SSHFSShare::*member;
};

namespace Ui {
class ShareDetailWindowController;
}

// The editor of one share, shown as a sheet on the preferences window. It never touches the
// share list: the edited share leaves only through onSave. Its password goes to the keychain.
class ShareDetailWindowController : public QDialog
{
    Q_OBJECT
public:
    // True when the share was stored; only then is its password stored too, so that a share
    // removed elsewhere meanwhile leaves no password behind.
    using SaveCallback = std::function<bool(const SSHFSShare &)>;
    // Asked with the edited share before anything is stored; calls proceed(true) to go on with
    // the save, proceed(false) to keep the editor open. It may answer later.
    using SaveCheck = std::function<void(const SSHFSShare &, std::function<void(bool)> proceed)>;

    // The dialect decides which options are offered: those sshfs never gets there are hidden,
    // their stored values kept.
    explicit ShareDetailWindowController(SshfsDialect dialect, QWidget *parent = nullptr);
    ~ShareDetailWindowController() override;

    // Set both before the window is first shown: the form is filled once, then.
    const std::optional<SSHFSShare> &share() const { return m_share; }
    void setShare(const SSHFSShare &share) { m_share = share; }
    // The share as stored now, changed elsewhere while the editor is open: every control the
    // user has not changed takes the new value, so saving keeps both changes.
    void followStoredShare(const SSHFSShare &current);
    // Makes this the editor of a share not stored yet: its title says so, its name follows its
    // server and its mount point its name (through mountPointFor), each until the user sets it.
    void setNewShare(std::function<QString(const QString &name)> mountPointFor);
    bool isNewShare() const { return bool(m_mountPointFor); }
    void setOnSave(SaveCallback onSave) { m_onSave = std::move(onSave); }
    void setSaveCheck(SaveCheck check) { m_saveCheck = std::move(check); }
    // The control (by its object name) that has the focus, its text selected, when the window
    // is first shown: the field at fault when the editor was opened from a failed mount.
    void setFocusField(const QString &name) { m_focusField = name; }

    // Whether no field holds what it may not; Save is enabled exactly then. A number still as
    // stored is shown with the reason it breaks a rule, but never holds up Save: the share was
    // stored that way by an older version or the command line, and other fields need saving.
    bool isFormValid() const;

public Q_SLOTS:
    void chooseIdentityFile();
    void chooseLocalPath();
    void save();
    void cancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // "SSH uses port 2222, from the SSH configuration" next to the port when that decides it.
    void showPortInUse(bool fieldsValid);
    // A field and why the rules refuse what it holds (empty when they do not).
    struct FieldCheck {
        QLineEdit *field;
        QString problem;
        bool blocksSave = true;
    };

    void scrollGroups();
    void windowDidLoad();
    void focusField();
    void hideUnusedOptions(SshfsDialect dialect);
    QList<FieldCheck> fieldChecks() const;
    void checkFields();
    SSHFSShare editedShare() const;
    void finishSave(const SSHFSShare &share);
    void savePassword(const QString &account) const;
    void followName(const QString &name);
    // A share of the system's managed lists: shown as it is; only its password is the user's.
    void showManaged();
    void followHost(const QString &host);

    std::unique_ptr<Ui::ShareDetailWindowController> m_ui;
    QList<ShareFieldBinding<QLineEdit, QString>> m_textFields;
    QList<ShareFieldBinding<QLineEdit, std::optional<QString>>> m_optionalTextFields;
    QList<ShareFieldBinding<QLineEdit, qint64>> m_numberFields;
    QList<ShareFieldBinding<QCheckBox, bool>> m_checkBoxes;
    std::optional<SSHFSShare> m_share;
    SaveCallback m_onSave;
    SaveCheck m_saveCheck;
    std::function<QString(const QString &)> m_mountPointFor;
    bool m_loaded = false;
    bool m_storedPasswordUnreadable = false;
    bool m_checking = false;
    bool m_mountPointSet = false;
    bool m_nameSet = false;
    QString m_focusField;
};

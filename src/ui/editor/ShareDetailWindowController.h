#pragma once

#include "model/SSHFSShare.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class ShareDetailWindowController;
}

// The editor of one share, shown as a sheet on the preferences window. It never touches the
// share list: the edited share leaves only through onSave. Its password goes to the keychain.
class ShareDetailWindowController : public QDialog
{
    Q_OBJECT
public:
    using SaveCallback = std::function<void(const SSHFSShare &)>;

    explicit ShareDetailWindowController(QWidget *parent = nullptr);
    ~ShareDetailWindowController() override;

    // Set both before the window is first shown: the form is filled once, then.
    const std::optional<SSHFSShare> &share() const { return m_share; }
    void setShare(const SSHFSShare &share) { m_share = share; }
    void setOnSave(SaveCallback onSave) { m_onSave = std::move(onSave); }

public Q_SLOTS:
    void chooseIdentityFile();
    void chooseLocalPath();
    void save();
    void cancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void windowDidLoad();
    SSHFSShare editedShare() const;
    void savePassword(const QString &account) const;

    std::unique_ptr<Ui::ShareDetailWindowController> m_ui;
    std::optional<SSHFSShare> m_share;
    SaveCallback m_onSave;
    bool m_loaded = false;
    bool m_storedPasswordUnreadable = false;
};

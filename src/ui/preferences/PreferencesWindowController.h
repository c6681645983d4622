#pragma once

#include <QWidget>

class MountState;
class PreferencesViewController;
class QLabel;
class SSHFSController;

// The preferences window. The tray app creates one on first use and keeps it for the rest of
// the run; each showWindow() brings back the same window with the same list.
class PreferencesWindowController : public QWidget
{
    Q_OBJECT
public:
    PreferencesWindowController(SSHFSController &controller, const MountState &state,
                                QWidget *parent = nullptr);
    ~PreferencesWindowController() override;

    PreferencesViewController *viewController() const { return m_viewController; }

    // Shows the window centred on its screen, in front and active.
    void showWindow();
    // Shows the window and adds a share there, with the editor open on it.
    void addShare();
    void addFromSshConfig();
    // Shows the window with the share's editor open, the control of that name in focus; a save
    // there mounts the share.
    void editShare(const QUuid &id, const QString &field);
    // Without a tray icon, a line at the top says so and how to get one.
    void setTrayShown(bool shown);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void saveSize() const;

    PreferencesViewController *m_viewController;
    QLabel *m_noTray;
};

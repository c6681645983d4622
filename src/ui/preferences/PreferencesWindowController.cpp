/*
 * Puts the preferences content in a top-level window of its own, under a notice for desktops
 * without a tray icon. Requests to add or edit a share first bring the window to the front and are
 * then passed to the content widget, which does the work. The window's size outlives it: the
 * constructor reads it from the settings, and hiding or destroying a visible window writes it
 * back.
 */
#include "PreferencesWindowController.h"

#include "PreferencesViewController.h"
#include "platform/Setting.h"
#include "ui/ScreenFit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

// CustomizeWindowHint drops the default title bar buttons, so just the hints listed here apply and
// no minimize button is asked for. Both child widgets have this window as parent, which deletes
// them.
PreferencesWindowController::PreferencesWindowController(SSHFSController &controller, const MountState &state,
                                                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint)
    , m_viewController(new PreferencesViewController(controller, state, this))
    , m_noTray(new QLabel(this))
{
    setWindowTitle(tr("Hollowmere Preferences"));
    m_noTray->setObjectName(QStringLiteral("noTrayLabel"));
    m_noTray->setText(
        tr("This desktop shows no tray icon, so Hollowmere is here in this window. On GNOME, "
           "the AppIndicator extension (package gnome-shell-extension-appindicator) adds one."));
    m_noTray->setAccessibleName(tr("No tray icon"));
    m_noTray->setWordWrap(true);
    m_noTray->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_noTray->setContentsMargins(8, 8, 8, 0);
    m_noTray->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_noTray);
    // What a large scale leaves no room for scrolls, rather than running off the screen.
    layout->addWidget(ScreenFit::scrolling(m_viewController));
    // With nothing usable stored, such as an unset value or 0 by 300, the window starts from 600
    // by 400; either size then goes through ScreenFit.
    const QSize stored = Settings::preferencesWindowSize.value().toSize();
    resize(ScreenFit::within(this, stored.isValid() && !stored.isEmpty() ? stored : QSize(600, 400)));
    // Switching the Dock icon may send the application behind others: come back to the front.
    connect(m_viewController, &PreferencesViewController::activationPolicyChanged, this,
            &PreferencesWindowController::showWindow);
}

PreferencesWindowController::~PreferencesWindowController()
{
    // Quitting with the window open sends no hide event to us.
    if (isVisible())
        saveSize();
}

void PreferencesWindowController::showWindow()
{
    // Centres the window again on each call, even if the user has moved it. In an available area
    // of 1920 by 1080 at the origin, a 600 by 400 window goes to (659, 339), as QRect::center()
    // gives (959, 539).
    if (const QScreen *target = screen())
        move(target->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
}

void PreferencesWindowController::setTrayShown(bool shown)
{
    m_noTray->setVisible(!shown);
}

void PreferencesWindowController::editShare(const QUuid &id, const QString &field)
{
    // In the other order, activateWindow() would run after the editor had opened and could take
    // the focus from it.
    showWindow();
    m_viewController->editShare(id, field);
}

void PreferencesWindowController::addShare()
{
    showWindow();
    m_viewController->addShare();
}

void PreferencesWindowController::addFromSshConfig()
{
    showWindow();
    m_viewController->addFromSshConfig();
}

void PreferencesWindowController::keyPressEvent(QKeyEvent *event)
{
    // As a dialog does: Escape that no control took closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing hides the window, so hideEvent() stores the size on this path too.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreferencesWindowController::hideEvent(QHideEvent *event)
{
    saveSize();
    QWidget::hideEvent(event);
}

void PreferencesWindowController::saveSize() const
{
    Settings::preferencesWindowSize.setValue(size());
}

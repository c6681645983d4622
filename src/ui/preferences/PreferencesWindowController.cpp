#include "PreferencesWindowController.h"

#include "PreferencesViewController.h"
#include "platform/Setting.h"
#include "ui/ScreenFit.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

PreferencesWindowController::PreferencesWindowController(SSHFSController &controller, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint)
    , m_viewController(new PreferencesViewController(controller, this))
{
    setWindowTitle(tr("Hollowmere Preferences"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // What a large scale leaves no room for scrolls, rather than running off the screen.
    layout->addWidget(ScreenFit::scrolling(m_viewController));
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
    if (const QScreen *target = screen())
        move(target->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
}

void PreferencesWindowController::editShare(const QUuid &id, const QString &field)
{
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

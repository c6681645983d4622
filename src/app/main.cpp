#include "AppDelegate.h"
#include "DialogPromptPresenter.h"
#include "MessageBoxAlertPresenter.h"
#include "ProgramVersion.h"
#include "ShareNotices.h"
#include "model/ShareList.h"
#include "mount/MountKeeper.h"
#include "mount/SSHFSController.h"
#include "mount/SleepCoordinator.h"
#include "platform/CoreDumps.h"
#include "platform/Log.h"
#include "platform/Login1Sleep.h"
#include "platform/NetworkMonitor.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The desktop entry's "Preferences" action starts the program with this.
bool preferencesAsked()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--preferences"));
}

} // namespace

int main(int argc, char *argv[])
{
    disableCoreDumps();
    if (printedProgramVersion(argc, argv, "hollowmere"))
        return 0;
    if (!hasDisplay()) {
        std::fputs(
            "Hollowmere needs a desktop session, but no display was found (DISPLAY and WAYLAND_DISPLAY "
            "are unset).\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // First of all, so that a SIGTERM at any later moment still runs the termination sequence.
    QuitSignals quitSignals;
    // Both signals it watches end the program the orderly way, through aboutToQuit.
    QObject::connect(&quitSignals, &QuitSignals::received, &app, [] { QCoreApplication::quit(); });
    QApplication::setOrganizationName(QStringLiteral("Hollowmere"));
    QApplication::setApplicationName(QStringLiteral("Hollowmere"));
    QApplication::setApplicationVersion(QStringLiteral(HOLLOWMERE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.hollowmere.Hollowmere"));
    QApplication::setQuitOnLastWindowClosed(false);
    const auto translator = Translations::install();

    SingleInstance instance;
    if (!instance.claim()) {
        logLine(QStringLiteral("Hollowmere is already running."));
        // Started again from the application menu: the running one shows its window.
        SingleInstance::showPreferencesOfRunningInstance();
        return 0;
    }

    MessageBoxAlertPresenter alerts;
    SSHFSController::shared().setAlertPresenter(&alerts);
    DialogPromptPresenter prompts;
    SSHFSController::shared().setPromptPresenter(&prompts);
    AppDelegate delegate(ShareList::shared(), SSHFSController::shared());
    NetworkMonitor network;
    Login1Sleep login1;
    MountKeeper keeper(SSHFSController::shared(), ShareList::shared(), network);
    delegate.setMountKeeper(&keeper);
    SleepCoordinator sleepCoordinator(SSHFSController::shared(), ShareList::shared(), keeper, login1);
    ShareNotices notices(keeper, SSHFSController::shared());
    // After wake and when the network is back, what is mounted is looked at once, not at the next tick.
    QObject::connect(&login1, &Login1Sleep::wokeUp, &delegate, &AppDelegate::checkShareConnections);
    QObject::connect(&network, &NetworkMonitor::cameOnline, &delegate, &AppDelegate::checkShareConnections);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.hollowmere.Hollowmere.svg")));
    ShareList::shared().watch();
    QObject::connect(&instance, &SingleInstance::preferencesRequested, &delegate,
                     &AppDelegate::openPreferences);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    if (preferencesAsked())
        QTimer::singleShot(0, &delegate, &AppDelegate::openPreferences);
    return QApplication::exec();
}

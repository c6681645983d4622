#include "AppDelegate.h"
#include "DialogPromptPresenter.h"
#include "MessageBoxAlertPresenter.h"
#include "ShareNotices.h"
#include "StatusItem.h"
#include "TrayCommandLine.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/keeper/SleepCoordinator.h"
#include "mount/sidebar/SidebarFollower.h"
#include "mount/state/ConnectionHealth.h"
#include "mount/state/MountState.h"
#include "platform/CoreDumps.h"
#include "platform/Log.h"
#include "platform/Login1Sleep.h"
#include "platform/NetworkMonitor.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "platform/SystemProfile.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// Prints what the command line asked for; the exit status, or nothing when the program runs.
std::optional<int> answered(const TrayCommandLine &commandLine)
{
    switch (commandLine.action) {
    case TrayCommandLine::Action::run:
        return std::nullopt;
    case TrayCommandLine::Action::usageError:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stderr);
        return TrayCommandLine::usageErrorStatus;
    case TrayCommandLine::Action::printHelp:
    case TrayCommandLine::Action::printVersion:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    disableCoreDumps();
    if (const std::optional<int> status = answered(TrayCommandLine::early(argumentList(argc, argv))))
        return *status;
    if (!hasDisplay()) {
        // A command line that is not understood says so, display or not.
        if (const std::optional<int> status =
                answered(TrayCommandLine::parseWithoutQt(argumentList(argc, argv))))
            return *status;
        std::fputs(
            "Hollowmere needs a desktop session, but no display was found (DISPLAY and WAYLAND_DISPLAY "
            "are unset).\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Qt has taken its own options out by now.
    const TrayCommandLine commandLine = TrayCommandLine::parse(QCoreApplication::arguments());
    if (const std::optional<int> status = answered(commandLine))
        return *status;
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
        logLine(LogCategory::app(), QStringLiteral("Hollowmere is already running."));
        // Started again from the application menu: the running one shows its window.
        SingleInstance::showPreferencesOfRunningInstance();
        return 0;
    }

    MessageBoxAlertPresenter alerts;
    DialogPromptPresenter prompts;
    // The parts the views read are held here and handed to the engine, which feeds them.
    const SystemProfile profile = SystemProfile::current();
    MountState states;
    ConnectionHealth health(profile);
    SSHFSController engine(profile, ShareList::shared(), states, health);
    engine.setAlertPresenter(&alerts);
    engine.setPromptPresenter(&prompts);
    AppDelegate delegate(ShareList::shared(), engine, states);
    const auto editShare = [&delegate](const QUuid &id, const QString &field) {
        delegate.editShare(id, field);
    };
    alerts.setEditShare(editShare);
    NetworkMonitor network;
    Login1Sleep login1;
    MountKeeper keeper(engine, states, ShareList::shared(), network);
    delegate.setMountKeeper(&keeper);
    SleepCoordinator sleepCoordinator(engine, states, ShareList::shared(), keeper, login1);
    ShareNotices notices(keeper, engine, states);
    notices.setEditShare(editShare);
    notices.setBalloon([&delegate](const QString &title, const QString &text) {
        return delegate.statusItem() && delegate.statusItem()->showBalloon(title, text);
    });
    // After wake and when the network is back, what is mounted is looked at once, not at the next tick.
    QObject::connect(&login1, &Login1Sleep::wokeUp, &delegate, &AppDelegate::checkShareConnections);
    QObject::connect(&network, &NetworkMonitor::cameOnline, &delegate, &AppDelegate::checkShareConnections);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.hollowmere.Hollowmere.svg")));
    ShareList::shared().watch();
    QObject::connect(&instance, &SingleInstance::preferencesRequested, &delegate,
                     &AppDelegate::openPreferences);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    SidebarFollower sidebar(ShareList::shared(), states);
    sidebar.start();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &sidebar, &SidebarFollower::stop);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    // The desktop entry's "Preferences" action starts the program with --preferences.
    if (commandLine.preferences)
        QTimer::singleShot(0, &delegate, &AppDelegate::openPreferences);
    return QApplication::exec();
}

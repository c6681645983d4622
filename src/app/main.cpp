#include "AppDelegate.h"
#include "DialogPromptPresenter.h"
#include "MessageBoxAlertPresenter.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/ShareChangeBus.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "platform/WakeWatcher.h"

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

} // namespace

int main(int argc, char *argv[])
{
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
    QApplication::setOrganizationName(QStringLiteral("Hollowmere"));
    QApplication::setApplicationName(QStringLiteral("Hollowmere"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("org.hollowmere.Hollowmere"));
    QApplication::setQuitOnLastWindowClosed(false);
    const auto translator = Translations::load();
    if (translator)
        QApplication::installTranslator(translator.get());

    if (!SingleInstance::claim()) {
        logLine(QStringLiteral("Hollowmere is already running."));
        return 0;
    }

    MessageBoxAlertPresenter alerts;
    SSHFSController::shared().setAlertPresenter(&alerts);
    DialogPromptPresenter prompts;
    SSHFSController::shared().setPromptPresenter(&prompts);
    AppDelegate delegate(ShareStore::shared(), SSHFSController::shared());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.hollowmere.Hollowmere.svg")));
    ShareChangeBus bus;
    QObject::connect(&bus, &ShareChangeBus::sharesChanged, &delegate, &AppDelegate::sharesDidChange);
    bus.listen();
    WakeWatcher wake;
    QObject::connect(&wake, &WakeWatcher::worthChecking, &delegate, &AppDelegate::checkShareConnections);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}

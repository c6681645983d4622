#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/state/ConnectionHealth.h"
#include "mount/state/MountState.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QApplication>

// The preferences window on its own, as the tray app shows it, for tests that drive it from
// outside the process (xdotool, AT-SPI). Settings come from XDG_CONFIG_HOME; closing the window
// ends the program.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hollowmere"));
    const SystemProfile profile = SystemProfile::current();
    MountState states;
    ConnectionHealth health(profile);
    SSHFSController controller(profile, ShareList::shared(), states, health);
    PreferencesWindowController window(controller, states);
    window.showWindow();
    return QApplication::exec();
}

#include "LoginLauncher.h"
#include "ProgramVersion.h"

#include <QCoreApplication>
#include <QTimer>

// No window, no tray icon, no settings: the launcher only starts the tray program.
int main(int argc, char *argv[])
{
    if (printedProgramVersion(argc, argv, "hollowmere-helper"))
        return 0;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(HOLLOWMERE_VERSION));
    LoginLauncher launcher;
    QTimer::singleShot(0, &launcher, &LoginLauncher::launch);
    QCoreApplication::exec();
    return 0;
}

#include "AppDelegate.h"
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
    AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    QCoreApplication::exec();
    return 0;
}

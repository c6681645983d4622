#include "AppDelegate.h"

#include <QCoreApplication>
#include <QTimer>

// No window, no tray icon, no settings: the launcher only starts the tray program.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    QCoreApplication::exec();
    return 0;
}

/*
 * Asks the session bus whether the tray program runs and, if not, starts it from its desktop
 * entry. Whatever the result, the launcher then quits; failures are only logged. launch has to run
 * inside the event loop, because a quit before exec has no effect.
 */
#include "LoginLauncher.h"

#include "DesktopEntry.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

#include <cstdio>

namespace {

void log(const QString &line)
{
    // Flushed line by line, since stdout is buffered when it is not a terminal.
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

void LoginLauncher::launch()
{
    if (!mainProgramIsRunning()) {
        if (const auto entry = DesktopEntry::find(trayApplicationId + QStringLiteral(".desktop")))
            openMainProgram(*entry);
        else
            log(QStringLiteral("[Helper] Haupt-App nicht gefunden"));
    }
    QCoreApplication::quit();
}

bool LoginLauncher::mainProgramIsRunning()
{
    // The running tray program owns this name on the session bus; bus names are case-sensitive.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because interface() is null without one. No bus, or an error
    // reply, counts as not running, so the program is started.
    return bus.isConnected() && bus.interface()->isServiceRegistered(trayApplicationId).value();
}

void LoginLauncher::openMainProgram(const QString &entry)
{
    const QStringList command =
        DesktopEntry::execArguments(DesktopEntry::execValue(entry).value_or(QString()));
    if (command.isEmpty()) {
        log(QStringLiteral("[Helper] Fehler beim Starten der Haupt-App: ") +
            QStringLiteral("%1 has no Exec command").arg(entry));
        return;
    }
    // A detached process lives on after this object is destroyed and the launcher has quit.
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    if (!process.startDetached())
        log(QStringLiteral("[Helper] Fehler beim Starten der Haupt-App: ") + process.errorString());
}

/*
 * Asks the file manager on the session bus to show a folder, and falls back to xdg-open when there
 * is no bus or the call returns an error. Either way done is called from the event loop, not from
 * inside open().
 */
#include "FolderOpener.h"

#include "ChildProcess.h"
#include "Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// True says only that xdg-open was launched; being detached, it reports no exit code.
bool openWithXdgOpen(const QString &uri)
{
    const ChildProcess::Result result =
        ChildProcess::startDetached({.program = QStringLiteral("xdg-open"), .arguments = {uri}});
    if (!result.started)
        logLine(LogCategory::platform(), QStringLiteral("xdg-open did not start: %1").arg(result.error));
    return result.started;
}

} // namespace

void FolderOpener::open(const QString &folder, const QObject *context, std::function<void(bool)> done)
{
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(folder).toEncoded());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        const bool opened = openWithXdgOpen(uri);
        // Deferred so that the caller sees the same order as with D-Bus: open() returns first,
        // then done runs, unless context has gone.
        QTimer::singleShot(0, context, [done = std::move(done), opened] { done(opened); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowFolders"));
    // No startup notification id of ours to hand on.
    call << QStringList{uri} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context, [watcher, uri, done = std::move(done)] {
            // Not deleted directly: this runs inside the watcher's own signal, and the reply is
            // still read from it.
            watcher->deleteLater();
            const QDBusPendingReply<> reply = *watcher;
            if (!reply.isError())
                return done(true);
            logLine(LogCategory::platform(),
                    QStringLiteral("No file manager took the folder over D-Bus (%1), trying xdg-open")
                        .arg(reply.error().message()));
            done(openWithXdgOpen(uri));
        });
    // Gone with its context when that goes first.
    QObject::connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
}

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

#include <memory>
#include <utility>

namespace {

// xdg-open may run the file manager it found in the foreground: one still running after this
// long has shown the folder, and is left to run when we quit.
constexpr int settledMs = 3000;

using Done = std::function<void(const FolderOpener::Outcome &)>;

void openWithXdgOpen(const QString &uri, const QObject *context, Done done)
{
    ChildProcess *child = ChildProcess::start({.program = QStringLiteral("xdg-open"),
                                               .arguments = {uri},
                                               .relayPrefix = QStringLiteral("xdg-open: ")});
    // Whichever comes first: the child's end or the time after which it counts as opened.
    auto once = std::make_shared<Done>(std::move(done));
    const auto answer = [once](const FolderOpener::Outcome &outcome) {
        if (const Done first = std::exchange(*once, Done()))
            first(outcome);
    };
    QObject::connect(child, &ChildProcess::finished, context, [answer](const ChildProcess::Result &result) {
        using Failure = FolderOpener::Outcome::Failure;
        if (!result.started) {
            logLine(LogCategory::platform(), QStringLiteral("xdg-open did not start: %1").arg(result.error));
            return answer({Failure::noOpener, result.error});
        }
        if (result.exitCode == 0)
            return answer({});
        logLine(LogCategory::platform(),
                QStringLiteral("xdg-open ended with status %1").arg(result.exitCode));
        answer({Failure::openerFailed, result.text.trimmed()});
    });
    QTimer::singleShot(settledMs, context, [answer] { answer({}); });
}

} // namespace

void FolderOpener::open(const QString &folder, const QObject *context,
                        std::function<void(const Outcome &)> done)
{
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(folder).toEncoded());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return openWithXdgOpen(uri, context, std::move(done));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowFolders"));
    // No startup notification id of ours to hand on.
    call << QStringList{uri} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context,
        [watcher, uri, context, done = std::move(done)] {
            watcher->deleteLater();
            const QDBusPendingReply<> reply = *watcher;
            if (!reply.isError())
                return done({});
            logLine(LogCategory::platform(),
                    QStringLiteral("No file manager took the folder over D-Bus (%1), trying xdg-open")
                        .arg(reply.error().message()));
            openWithXdgOpen(uri, context, done);
        });
    // Gone with its context when that goes first.
    QObject::connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
}

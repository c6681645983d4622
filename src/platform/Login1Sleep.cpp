/*
 * Keeps a logind delay lock while the caller wants one, and turns PrepareForSleep into
 * goingToSleep and wokeUp. hold() sends an asynchronous Inhibit call whose answer puts the
 * descriptor into m_lock, and release() gives it up. m_wanted, m_asking and m_refused keep
 * requests and late answers in step, so at most one call is pending.
 */
#include "Login1Sleep.h"

#include "Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");
const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

Login1Sleep::Login1Sleep(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // Naming the service makes QtDBus take the signal only from the owner of that name.
    m_bus.connect(service, path, manager, QStringLiteral("PrepareForSleep"), this,
                  SLOT(onPrepareForSleep(bool)));
}

void Login1Sleep::hold()
{
    // Set before the early return, so that a hold() during a pending call, even one after a
    // release(), lets that call's answer be kept.
    m_wanted = true;
    if (isHeld() || m_asking || m_refused || !m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, manager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Hollowmere")
         << QStringLiteral("Unmount SSH shares before sleep") << QStringLiteral("delay");
    m_asking = true;
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        if (reply.isError()) {
            m_refused = true;
            logLine(LogCategory::platform(),
                    QStringLiteral("logind gave no sleep delay lock: ") + reply.error().message());
            return;
        }
        // Released while the answer was on its way: the descriptor closes with the reply.
        if (!m_wanted)
            return;
        m_lock = reply.value();
        Q_EMIT lockChanged(true);
    });
}

void Login1Sleep::release()
{
    m_wanted = false;
    if (!isHeld())
        return;
    // Dropping the last copy of the descriptor closes it, which is how logind learns that the lock
    // is gone.
    m_lock = QDBusUnixFileDescriptor();
    Q_EMIT lockChanged(false);
}

void Login1Sleep::onPrepareForSleep(bool sleeping)
{
    // Cleared before either signal is emitted, so that a slot calling hold() can already ask
    // again.
    m_refused = false;
    if (sleeping)
        Q_EMIT goingToSleep();
    else
        Q_EMIT wokeUp();
}

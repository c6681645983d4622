/*
 * Carries SIGTERM and SIGINT from the signal handler to the event loop: the handler writes the
 * signal's number as one byte into a socket pair, and a notifier on the other end reads it and
 * emits received. The descriptors are static because a signal handler is given no object, so two
 * instances at once would share them.
 */
#include "QuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

int QuitSignals::s_fds[2] = {-1, -1};

namespace {
constexpr int watched[] = {SIGTERM, SIGINT};
}

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        if (::read(s_fds[1], &number, 1) == 1)
            Q_EMIT received(number);
    });
    struct sigaction action = {};
    action.sa_handler = &QuitSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : watched)
        ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    // The default actions return before the descriptors close, so a later signal does not reach
    // the handler.
    for (const int signal : watched)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    for (int &fd : s_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void QuitSignals::handle(int signal)
{
    // Only async-signal-safe work here: the event loop does the rest.
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(s_fds[0], &number, 1);
}

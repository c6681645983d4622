// Starts a child whose group ignores SIGTERM, prints the child's process id once the child has
// written its own child's id to the file given, and quits. "abandon" hands the child to an owner
// that goes after the event loop has ended; "leave" keeps it as it is.
#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString pidFile = arguments.at(2);
    QObject owner;
    const bool abandon = arguments.at(1) == QStringLiteral("abandon");
    ChildProcess *child = ChildProcess::start(
        {.program = QStringLiteral("/bin/sh"),
         .arguments = {QStringLiteral("-c"),
                       QStringLiteral("trap '' TERM; sleep 1000 & echo $! > \"$1\"; wait"),
                       QStringLiteral("sh"), pidFile}},
        abandon ? &owner : nullptr);
    bool said = false;
    QObject::connect(child, &ChildProcess::started, [&said](qint64 processId) {
        std::printf("%lld\n", static_cast<long long>(processId));
        std::fflush(stdout);
        said = true;
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (said && QFileInfo(pidFile).size() > 0)
            QCoreApplication::quit();
    });
    poll.start(10);
    return QCoreApplication::exec();
}

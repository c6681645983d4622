#include "Cli.h"
#include "platform/CoreDumps.h"
#include "platform/Log.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    disableCoreDumps();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hollowmere-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOLLOWMERE_VERSION));
    // Standard output carries data (--json); the engine's log joins standard error with --verbose.
    setLogDestination(LogDestination::none);
    const auto translations = Translations::install();

    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    Cli cli({.out = out, .err = err, .in = in, .inputTerminal = STDIN_FILENO});
    // The engine's completions arrive through the event loop, so commands start inside it.
    QTimer::singleShot(0, &app, [&cli] {
        cli.run(QCoreApplication::arguments(), [](int exitCode) { QCoreApplication::exit(exitCode); });
    });
    return QCoreApplication::exec();
}

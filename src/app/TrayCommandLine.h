#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The tray program's command line. Read twice: once before the application object exists, so
// that --help and --version work without a display, and once after it, when Qt has taken its
// own options (-platform, -style, ...) out, so that whatever is left must be ours.
class TrayCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(TrayCommandLine)
public:
    enum class Action { run, printHelp, printVersion, usageError };
    // Exit status of a command line that is not understood.
    static constexpr int usageErrorStatus = 2;

    // Only --help and --version count; anything else is left for the second reading.
    static TrayCommandLine early(const QStringList &arguments);
    // Everything counts: an option we do not know, or an argument, is a usage error.
    static TrayCommandLine parse(const QStringList &arguments);
    // As parse, for when no application object can be made (no display): the options Qt would
    // have taken are left out first.
    static TrayCommandLine parseWithoutQt(const QStringList &arguments);

    Action action = Action::run;
    // Started to show the preferences window (the desktop entry's action does so).
    bool preferences = false;
    // What to print: the help, the version line, or the error with a hint.
    QString text;

private:
    static TrayCommandLine read(const QStringList &arguments, bool strict);
};

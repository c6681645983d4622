/*
 * Turns the tray program's arguments into an action, the text to print for it and the preferences
 * flag; printing and exiting are left to the caller. The three public functions all end in read(),
 * whose strict flag decides whether unknown options and stray arguments are errors. One option
 * table feeds both the parser and the help, so a new option shows up in both.
 */
#include "TrayCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const QString program = QStringLiteral("hollowmere");

QList<QCommandLineOption> options()
{
    return {
        {{QStringLiteral("h"), QStringLiteral("help")}, TrayCommandLine::tr("Show this help and quit.")},
        {QStringLiteral("version"), TrayCommandLine::tr("Show the version and quit.")},
        {QStringLiteral("preferences"),
         TrayCommandLine::tr(
             "Show the preferences window: the running Hollowmere's, or start with it open.")},
    };
}

// Written here, not by QCommandLineParser: that one needs the application object for the name.
QString helpText()
{
    QString text = TrayCommandLine::tr("Usage: %1 [options]").arg(program) + u'\n' +
                   TrayCommandLine::tr("Mounts folders of SSH servers from the system tray.") +
                   QStringLiteral("\n\n") + TrayCommandLine::tr("Options:") + u'\n';
    for (const QCommandLineOption &option : options()) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        // The negative width pads on the right: "-h, --help" is 10 characters and gets 10 spaces.
        // Longer names are not cut, they push their description to the right.
        text +=
            QStringLiteral("  %1  %2\n").arg(names.join(QStringLiteral(", ")), -20).arg(option.description());
    }
    return text;
}

// The options QApplication takes out of the command line, with a value and without.
bool isQtOption(const QString &argument, bool *takesValue)
{
    static const QStringList withValue{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("style"),
        QStringLiteral("stylesheet"),      QStringLiteral("session"),
        QStringLiteral("display"),         QStringLiteral("geometry"),
        QStringLiteral("title"),           QStringLiteral("name"),
        QStringLiteral("qmljsdebugger"),
    };
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync")};
    if (!argument.startsWith(u'-'))
        return false;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    *takesValue = withValue.contains(name);
    // qmljsdebugger= carries its value in the same argument, so takesValue stays false and the
    // argument after it is kept.
    return *takesValue || flags.contains(name) || name.startsWith(QLatin1String("qmljsdebugger="));
}

} // namespace

TrayCommandLine TrayCommandLine::parseWithoutQt(const QStringList &arguments)
{
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool takesValue = false;
        // The first entry is the program's name, which the parser skips, so it is kept. For
        // "hollowmere -platform xcb --foo", i goes from 1 to 2 here and to 3 in the loop, leaving
        // "hollowmere --foo". A value missing at the end only ends the loop.
        if (i > 0 && isQtOption(arguments.at(i), &takesValue))
            i += takesValue ? 1 : 0;
        else
            left << arguments.at(i);
    }
    return parse(left);
}

TrayCommandLine TrayCommandLine::early(const QStringList &arguments)
{
    // Qt's options are still in the list, so a strict reading would refuse a valid "-platform
    // xcb".
    return read(arguments, false);
}

TrayCommandLine TrayCommandLine::parse(const QStringList &arguments)
{
    return read(arguments, true);
}

TrayCommandLine TrayCommandLine::read(const QStringList &arguments, bool strict)
{
    QCommandLineParser parser;
    parser.addOptions(options());
    // parse() returns false on a fault, where process() would print and exit. Known options are
    // recorded even then, so --help beside an unknown option still gives the help.
    const bool understood = parser.parse(arguments);
    TrayCommandLine result;
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = Action::printHelp;
        result.text = helpText();
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.action = Action::printVersion;
        result.text = QStringLiteral("%1 %2\n").arg(program, QStringLiteral(HOLLOWMERE_VERSION));
    } else if (strict && (!understood || !parser.positionalArguments().isEmpty())) {
        result.action = Action::usageError;
        // When understood is true, only a positional argument can have led here, so first() has
        // one to return.
        const QString error = understood
                                  ? tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                                  : parser.errorText();
        result.text = QStringLiteral("%1: %2\n").arg(program, error) +
                      tr("Try '%1 --help' for the options.").arg(program) + u'\n';
    }
    result.preferences = parser.isSet(QStringLiteral("preferences"));
    return result;
}

/*
 * Picks the command that a command line names and lets it run. Options before the name are read
 * here, where help and version are answered; what follows goes untouched to the command, along
 * with the context all commands share. Either run() calls finished itself on an early way out, or
 * it moves the callback into the command, which then has to report the status. The command list
 * made in the constructor serves both the lookup and the help text.
 */
#include "Cli.h"

#include "AddCommand.h"
#include "EditCommand.h"
#include "ExportCommand.h"
#include "HostsCommand.h"
#include "ImportCommand.h"
#include "ListCommand.h"
#include "MountCommand.h"
#include "PasswordCommand.h"
#include "QuotedText.h"
#include "RemoveCommand.h"
#include "ShareJson.h"
#include "StatusCommand.h"
#include "TrustCommand.h"
#include "UnmountAllCommand.h"
#include "UnmountCommand.h"

Cli::Cli(CommandStreams streams)
    : m_context(streams)
{
    // The help lists the commands in this order.
    m_commands.push_back(std::make_unique<ListCommand>());
    m_commands.push_back(std::make_unique<StatusCommand>());
    m_commands.push_back(std::make_unique<MountCommand>());
    m_commands.push_back(std::make_unique<UnmountCommand>());
    m_commands.push_back(std::make_unique<UnmountAllCommand>());
    m_commands.push_back(std::make_unique<AddCommand>());
    m_commands.push_back(std::make_unique<HostsCommand>());
    m_commands.push_back(std::make_unique<EditCommand>());
    m_commands.push_back(std::make_unique<RemoveCommand>());
    m_commands.push_back(std::make_unique<PasswordCommand>());
    m_commands.push_back(std::make_unique<TrustCommand>());
    m_commands.push_back(std::make_unique<ExportCommand>());
    m_commands.push_back(std::make_unique<ImportCommand>());
}

Cli::~Cli() = default;

// Names must match exactly. The pointer stays owned by m_commands; null means no such command.
Command *Cli::command(const QString &name) const
{
    const auto found = std::find_if(m_commands.cbegin(), m_commands.cend(),
                                    [&](const auto &command) { return command->name() == name; });
    return found == m_commands.cend() ? nullptr : found->get();
}

void Cli::run(const QStringList &arguments, Command::Finished finished)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), tr("Show the version."));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Hollowmere's command-line companion: the tray app's shares, passwords "
           "and mounts from a shell."));
    parser.addOption(help);
    parser.addOption(version);
    // Only described for the help: parse() does not insist on it, hence the check for an empty
    // rest below.
    parser.addPositionalArgument(QStringLiteral("COMMAND"), tr("What to do; see below."));
    // Everything after the command's name is the command's to read.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments)) {
        m_context.error(
            tr("%1; see hollowmere-cli --help").arg(Command::withoutFullStop(parser.errorText())));
        finished(Command::usageError);
        return;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        m_context.streams().out << (parser.isSet(help)
                                        ? helpText(parser)
                                        : QStringLiteral("hollowmere-cli " HOLLOWMERE_VERSION "\n"));
        // Before finished, which may end the program with the text still in the buffer.
        m_context.streams().out.flush();
        finished(Command::success);
        return;
    }
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        m_context.error(tr("missing COMMAND; see hollowmere-cli --help"));
        finished(Command::usageError);
        return;
    }
    // For "hollowmere-cli add --help" the positional arguments are add and --help; taking off the
    // first leaves --help for the command, without a program name in front.
    const QString name = rest.takeFirst();
    Command *chosen = command(name);
    if (!chosen) {
        m_context.error(tr("unknown command %1; see hollowmere-cli --help").arg(quotedText(name)));
        finished(Command::usageError);
        return;
    }
    chosen->run(rest, m_context, std::move(finished));
}

QString Cli::helpText(const QCommandLineParser &parser) const
{
    QString text = parser.helpText();
    // Qt's first line is its own usage line. The index of the first newline is that line's length,
    // so "Usage: x" gives 8, and the newline itself stays.
    text.replace(0, text.indexOf(u'\n'), tr("Usage: hollowmere-cli [--help | --version] COMMAND [options]"));
    text += u'\n' + tr("Commands:") + u'\n';
    // Names are padded to 12, so summaries start in column 17: 2 spaces, add and 9 more, 2 spaces.
    for (const auto &command : m_commands)
        text += QStringLiteral("  %1  %2\n").arg(command->name(), -12).arg(command->summary());
    text +=
        u'\n' +
        tr("COMMAND --help shows a command's options. SHARE is a share's id or a name no other share has.\n"
           "Exit status: 0 on success, 1 when the outcome is not the one asked for or something\n"
           "cannot be read or written, 2 for a command line that is not understood.") +
        u'\n';
    text += u'\n' + ShareJson::description() + u'\n';
    return text;
}

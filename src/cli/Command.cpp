/*
 * Takes one subcommand from its raw arguments to its exit code. run builds a parser from the
 * shared options and those the subclass adds, ends early on a parse error, on --help or on a wrong
 * number of arguments, and otherwise hands over to the subclass's execute. Each early exit calls
 * finished itself; past them, execute owes that call. The hooks takesShare and takesFile drive the
 * argument check, the parser's help entries and the usage line alike.
 */
#include "Command.h"

#include "CommandContext.h"
#include "platform/Log.h"

namespace {

const QString shareArgument = QStringLiteral("SHARE");
const QString fileArgument = QStringLiteral("FILE");

} // namespace

Command::Command(QString name, QString summary)
    : m_name(std::move(name))
    , m_summary(std::move(summary))
{}

Command::~Command() = default;

void Command::addOptions(QCommandLineParser &) const
{}

void Command::run(const QStringList &arguments, CommandContext &context, Finished finished)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help."));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     tr("Show the engine's log on standard error."));
    QCommandLineParser parser;
    parser.setApplicationDescription(m_summary);
    parser.addOption(help);
    parser.addOption(verbose);
    addOptions(parser);
    if (takesShare())
        parser.addPositionalArgument(shareArgument, tr("The share's id, or a name no other share has."));
    if (takesFile() != FileArgument::none)
        parser.addPositionalArgument(fileArgument, tr("The file; see below."), positionalUsage());
    // The parser takes its first argument for the program's name.
    if (!parser.parse(QStringList{m_name} + arguments)) {
        // The two-argument arg fills all places in one pass, so a %1 inside the parser's error
        // text is left as it is.
        context.error(
            tr("%1: %2; see hollowmere-cli %1 --help").arg(m_name, withoutFullStop(parser.errorText())));
        finished(usageError);
        return;
    }
    // Asked before the arguments are counted, so that --help works without the SHARE or FILE the
    // command otherwise requires.
    if (parser.isSet(help)) {
        context.streams().out << helpText(parser);
        context.streams().out.flush();
        finished(success);
        return;
    }
    if (const QString problem = positionalError(parser.positionalArguments()); !problem.isEmpty()) {
        context.error(m_name + QStringLiteral(": ") + problem);
        finished(usageError);
        return;
    }
    setLogDestination(parser.isSet(verbose) ? LogDestination::standardError : LogDestination::none);
    // The parser is a local of run: a command that finishes later must copy what it needs from it
    // before execute returns.
    execute(parser, context, std::move(finished));
}

QString Command::withoutFullStop(const QString &sentence)
{
    return sentence.endsWith(u'.') ? sentence.chopped(1) : sentence;
}

QString Command::positionalError(const QStringList &given) const
{
    // An optional file gives wanted 0 and allowed 1, a required file or a share 1 and 1, and a
    // command with neither 0 and 0.
    const qsizetype wanted = takesShare() || takesFile() == FileArgument::required ? 1 : 0;
    const qsizetype allowed = takesShare() || takesFile() != FileArgument::none ? 1 : 0;
    if (given.size() < wanted)
        return tr("missing %1; see hollowmere-cli %2 --help")
            .arg(takesShare() ? shareArgument : fileArgument, m_name);
    // The surplus is not repeated: it may be a password typed where it does not belong.
    if (given.size() > allowed)
        return tr("too many arguments; see hollowmere-cli %1 --help").arg(m_name);
    return {};
}

QString Command::positionalUsage() const
{
    if (takesShare())
        return shareArgument;
    switch (takesFile()) {
    case FileArgument::none:
        break;
    case FileArgument::optional:
        return u'[' + fileArgument + u']';
    case FileArgument::required:
        return fileArgument;
    }
    return {};
}

QString Command::helpText(const QCommandLineParser &parser) const
{
    // Qt's usage line names the program by the path it was started with; ours names the command.
    QString text = parser.helpText();
    QString usage = tr("Usage: hollowmere-cli %1 [options]").arg(m_name);
    if (const QString positional = positionalUsage(); !positional.isEmpty())
        usage += u' ' + positional;
    // Only the first line is replaced, for example by "Usage: hollowmere-cli export [options]
    // [FILE]"; the option list below it stays Qt's.
    text.replace(0, text.indexOf(u'\n'), usage);
    if (const QString more = details(); !more.isEmpty())
        text += u'\n' + more + u'\n';
    return text;
}

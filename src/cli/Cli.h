#pragma once

#include "Command.h"
#include "CommandContext.h"

#include <memory>
#include <vector>

// The program's front: answers --help and --version, picks the command named first and hands it
// the rest of the command line.
class Cli
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
public:
    explicit Cli(CommandStreams streams);
    ~Cli();

    // arguments as QCoreApplication::arguments() gives them, the program first. finished is
    // called exactly once, on the main thread, possibly before run returns.
    void run(const QStringList &arguments, Command::Finished finished);

private:
    QString helpText(const QCommandLineParser &parser) const;
    Command *command(const QString &name) const;

    CommandContext m_context;
    std::vector<std::unique_ptr<Command>> m_commands;
};

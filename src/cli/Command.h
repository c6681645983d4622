#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <functional>

class CommandContext;

// One subcommand: its options, its help, and what it does. Parses its own arguments, so that
// `hollowmere-cli COMMAND --help` and the errors name the command.
class Command
{
    Q_DECLARE_TR_FUNCTIONS(Command)
public:
    using Finished = std::function<void(int exitCode)>;
    static constexpr int success = 0;
    static constexpr int failure = 1;
    static constexpr int usageError = 2;

    Command(QString name, QString summary);
    virtual ~Command();
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    QString name() const { return m_name; }
    QString summary() const { return m_summary; }

    // arguments are those after the command's name. finished is called exactly once, on the
    // main thread, possibly before run returns.
    void run(const QStringList &arguments, CommandContext &context, Finished finished);

    // Qt's parser ends its errors with a full stop, which reads badly before "; see ...".
    static QString withoutFullStop(const QString &sentence);

protected:
    enum class FileArgument { none, optional, required };

    // Whether the command names one share (SHARE), its only positional argument.
    virtual bool takesShare() const { return false; }
    // Whether it takes a file's path (FILE) instead.
    virtual FileArgument takesFile() const { return FileArgument::none; }
    virtual void addOptions(QCommandLineParser &parser) const;
    // More text for --help, after the options.
    virtual QString details() const { return {}; }
    virtual void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) = 0;

private:
    QString helpText(const QCommandLineParser &parser) const;
    QString positionalError(const QStringList &given) const;
    // SHARE, FILE, [FILE] or nothing.
    QString positionalUsage() const;

    QString m_name;
    QString m_summary;
};

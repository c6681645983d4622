/*
 * Answers questions about running processes from a /proc-style directory: their command lines,
 * arguments, parent, session, start time and environment. Only commandLines can fall back on a
 * listing program; the other queries find nothing when the profile names no process table. Nothing
 * is cached, so a process may end between two reads, and a failed read counts as no answer for
 * that process and not as an error of the whole query.
 */
#include "ProcessList.h"

#include "ListingProgram.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

bool isProcessId(const QString &name)
{
    // The table also holds entries such as self and sys, which are not processes by number.
    return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isDigit(); });
}

std::optional<QByteArray> readEntry(const QString &processDir, const QString &name)
{
    // A process that ended since the directory was listed has nothing to read.
    QFile file(processDir + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Calls visit with each process's directory and command line.
bool forEachProcess(const QString &path, const std::function<void(const QString &, const QString &)> &visit)
{
    // False means that there is no table to read, which commandLines passes on as nullopt. A table
    // in which no process qualifies still gives true.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    QDirIterator entries(path, QDir::Dirs | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (!isProcessId(entries.fileName()))
            continue;
        const auto cmdline = readEntry(entries.filePath(), QStringLiteral("cmdline"));
        // Processes with an empty command line, as kernel threads have, never reach visit.
        if (const auto line = cmdline ? ProcessList::commandLine(*cmdline) : std::nullopt)
            visit(entries.filePath(), *line);
    }
    return true;
}

bool sameEnvironment(const QByteArray &environment, const QStringList &variables)
{
    const QList<QByteArray> entries = environment.split('\0');
    // Each variable must have the same value in both environments or be unset in both. Set but
    // empty is not the same as unset.
    return std::all_of(variables.cbegin(), variables.cend(), [&](const QString &variable) {
        const QByteArray name = variable.toUtf8();
        // With the equals sign in the prefix, HOME does not match an entry such as HOMEPAGE=x.
        const QByteArray prefix = name + '=';
        const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                        [&](const QByteArray &entry) { return entry.startsWith(prefix); });
        const bool setHere = qEnvironmentVariableIsSet(name.constData());
        if (found == entries.cend())
            return !setHere;
        return setHere && qgetenv(name.constData()) == found->mid(prefix.size());
    });
}

std::optional<QStringList> fromProcessTable(const QString &path)
{
    QStringList lines;
    if (!forEachProcess(path, [&](const QString &, const QString &line) { lines << line; }))
        return std::nullopt;
    return lines;
}

} // namespace

std::optional<QStringList> ProcessList::commandLines(const SystemProfile &profile)
{
    // The process table is preferred; once a path is configured, a failure to read it does not
    // lead to the ps program.
    if (!profile.processTablePath.isEmpty())
        return fromProcessTable(profile.processTablePath);
    const auto listing = ListingProgram::run(profile.psProgram, profile.psArguments);
    if (!listing)
        return std::nullopt;
    return ListingProgram::lines(*listing);
}

std::optional<QString> ProcessList::commandLine(const QByteArray &cmdline)
{
    QByteArray joined = cmdline;
    // Arguments end in NUL bytes; the last one's terminator is no separator.
    while (joined.endsWith('\0'))
        joined.chop(1);
    if (joined.isEmpty())
        return std::nullopt;
    // Argument boundaries are lost here: the arguments "a" and "b c" give the line "a b c".
    // Callers that need the boundaries use arguments().
    joined.replace('\0', ' ');
    // One process with an odd argument is skipped, never the whole list.
    return ListingProgram::decodeUtf8(joined);
}

std::optional<QStringList> ProcessList::arguments(const SystemProfile &profile, qint64 pid)
{
    if (profile.processTablePath.isEmpty())
        return std::nullopt;
    QByteArray cmdline =
        readEntry(profile.processTablePath + u'/' + QString::number(pid), QStringLiteral("cmdline"))
            .value_or(QByteArray());
    // Without this, the split below would end in an empty item: "a\0b\0" would give a, b and an
    // empty string. Empty arguments at the end of the command line go with it.
    while (cmdline.endsWith('\0'))
        cmdline.chop(1);
    // A list that is returned therefore has at least one item, which ownProcesses relies on when
    // it calls first().
    if (cmdline.isEmpty())
        return std::nullopt;
    QStringList arguments;
    // Invalid UTF-8 is replaced here, whereas commandLine() gives up on the whole process.
    for (const QByteArray &argument : cmdline.split('\0'))
        arguments << QString::fromUtf8(argument);
    return arguments;
}

namespace {

// The fields of /proc/<pid>/stat after the program's name, which in its parentheses may hold
// anything; the fields after it do not.
QList<QByteArray> statFields(const SystemProfile &profile, qint64 pid)
{
    if (profile.processTablePath.isEmpty())
        return {};
    const QByteArray stat =
        readEntry(profile.processTablePath + u'/' + QString::number(pid), QStringLiteral("stat"))
            .value_or(QByteArray());
    // The last parenthesis ends the name even if the name contains some itself: "7 (a) b) S 1 7 7"
    // leaves S, 1, 7, 7. Trimming the space after the name puts the state at index 0.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : stat.mid(nameEnd + 1).simplified().split(' ');
}

// A number among those fields: the parent 1, the session 3.
std::optional<qint64> statNumber(const SystemProfile &profile, qint64 pid, int field)
{
    const QList<QByteArray> fields = statFields(profile, pid);
    bool ok = false;
    // When the field is missing, ok stays false, so the 0 is never returned as a number.
    const qint64 number = fields.size() <= field ? 0 : fields.at(field).toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<quint64> ProcessList::startTime(const SystemProfile &profile, qint64 pid)
{
    // The start time is the 22nd field, the 20th after the name.
    const QList<QByteArray> fields = statFields(profile, pid);
    bool ok = false;
    const quint64 started = fields.size() < 20 ? 0 : fields.at(19).toULongLong(&ok);
    return ok ? std::optional(started) : std::nullopt;
}

std::optional<qint64> ProcessList::parent(const SystemProfile &profile, qint64 pid)
{
    return statNumber(profile, pid, 1);
}

std::optional<qint64> ProcessList::session(const SystemProfile &profile, qint64 pid)
{
    // The session is the sixth field of the whole line; without the pid and the name, and counted
    // from 0, it is at index 3.
    return statNumber(profile, pid, 3);
}

QList<qint64> ProcessList::ownProcesses(const SystemProfile &profile, const QString &program,
                                        const QString &text)
{
    QList<qint64> found;
    forEachProcess(profile.processTablePath, [&](const QString &dir, const QString &line) {
        // A first pass on the joined line, which spares most processes the second read. It may
        // match across two arguments or in the program's name, so the arguments are checked one by
        // one below.
        if (!line.contains(text) || QFileInfo(dir).ownerId() != ::getuid())
            return;
        const qint64 pid = QFileInfo(dir).fileName().toLongLong();
        // The class name is needed: in its own initialiser, plain "arguments" would mean the local
        // variable.
        const auto arguments = ProcessList::arguments(profile, pid);
        // The program must equal the first argument exactly, while the text may be any part of a
        // later one.
        if (arguments && arguments->first() == program &&
            std::any_of(arguments->cbegin() + 1, arguments->cend(),
                        [&](const QString &argument) { return argument.contains(text); }))
            found << pid;
    });
    return found;
}

bool ProcessList::runsLikeThisProgram(const SystemProfile &profile, const QStringList &texts,
                                      const QStringList &variables)
{
    bool found = false;
    forEachProcess(profile.processTablePath, [&](const QString &dir, const QString &line) {
        // The walk cannot be stopped early, so once a match is found the remaining visits return
        // at once and leave the result alone.
        if (found || !std::all_of(texts.cbegin(), texts.cend(),
                                  [&](const QString &text) { return line.contains(text); }))
            return;
        if (QFileInfo(dir).ownerId() != ::getuid())
            return;
        const auto environment = readEntry(dir, QStringLiteral("environ"));
        // An environment that cannot be read counts as no match.
        found = environment && sameEnvironment(*environment, variables);
    });
    return found;
}

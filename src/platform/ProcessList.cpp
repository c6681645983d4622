#include "ProcessList.h"

#include "ListingProgram.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isProcessId(const QString &name)
{
    return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isDigit(); });
}

std::optional<QStringList> fromProcessTable(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    QStringList lines;
    QDirIterator entries(path, QDir::Dirs | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (!isProcessId(entries.fileName()))
            continue;
        // A process that ended since the directory was listed has nothing to read.
        QFile file(entries.filePath() + QStringLiteral("/cmdline"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const auto line = ProcessList::commandLine(file.readAll()))
            lines << *line;
    }
    return lines;
}

} // namespace

std::optional<QStringList> ProcessList::commandLines(const SystemProfile &profile)
{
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
    joined.replace('\0', ' ');
    // One process with an odd argument is skipped, never the whole list.
    return ListingProgram::decodeUtf8(joined);
}

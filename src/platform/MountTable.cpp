#include "MountTable.h"

#include "ListingProgram.h"
#include "Log.h"

#include <QFile>
#include <QMutex>
#include <QSet>

namespace {

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The byte written as a backslash and three octal digits at i, or -1 when there is none.
int octalEscapeAt(const QByteArray &field, qsizetype i)
{
    if (field[i] != '\\' || i + 3 >= field.size())
        return -1;
    int value = 0;
    for (qsizetype k = i + 1; k <= i + 3; ++k) {
        if (!isOctalDigit(field[k]))
            return -1;
        value = value * 8 + (field[k] - '0');
    }
    return value <= 0xff ? value : -1;
}

// A line that cannot be decoded is a foreign mount: it is skipped, and said once per run.
void skipLine(const QByteArray &line)
{
    static QMutex mutex;
    static QSet<QByteArray> said;
    const QMutexLocker lock(&mutex);
    if (said.contains(line))
        return;
    said.insert(line);
    logLine(LogCategory::platform(), QStringLiteral("Skipping a mount-table line that is not valid UTF-8: ") +
                                         QString::fromLatin1(line.toPercentEncoding(" /:,=\\")));
}

// The kernel writes space, tab, newline and backslash in a field as octal escapes.
std::optional<QString> unescapeField(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const int escaped = octalEscapeAt(field, i);
        if (escaped < 0) {
            bytes.append(field[i]);
        } else {
            bytes.append(char(escaped));
            i += 3;
        }
    }
    return ListingProgram::decodeUtf8(bytes);
}

struct MountInfoLine {
    MountEntry entry;
    QByteArray device;
};

std::optional<MountInfoLine> parseMountInfoLine(const QByteArray &line)
{
    // mount ID, parent ID, major:minor, root, mount point, options, optional fields..., "-",
    // fs type, source, super options
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), 6);
    if (separator < 0 || separator + 3 >= fields.size())
        return std::nullopt;
    const auto source = unescapeField(fields[separator + 2]);
    const auto mountPoint = unescapeField(fields[4]);
    if (!source || !mountPoint) {
        skipLine(line);
        return std::nullopt;
    }
    return MountInfoLine{.entry = {.source = *source, .mountPoint = *mountPoint}, .device = fields[2]};
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

QList<MountEntry> MountTable::parseMountCommandText(const QByteArray &text)
{
    static const QString on = QStringLiteral(" on ");
    QList<MountEntry> entries;
    for (const QByteArray &bytes : text.split('\n')) {
        const auto decoded = ListingProgram::decodeUtf8(bytes);
        if (!decoded) {
            skipLine(bytes);
            continue;
        }
        const QString &line = *decoded;
        const qsizetype at = line.indexOf(on);
        if (at < 0)
            continue;
        const QString rest = line.mid(at + on.size());
        // left(-1) is the whole rest: a mount point at the end of the line
        entries.append({.source = line.left(at), .mountPoint = rest.left(rest.indexOf(u' '))});
    }
    return entries;
}

QList<MountEntry> MountTable::parseMountInfo(const QByteArray &mountinfo)
{
    QList<MountEntry> entries;
    for (const QByteArray &line : mountinfo.split('\n')) {
        if (const auto parsed = parseMountInfoLine(line))
            entries.append(parsed->entry);
    }
    return entries;
}

QString MountTable::deviceOf(const QByteArray &mountinfo, const QString &mountPoint)
{
    QString device;
    for (const QByteArray &line : mountinfo.split('\n')) {
        if (const auto parsed = parseMountInfoLine(line); parsed && parsed->entry.mountPoint == mountPoint)
            device = QString::fromLatin1(parsed->device);
    }
    return device;
}

std::optional<QList<MountEntry>> MountTable::read(const SystemProfile &profile)
{
    if (profile.mountTableFormat == MountTableFormat::procMountinfo) {
        const auto bytes = readFile(profile.mountInfoPath);
        if (!bytes)
            return std::nullopt;
        return parseMountInfo(*bytes);
    }
    const auto bytes = ListingProgram::output(profile.mountProgram, {});
    if (!bytes)
        return std::nullopt;
    return parseMountCommandText(*bytes);
}

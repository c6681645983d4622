#include "SshConfigWalk.h"

#include "platform/Log.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <glob.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

const QString logPrefix = QStringLiteral("[SshConfigWalk] ");

// Blanks or one "=" after the keyword, double quotes around an argument with blanks.
QStringList words(const QString &line)
{
    QStringList found;
    QString word;
    bool quoted = false;
    // Kept apart from word, so that "" counts as an argument although it is empty.
    bool inWord = false;
    // An "=" separates only while the keyword is still being read: "Port=22" gives "Port" and
    // "22", but "SetEnv A=b" keeps "A=b" whole.
    for (const QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c.isSpace() || (c == u'=' && found.isEmpty()))) {
            if (inWord)
                found << word;
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        found << word;
    return found;
}

// "~" and "~/" are the passwd home; anything else relative is under the include folder.
QString includePath(const QString &argument, const QString &includeFolder)
{
    if (argument == QLatin1String("~") || argument.startsWith(QLatin1String("~/"))) {
        const passwd *entry = ::getpwuid(::getuid());
        // mid(1) drops the "~" and keeps the slash. Without a passwd entry the path is empty and
        // matches no file.
        return entry ? QFile::decodeName(entry->pw_dir) + argument.mid(1) : QString();
    }
    return argument.startsWith(u'/') ? argument : includeFolder + u'/' + argument;
}

QStringList globbed(const QString &pattern)
{
    QStringList paths;
    // Zeroed because globfree() runs even after a glob() that failed.
    glob_t found = {};
    if (::glob(QFile::encodeName(pattern).constData(), 0, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i)
            paths << QFile::decodeName(found.gl_pathv[i]);
    }
    ::globfree(&found);
    return paths;
}

bool isInclude(const QStringList &line)
{
    return line.first().compare(QLatin1String("include"), Qt::CaseInsensitive) == 0;
}

// Each file is read once. ssh reads a file again wherever it is included, so what it would meet
// below a file met again is known from its first reading: how deep its includes went.
class Walker
{
public:
    Walker(const QString &includeFolder, const SshConfigWalk::Visit &visit)
        : m_includeFolder(includeFolder)
        , m_visit(visit)
    {}

    // How many levels of includes lie below path; nullopt once ssh would refuse the configuration.
    std::optional<int> walkFile(const QString &path, int depth)
    {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        const QString key = canonical.isEmpty() ? path : canonical;
        const auto known = m_below.constFind(key);
        const int below = known != m_below.cend() ? *known : 0;
        if (m_open.contains(key) || depth + below > SshConfigWalk::includeDepthLimit) {
            logLine(LogCategory::model(),
                    logPrefix + QStringLiteral("ssh refuses the configuration: Include nested more than %1 "
                                               "levels deep at %2")
                                    .arg(SshConfigWalk::includeDepthLimit)
                                    .arg(path));
            return std::nullopt;
        }
        if (known != m_below.cend())
            return below;
        m_open.insert(key);
        const std::optional<int> found = readFile(path, depth);
        m_open.remove(key);
        if (found)
            m_below.insert(key, *found);
        return found;
    }

private:
    std::optional<int> readFile(const QString &path, int depth)
    {
        QString error;
        const std::optional<QByteArray> bytes = RegularFile::read(path, &error);
        if (!bytes) {
            logLine(LogCategory::model(), logPrefix + QStringLiteral("Left out: ") + error);
            return 0;
        }
        int below = 0;
        for (const QByteArray &text : bytes->split('\n')) {
            const QStringList line = words(QString::fromUtf8(text).trimmed());
            if (line.isEmpty() || line.first().startsWith(u'#'))
                continue;
            m_visit(path, line);
            if (!isInclude(line))
                continue;
            for (const QString &argument : line.mid(1)) {
                for (const QString &included : globbed(includePath(argument, m_includeFolder))) {
                    const std::optional<int> deeper = walkFile(included, depth + 1);
                    if (!deeper)
                        return std::nullopt;
                    below = std::max(below, *deeper + 1);
                }
            }
        }
        return below;
    }

    QString m_includeFolder;
    const SshConfigWalk::Visit &m_visit;
    QHash<QString, int> m_below; // the files read
    QSet<QString> m_open;        // the files being read, each included by the one before
};

} // namespace

bool SshConfigWalk::walk(const QString &configPath, const QString &includeFolder, const Visit &visit)
{
    return Walker(includeFolder, visit).walkFile(configPath, 0).has_value();
}

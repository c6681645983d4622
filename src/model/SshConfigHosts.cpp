#include "SshConfigHosts.h"

#include "SshConfigFile.h"
#include "platform/Log.h"

#include <QFile>
#include <QSet>

#include <glob.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// ssh's own limit on nested Include lines.
constexpr int includeDepthLimit = 16;

// A line's keyword and its arguments, split as ssh splits them: blanks or one "=" after the
// keyword, double quotes around an argument with blanks.
QStringList words(const QString &line)
{
    QStringList found;
    QString word;
    bool quoted = false;
    bool inWord = false;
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

bool isPattern(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?') || name.startsWith(u'!');
}

// "~" and "~/" are the passwd home; anything else relative is under the ssh folder.
QString includePath(const QString &argument, const QString &sshFolder)
{
    if (argument == QLatin1String("~") || argument.startsWith(QLatin1String("~/"))) {
        const passwd *entry = ::getpwuid(::getuid());
        return entry ? QFile::decodeName(entry->pw_dir) + argument.mid(1) : QString();
    }
    return argument.startsWith(u'/') ? argument : sshFolder + u'/' + argument;
}

QStringList globbed(const QString &pattern)
{
    QStringList paths;
    glob_t found = {};
    if (::glob(QFile::encodeName(pattern).constData(), 0, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i)
            paths << QFile::decodeName(found.gl_pathv[i]);
    }
    ::globfree(&found);
    return paths;
}

void readFile(const QString &path, const QString &sshFolder, int depth, QStringList &hosts,
              QSet<QString> &seen)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QStringList line = words(QString::fromUtf8(file.readLine()).trimmed());
        if (line.isEmpty() || line.first().startsWith(u'#'))
            continue;
        const QString keyword = line.first().toLower();
        if (keyword == QLatin1String("host")) {
            for (const QString &name : line.mid(1)) {
                if (!isPattern(name) && !seen.contains(name)) {
                    seen.insert(name);
                    hosts << name;
                }
            }
        } else if (keyword == QLatin1String("include")) {
            if (depth >= includeDepthLimit) {
                logLine(LogCategory::model(),
                        QStringLiteral("[SshConfigHosts] Include nested too deeply in ") + path);
                continue;
            }
            for (const QString &argument : line.mid(1)) {
                const QString pattern = includePath(argument, sshFolder);
                for (const QString &included : globbed(pattern))
                    readFile(included, sshFolder, depth + 1, hosts, seen);
            }
        }
    }
}

} // namespace

QStringList SshConfigHosts::read()
{
    return read(SshConfigFile::path(), SshConfigFile::sshFolder());
}

QStringList SshConfigHosts::read(const QString &configPath, const QString &sshFolder)
{
    QStringList hosts;
    QSet<QString> seen;
    readFile(configPath, sshFolder, 0, hosts, seen);
    return hosts;
}

/*
 * Splits each line into words, hands them to the visitor and goes down into included files right
 * where their Include line stands. The depth passed along the recursion is what ends a file that
 * includes itself. A file that cannot be opened or a pattern without a match adds no lines and
 * stops nothing.
 */
#include "SshConfigWalk.h"

#include "platform/Log.h"

#include <QFile>

#include <glob.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// ssh's own limit on nested Include lines.
constexpr int includeDepthLimit = 16;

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

void walkFile(const QString &path, const QString &includeFolder, int depth, const SshConfigWalk::Visit &visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QStringList line = words(QString::fromUtf8(file.readLine()).trimmed());
        if (line.isEmpty() || line.first().startsWith(u'#'))
            continue;
        visit(path, line);
        if (line.first().compare(QLatin1String("include"), Qt::CaseInsensitive) != 0)
            continue;
        // The first file has depth 0, so files at depth 16 are still read, but their own Include
        // lines are passed to the visitor and not followed.
        if (depth >= includeDepthLimit) {
            logLine(LogCategory::model(),
                    QStringLiteral("[SshConfigWalk] Include nested too deeply in ") + path);
            continue;
        }
        for (const QString &argument : line.mid(1)) {
            // includeFolder goes down unchanged: a relative path in a nested file is not taken
            // against that file's folder.
            for (const QString &included : globbed(includePath(argument, includeFolder)))
                walkFile(included, includeFolder, depth + 1, visit);
        }
    }
}

} // namespace

void SshConfigWalk::walk(const QString &configPath, const QString &includeFolder, const Visit &visit)
{
    walkFile(configPath, includeFolder, 0, visit);
}

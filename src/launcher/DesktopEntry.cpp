/*
 * Finds a desktop entry by its file name and turns its Exec line into a program and arguments. The
 * path from find goes to execValue, which resolves the string escapes, and the result goes to
 * execArguments, which splits it into words. The two passes must stay apart and in this order,
 * because each one uses up a level of backslashes.
 */
#include "DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QStringList DesktopEntry::applicationDirectories()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<QString> DesktopEntry::find(const QString &fileName)
{
    // The first hit wins, and the user's own directory is listed before the system ones, so a
    // personal entry hides a system entry of the same name.
    for (const QString &directory : applicationDirectories()) {
        const QString path = QDir(directory).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

std::optional<QString> DesktopEntry::execValue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool inMainGroup = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Another group's header clears the flag, so the Exec of a "[Desktop Action ...]"
            // group is not taken for the main one.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The position must be above 0, which drops lines without "=" or with an empty key. The
        // key is compared whole, so "TryExec" does not match, and the first Exec found is
        // returned.
        if (inMainGroup && equals > 0 && line.left(equals).trimmed() == QLatin1String("Exec"))
            return unescapeValue(line.mid(equals + 1).trimmed());
    }
    return std::nullopt;
}

QString DesktopEntry::unescapeValue(const QString &value)
{
    // The general string escapes come first; the Exec quoting rules then apply to the result.
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            result += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            result += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        else
            result += QLatin1Char('\\') + next;
    }
    return result;
}

QStringList DesktopEntry::execArguments(const QString &exec)
{
    QStringList arguments;
    QString current;
    // Kept apart from current so that an empty quoted argument counts: app "" x gives three
    // arguments, the second one empty.
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes blanks and percent signs are plain text, and a backslash takes the next
        // character literally. A quote left open runs to the end of the text.
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < exec.size())
                current += exec[++i];
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            quoted = inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                arguments << current;
            current.clear();
            inWord = false;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            // The letter is consumed along with the percent sign. In "app %U" no word begins, so
            // only "app" results, while "50%%" gives "50%".
            const QChar code = exec[++i];
            if (code == QLatin1Char('%'))
                current += code;
            inWord = inWord || code == QLatin1Char('%');
        } else {
            current += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it.
    if (inWord)
        arguments << current;
    return arguments;
}

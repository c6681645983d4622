#include "SettingsFile.h"

#include "PrivateFiles.h"
#include "RegularFile.h"
#include "ReplacedFile.h"

#include <QFile>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView byteOrderMark("\xef\xbb\xbf");
constexpr QByteArrayView byteArrayPrefix("@ByteArray(");

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalDigit(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// A byte order mark left in would become part of the first line, and a section header there would
// no longer start with '['.
qsizetype contentStart(QByteArrayView data)
{
    return data.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
}

struct LogicalLine {
    qsizetype start = 0;
    qsizetype length = 0;
    // Counted from the start of the data, not of the line: the first '=' outside quotes, or -1
    // when there is none.
    qsizetype equals = -1;
};

// The next logical line from pos on, split the way QSettings splits them: a line ends at a line
// break outside double quotes, a backslash carries the next character (a line break too), and
// ';' at a line's start makes it a comment, elsewhere ends the line.
bool nextLine(QByteArrayView data, qsizetype &pos, LogicalLine &line)
{
    while (pos < data.size() && isSpace(data[pos]))
        ++pos;
    line = {pos, 0, -1};
    bool quoted = false;
    while (pos < data.size()) {
        const char c = data[pos];
        if ((c == '\n' || c == '\r') && !quoted)
            break;
        // In "a=1;note" one call stops at the ';' and gives a=1; the next call starts on the ';'
        // and skips the note as a comment.
        if (c == ';' && !quoted) {
            if (pos != line.start)
                break;
            while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r')
                ++pos;
            while (pos < data.size() && isSpace(data[pos]))
                ++pos;
            // The line starts anew behind the comment, so several comments in a row are passed in
            // one call.
            line.start = pos;
            continue;
        }
        ++pos;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '=' && !quoted && line.equals < 0) {
            line.equals = pos - 1;
        } else if (c == '\\' && pos < data.size()) {
            const char next = data[pos++];
            // A two-character line break after a backslash is carried whole; otherwise its second
            // half would end the line.
            if (pos < data.size() &&
                ((next == '\n' && data[pos] == '\r') || (next == '\r' && data[pos] == '\n')))
                ++pos;
        }
    }
    line.length = pos - line.start;
    // Blank lines and comments are skipped above, so an empty line here means the end of the data.
    return line.length > 0;
}

bool isSectionHeader(QByteArrayView line)
{
    return line.startsWith('[');
}

// "[General]" in any letter case holds the keys outside any group.
bool isRootSection(QByteArrayView header)
{
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.sliced(1, (close < 0 ? header.size() : close) - 1).trimmed();
    return name.size() == 7 && qstrnicmp(name.data(), "general", 7) == 0;
}

// One backslash escape of a value, from just after the backslash; returns where reading goes on.
qsizetype unescape(QByteArrayView value, qsizetype i, QString &text)
{
    static constexpr char named[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                        {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                        {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    if (i >= value.size())
        return i;
    const char c = value[i++];
    for (const auto &[code, character] : named) {
        if (c == code) {
            text += QLatin1Char(character);
            return i;
        }
    }
    const bool hex = c == 'x';
    // Without a hex digit after it, \x adds nothing to the text.
    if (hex && (i >= value.size() || hexDigit(value[i]) < 0))
        return i;
    if (hex || octalDigit(c) >= 0) {
        const int base = hex ? 16 : 8;
        char16_t code = hex ? 0 : char16_t(octalDigit(c));
        // Takes as many digits as follow: \101 gives 65, and \x12345 keeps only its low 16 bits,
        // 0x2345. So byteArrayLine must not let a plain hex digit follow a numeric escape.
        for (int digit; i < value.size() && (digit = hex ? hexDigit(value[i]) : octalDigit(value[i])) >= 0;
             ++i)
            code = char16_t(code * base + digit);
        text += QChar(code);
        return i;
    }
    // An escaped line break joins the next line; any other escaped character is dropped.
    if ((c == '\n' || c == '\r') && i < value.size() && (value[i] == '\n' || value[i] == '\r') &&
        value[i] != c)
        ++i;
    return i;
}

QString failure(const QString &sentence, const QString &path, int cause)
{
    // Both values go in with one call, so a "%2" inside the path is not taken for a place to fill.
    return sentence.arg(path, qt_error_string(cause));
}

// Fills and closes the descriptor of the new file; 0 or the errno of the first step that failed.
int fill(int descriptor, const QByteArray &contents, const QByteArray &target)
{
    struct stat old = {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // The owner's alone, also when the file it replaces was readable by others.
    int cause = ::fchmod(descriptor, PrivateFiles::fileMode) == 0 ? 0 : errno;
    for (qsizetype done = 0; cause == 0 && done < contents.size();) {
        const ssize_t written =
            ::write(descriptor, contents.constData() + done, size_t(contents.size() - done));
        if (written < 0 && errno != EINTR)
            cause = errno;
        else if (written > 0)
            done += written;
    }
    struct stat now = {};
    if (cause == 0 && replacing && ::fstat(descriptor, &now) == 0) {
        // QSettings takes a file of the same size and time (in milliseconds) for the one it read
        // last, and the file clock ticks coarsely: a rewrite must never look older.
        const auto millis = [](const timespec &time) {
            return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
        };
        // With the old file at 12.345 s and the new one in the same millisecond, later is 12346,
        // which is set as 12 s and 346000000 ns. It comes after the writes, which would move the
        // time again.
        if (millis(now.st_mtim) <= millis(old.st_mtim)) {
            const qint64 later = millis(old.st_mtim) + 1;
            const timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
            if (::futimens(descriptor, times) != 0)
                cause = errno;
        }
    }
    // The sync follows the time change, so that it covers the new time as well as the bytes.
    if (cause == 0 && ::fsync(descriptor) != 0)
        cause = errno;
    // Closed after a failure too, so the caller has only the temporary name left to remove. An
    // earlier cause is kept over one from here.
    if (::close(descriptor) != 0 && cause == 0)
        cause = errno;
    return cause;
}

} // namespace

std::optional<QByteArray> SettingsFile::read(const QString &path, QString *error)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT)
        return QByteArray();
    int cause = descriptor < 0 ? errno : 0;
    QByteArray bytes;
    if (cause == 0)
        bytes = RegularFile::readFrom(descriptor, std::numeric_limits<qint64>::max() - 1, &cause);
    if (descriptor >= 0)
        ::close(descriptor);
    if (cause == 0)
        return bytes;
    if (error)
        *error = failure(tr("the settings file %1 cannot be read: %2"), path, cause);
    return std::nullopt;
}

bool SettingsFile::write(const QString &path, const QByteArray &contents, QString *error)
{
    const QString written = ReplacedFile::linkTarget(path);
    const QByteArray target = QFile::encodeName(written);
    // Beside the file, so that the rename stays on one file system and replaces it at once.
    QByteArray temporary = target + ".XXXXXX";
    // mkostemp puts the name it chose into temporary itself, which the rename and the unlink below
    // then use.
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    int cause = descriptor < 0 ? errno : fill(descriptor, contents, target);
    if (cause == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        cause = errno;
    if (cause == 0) {
        // The rename itself reaches the disk with the folder.
        const QByteArray folder = QFile::encodeName(written.left(written.lastIndexOf(u'/') + 1));
        // The folder keeps its trailing slash, so a file directly under the root gives "/"; a path
        // without any slash gives an empty folder and so ".".
        if (const int handle = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_CLOEXEC);
            handle >= 0) {
            ::fsync(handle);
            ::close(handle);
        }
        return true;
    }
    // A negative descriptor means that no temporary file was made. Otherwise the fill or the
    // rename failed, and the target still has its old contents.
    if (descriptor >= 0)
        ::unlink(temporary.constData());
    if (error)
        *error = failure(tr("the settings file %1 could not be written: %2"), written, cause);
    return false;
}

// The key is compared with the bytes in the file, without undoing escapes, so it must be given as
// the file spells it.
SettingsFile::Line SettingsFile::find(const QByteArray &contents, QByteArrayView key)
{
    const QByteArrayView data(contents);
    qsizetype pos = contentStart(data);
    // Keys before the first section header belong to the root section as well.
    bool root = true;
    Line found;
    LogicalLine line;
    while (nextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.length);
        // The search runs on to the end, since the root section may come again and a later line
        // replaces an earlier find.
        if (isSectionHeader(text))
            root = isRootSection(text);
        else if (root && line.equals >= 0 &&
                 data.sliced(line.start, line.equals - line.start).trimmed() == key)
            found = {true, line.start, line.length};
    }
    return found;
}

std::optional<QByteArray> SettingsFile::byteArrayValue(QByteArrayView line)
{
    qsizetype i = line.indexOf('=');
    if (i < 0)
        return std::nullopt;
    const QByteArrayView value = line.sliced(i + 1);
    i = 0;
    QString text;
    bool quoted = false;
    bool wasQuoted = false;
    qsizetype kept = 0; // escaped characters are never trimmed
    const auto skipBlanks = [&] {
        while (i < value.size() && isBlank(value[i]))
            ++i;
        kept = text.size();
    };
    skipBlanks();
    while (i < value.size()) {
        const char c = value[i];
        if (c == '\\') {
            i = unescape(value, i + 1, text);
            kept = text.size();
        } else if (c == '"') {
            ++i;
            wasQuoted = true;
            quoted = !quoted;
            if (!quoted)
                skipBlanks();
        } else if (c == ',' && !quoted) {
            return std::nullopt; // a list of texts
        } else {
            qsizetype end = i + 1;
            while (end < value.size() && value[end] != '\\' && value[end] != '"' && value[end] != ',')
                ++end;
            // Bytes as they stand, which QSettings would decode as UTF-8 and then cut to Latin-1:
            // ours never writes them unescaped, and whoever did meant those bytes.
            text += QLatin1StringView(value.sliced(i, end - i));
            i = end;
        }
    }
    if (!wasQuoted) {
        while (text.size() > kept && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    }
    if (!text.startsWith(QLatin1StringView(byteArrayPrefix)) || !text.endsWith(u')') ||
        text.size() <= byteArrayPrefix.size())
        return std::nullopt;
    return QStringView(text).sliced(byteArrayPrefix.size()).chopped(1).toLatin1();
}

QByteArray SettingsFile::byteArrayLine(QByteArrayView key, const QByteArray &value)
{
    QByteArray line = key.toByteArray() + '=';
    const qsizetype start = line.size();
    bool needsQuotes = false;
    // After a numeric escape a hex digit would join it, so it is escaped too.
    bool afterNumericEscape = false;
    for (const char c : byteArrayPrefix.toByteArray() + value + ')') {
        // char may be signed; as uchar, the byte 0xff is written as \xff and not as a negative
        // number.
        const uchar u = uchar(c);
        // Unquoted, a ';' would end the line and a ',' would make the value a list. Blanks need no
        // quotes, as the prefix and the ')' keep them away from the ends.
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        if (afterNumericEscape && hexDigit(c) >= 0) {
            line += "\\x" + QByteArray::number(u, 16);
            // The flag stays set, because this was a numeric escape too: the bytes 0x01, '2', '3'
            // become \x1\x32\x33.
            continue;
        }
        afterNumericEscape = false;
        static constexpr char named[][2] = {{'\a', 'a'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'},
                                            {'\t', 't'}, {'\v', 'v'}, {'"', '"'},  {'\\', '\\'}};
        const auto code =
            std::find_if(std::begin(named), std::end(named), [c](const auto &pair) { return pair[0] == c; });
        if (c == '\0') {
            line += "\\0";
            afterNumericEscape = true;
        } else if (code != std::end(named)) {
            line += '\\';
            line += (*code)[1];
        } else if (u <= 0x1f || u >= 0x7f) {
            line += "\\x" + QByteArray::number(u, 16);
            afterNumericEscape = true;
        } else {
            line += c;
        }
    }
    if (needsQuotes) {
        line.insert(start, '"');
        line += '"';
    }
    return line;
}

// found must come from find on these same contents, since its offsets are used unchecked.
QByteArray SettingsFile::withLine(const QByteArray &contents, const Line &found, const QByteArray &line)
{
    if (found.found)
        return contents.left(found.start) + line + contents.mid(found.start + found.length);
    // A new key goes first in its section, where QSettings puts one.
    const QByteArrayView data(contents);
    qsizetype pos = contentStart(data);
    LogicalLine header;
    while (nextLine(data, pos, header)) {
        const QByteArrayView text = data.sliced(header.start, header.length);
        if (!isSectionHeader(text) || !isRootSection(text))
            continue;
        qsizetype at = header.start + header.length;
        // The header is the last thing in the file and has no line end, so it gets one first.
        if (at == contents.size())
            return contents + '\n' + line + '\n';
        // With "[General]\r\na=1" the header ends at 9 and at becomes 11, so the new line lands
        // just before a=1.
        at += contents.mid(at, 2) == "\r\n" ? 2 : 1;
        return contents.left(at) + line + '\n' + contents.mid(at);
    }
    // Without a root header one is put at the top, behind any byte order mark. Keys that stood
    // before the first header now follow [General] and so stay in the root section.
    const qsizetype start = contentStart(data);
    const QByteArray rest = contents.mid(start);
    return contents.left(start) + "[General]\n" + line + '\n' + (rest.isEmpty() ? "" : "\n") + rest;
}

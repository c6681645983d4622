#include "KdePlaces.h"

#include <QList>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <optional>

namespace {

struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
};

struct Elements {
    QList<Span> bookmarks;
    qsizetype rootEnd = -1; // where the root's end tag starts
};

bool isNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>';
}

// Where the construct opened at start ends (just past its last byte), -1 when it does not.
qsizetype markupEnd(QByteArrayView data, qsizetype start)
{
    const auto past = [&](QByteArrayView close) {
        const qsizetype at = data.indexOf(close, start + 2);
        return at < 0 ? -1 : at + close.size();
    };
    if (data.sliced(start).startsWith("<!--"))
        return past("-->");
    if (data.sliced(start).startsWith("<![CDATA["))
        return past("]]>");
    if (data.sliced(start).startsWith("<?"))
        return past("?>");
    // A tag or a declaration: '>' inside quotes or a document type's internal subset does not end it.
    char quote = 0;
    int brackets = 0;
    for (qsizetype i = start + 1; i < data.size(); ++i) {
        const char c = data[i];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == '>' && brackets <= 0)
            return i + 1;
    }
    return -1;
}

// The bookmark elements and the root's end tag, found by their tags alone; nullopt for a
// document that does not parse that far.
std::optional<Elements> scan(QByteArrayView data)
{
    Elements found;
    QList<std::pair<QByteArrayView, qsizetype>> open;
    for (qsizetype pos = data.indexOf('<'); pos >= 0; pos = data.indexOf('<', pos)) {
        const qsizetype end = markupEnd(data, pos);
        if (end < 0)
            return std::nullopt;
        const bool closing = data[pos + 1] == '/';
        const bool markup = data[pos + 1] == '!' || data[pos + 1] == '?';
        qsizetype nameEnd = pos + (closing ? 2 : 1);
        while (nameEnd < end && !isNameEnd(data[nameEnd]))
            ++nameEnd;
        const QByteArrayView name = data.sliced(pos + (closing ? 2 : 1), nameEnd - pos - (closing ? 2 : 1));
        if (markup) {
            // A comment, a declaration, character data: no element.
        } else if (closing) {
            if (open.isEmpty() || open.last().first != name)
                return std::nullopt;
            if (name == "bookmark")
                found.bookmarks.append({open.last().second, end});
            open.removeLast();
            if (open.isEmpty() && name == "xbel")
                found.rootEnd = pos;
        } else if (data[end - 2] == '/') {
            if (name == "bookmark")
                found.bookmarks.append({pos, end});
        } else {
            open.append({name, pos});
        }
        pos = end;
    }
    if (!open.isEmpty())
        return std::nullopt;
    return found;
}

struct Marks {
    QString share; // in our mark; empty for a bookmark that is not ours
    QString href;
};

Marks marksOf(QByteArrayView element)
{
    QXmlStreamReader reader(element.toByteArray());
    // The document declares the prefixes, not this one element of it.
    reader.setNamespaceProcessing(false);
    Marks marks;
    bool ours = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"bookmark" && marks.href.isEmpty())
            marks.href = reader.attributes().value(QStringLiteral("href")).toString();
        else if (reader.name() == u"metadata")
            ours = reader.attributes().value(QStringLiteral("owner")) == KdePlaces::owner();
        else if (ours && reader.name() == u"share")
            marks.share = reader.readElementText().trimmed();
    }
    return marks;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where the line of pos starts when only blanks come before pos on it, else -1.
qsizetype ownLineStart(QByteArrayView data, qsizetype pos)
{
    qsizetype start = pos;
    while (start > 0 && isBlank(data[start - 1]))
        --start;
    return start == 0 || data[start - 1] == '\n' ? start : -1;
}

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

KdePlaces::KdePlaces(const QString &path)
    : m_path(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                  QStringLiteral("/user-places.xbel")
                            : path)
{}

QString KdePlaces::owner()
{
    return QStringLiteral("https://hollowmere.org/places");
}

QByteArray KdePlaces::element(const Place &place)
{
    return " <bookmark href=\"" +
           escaped(QString::fromLatin1(QUrl::fromLocalFile(place.folder).toEncoded())) + "\">\n  <title>" +
           escaped(place.label) + "</title>\n  <info>\n   <metadata owner=\"" + escaped(owner()) +
           "\">\n    <share>" + place.id.toByteArray() + "</share>\n   </metadata>\n  </info>\n </bookmark>";
}

QByteArray KdePlaces::withPlace(const QByteArray &contents, const Place &place, QByteArray *entry) const
{
    const QByteArray wanted = element(place);
    const std::optional<Elements> found = scan(contents);
    if (found) {
        for (const Span &span : found->bookmarks) {
            if (QByteArrayView(contents).sliced(span.start, span.end - span.start) == wanted.trimmed()) {
                *entry = place.id.toByteArray();
                return contents;
            }
        }
    }
    QByteArray result = withoutPlace(contents, place.id, place.id.toByteArray());
    entry->clear();
    const std::optional<Elements> left = scan(result);
    if (!left || left->rootEnd < 0)
        return result;
    for (const Span &span : left->bookmarks) {
        // The user has the folder among the places already.
        if (pointsAt(QUrl(marksOf(QByteArrayView(result).sliced(span.start, span.end - span.start)).href),
                     place.folder))
            return result;
    }
    // On a line of its own where the end tag has one, else right before it.
    if (const qsizetype line = ownLineStart(result, left->rootEnd); line >= 0)
        result.insert(line, wanted + '\n');
    else
        result.insert(left->rootEnd, wanted.trimmed());
    *entry = place.id.toByteArray();
    return result;
}

QByteArray KdePlaces::withoutPlace(const QByteArray &contents, const QUuid &id, const QByteArray &) const
{
    const std::optional<Elements> found = scan(contents);
    if (!found)
        return contents;
    QByteArray result = contents;
    for (auto span = found->bookmarks.crbegin(); span != found->bookmarks.crend(); ++span) {
        const QByteArrayView text = QByteArrayView(result).sliced(span->start, span->end - span->start);
        if (id.isNull() || QUuid::fromString(marksOf(text).share) != id)
            continue;
        const qsizetype line = ownLineStart(result, span->start);
        // Its own line goes with it; a bookmark sharing a line with others leaves the line.
        if (line >= 0 && span->end < result.size() && result[span->end] == '\n')
            result.remove(line, span->end + 1 - line);
        else
            result.remove(span->start, span->end - span->start);
    }
    return result;
}

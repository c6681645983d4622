#include "GtkBookmarks.h"

#include <QList>
#include <QStandardPaths>
#include <QUrl>

namespace {

struct Span {
    qsizetype start = 0;
    qsizetype end = 0; // before its line break, if it has one
};

QList<Span> lines(const QByteArray &contents)
{
    QList<Span> found;
    for (qsizetype start = 0; start < contents.size();) {
        const qsizetype end = contents.indexOf('\n', start);
        found.append({start, end < 0 ? contents.size() : end});
        start = end < 0 ? contents.size() : end + 1;
    }
    return found;
}

bool linePointsAt(QByteArrayView line, const QString &folder)
{
    const qsizetype space = line.indexOf(' ');
    return SidebarPlaces::pointsAt(
        QUrl::fromEncoded(line.first(space < 0 ? line.size() : space).toByteArray()), folder);
}

} // namespace

GtkBookmarks::GtkBookmarks(const QString &path)
    : m_path(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                  QStringLiteral("/gtk-3.0/bookmarks")
                            : path)
{}

QByteArray GtkBookmarks::line(const Place &place)
{
    QString label = place.label;
    // A line break would end the line; GTK reads the rest of the line as the label.
    for (QChar &c : label) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    label = label.trimmed();
    QByteArray text = QUrl::fromLocalFile(place.folder).toEncoded();
    if (!label.isEmpty())
        text += ' ' + label.toUtf8();
    return text;
}

QByteArray GtkBookmarks::withPlace(const QByteArray &contents, const Place &place, QByteArray *entry) const
{
    const QByteArray wanted = line(place);
    if (*entry == wanted && withoutPlace(contents, place.id, wanted) != contents)
        return contents;
    QByteArray result = entry->isEmpty() ? contents : withoutPlace(contents, place.id, *entry);
    entry->clear();
    for (const Span &span : lines(result)) {
        if (linePointsAt(QByteArrayView(result).sliced(span.start, span.end - span.start), place.folder))
            return result;
    }
    // The user's last line keeps its bytes: it gets the line break it lacked, ours comes after.
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n' + wanted;
    else
        result += wanted + '\n';
    *entry = wanted;
    return result;
}

QByteArray GtkBookmarks::withoutPlace(const QByteArray &contents, const QUuid &,
                                      const QByteArray &entry) const
{
    const QList<Span> found = lines(contents);
    // The last such line: ours was added at the end; an equal line of the user's stays.
    for (auto span = found.crbegin(); span != found.crend(); ++span) {
        if (QByteArrayView(contents).sliced(span->start, span->end - span->start) != entry)
            continue;
        QByteArray result = contents;
        if (span->end < contents.size())
            return result.remove(span->start, span->end + 1 - span->start);
        // The last line without a line break: the break before it was added with it.
        const qsizetype start = span->start > 0 ? span->start - 1 : 0;
        return result.remove(start, span->end - start);
    }
    return contents;
}

#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QUrl>
#include <QUuid>

// One file manager's list of places in its sidebar, as text transforms: what we add is spliced
// into the file's own bytes and taken out again, and every byte of the user's entries stays.
// An entry of ours is known by what we recorded when we added it (entry).
class SidebarPlaces
{
public:
    struct Place {
        QUuid id;
        QString folder;
        QString label;
        bool operator==(const Place &other) const = default;
    };

    virtual ~SidebarPlaces() = default;

    // Whether an entry's address names the folder, however either of them is spelled.
    static bool pointsAt(const QUrl &url, const QString &folder)
    {
        return url.isLocalFile() && QDir::cleanPath(url.toLocalFile()) == QDir::cleanPath(folder);
    }

    // A short name, the key of what we recorded for this list.
    virtual QString name() const = 0;
    virtual QString path() const = 0;
    // contents with our entry for place.id added, or renewed when *entry (what was recorded) no
    // longer matches it; *entry is then what to record, empty when nothing of ours is there
    // (the user has the folder already, or the file is not one to add to).
    virtual QByteArray withPlace(const QByteArray &contents, const Place &place, QByteArray *entry) const = 0;
    // contents without the recorded entry of the share id; nothing else goes.
    virtual QByteArray withoutPlace(const QByteArray &contents, const QUuid &id,
                                    const QByteArray &entry) const = 0;
};

#pragma once

#include "SidebarPlaces.h"

// GTK's bookmarks ("URI label" a line), read by GNOME Files, Nemo, Caja and Thunar. The file has
// no room for marks, so ours is known by its exact line; a line we did not write stays, also
// one for the same folder. A folder the user has bookmarked already is not added again.
class GtkBookmarks : public SidebarPlaces
{
public:
    // Empty: the one the desktop reads, under $XDG_CONFIG_HOME.
    explicit GtkBookmarks(const QString &path = {});

    QString name() const override { return QStringLiteral("gtk"); }
    QString path() const override { return m_path; }
    QByteArray withPlace(const QByteArray &contents, const Place &place, QByteArray *entry) const override;
    QByteArray withoutPlace(const QByteArray &contents, const QUuid &id,
                            const QByteArray &entry) const override;

    static QByteArray line(const Place &place);

private:
    QString m_path;
};

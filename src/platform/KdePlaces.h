#pragma once

#include "SidebarPlaces.h"

// KDE's places (an XBEL document), read by Dolphin and KDE's file dialogs. Ours carry a mark of
// their own in their metadata, which KDE keeps when it rewrites the file, and are spliced in as
// text, so the rest of the document keeps its bytes. A folder the user has among the places
// already is not added again. A file that is missing or holds no
// document is left alone: KDE fills in its own places only when it finds none.
class KdePlaces : public SidebarPlaces
{
public:
    // Empty: the one KDE reads, under $XDG_DATA_HOME.
    explicit KdePlaces(const QString &path = {});

    QString name() const override { return QStringLiteral("kde"); }
    QString path() const override { return m_path; }
    QByteArray withPlace(const QByteArray &contents, const Place &place, QByteArray *entry) const override;
    QByteArray withoutPlace(const QByteArray &contents, const QUuid &id,
                            const QByteArray &entry) const override;

    // The metadata owner that marks a bookmark as ours.
    static QString owner();
    static QByteArray element(const Place &place);

private:
    QString m_path;
};

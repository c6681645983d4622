#pragma once

#include "platform/SidebarPlaces.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

struct SSHFSShare;

// A mounted share as a place in the file managers' sidebars. What we add is recorded in a file
// of ours before it is added and forgotten only after it is gone, so a program that ended
// before taking it out (a crash) leaves the next start enough to take out exactly that. The
// tray program and the command line both change the sidebars: every change holds the record's
// lock.
class SidebarBookmarks
{
public:
    // GTK's bookmarks and KDE's places where the desktop reads them, our record in our data folder.
    SidebarBookmarks();
    SidebarBookmarks(std::vector<std::unique_ptr<SidebarPlaces>> places, const QString &recordPath);
    ~SidebarBookmarks();

    static QString defaultRecordPath();

    // Adds the share's place, or renews it when its name or folder changed; false when a list
    // could not be changed (logged).
    bool show(const SSHFSShare &share);
    bool hide(const QUuid &id);
    // Every place we recorded, for whichever share.
    bool hideAll();

private:
    bool change(const QUuid &id, const SidebarPlaces::Place *wanted);
    bool changePlaces(QJsonObject &record, const QUuid &id, const SidebarPlaces::Place *wanted);
    bool changeFile(const SidebarPlaces &places, QJsonObject &record, const QUuid &id,
                    const SidebarPlaces::Place *wanted);
    bool saveRecord(const QJsonObject &record);

    std::vector<std::unique_ptr<SidebarPlaces>> m_places;
    QString m_recordPath;
    QByteArray m_recordBytes; // as read under the lock
};

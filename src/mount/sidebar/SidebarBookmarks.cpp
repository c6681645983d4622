/*
 * Keeps a share's entry in the file managers' lists of places and, in a JSON record of its own,
 * the text of each entry put there, by share id and list name. The record tells later which entry
 * to take out again. A change runs under the settings lock: the record is read, then each list is
 * brought in line on its own, with the record saved between the steps. Lists and record are
 * replaced against the contents read before, so that what another program wrote meanwhile is
 * noticed.
 */
#include "SidebarBookmarks.h"

#include "model/SSHFSShare.h"
#include "platform/GtkBookmarks.h"
#include "platform/KdePlaces.h"
#include "platform/Log.h"
#include "platform/ReplacedFile.h"
#include "platform/SettingsLock.h"

#include <QJsonDocument>
#include <QStandardPaths>

namespace {

// Another program writing the same list at the same moment makes us read it again; past this
// many rounds it keeps the list.
constexpr int attempts = 5;

QByteArray recorded(const QJsonObject &record, const QUuid &id, const QString &places)
{
    // A missing id or list name yields an empty entry, which stands for nothing of ours in that
    // list.
    return record.value(id.toString()).toObject().value(places).toString().toUtf8();
}

void setRecorded(QJsonObject &record, const QUuid &id, const QString &places, const QByteArray &entry)
{
    QJsonObject share = record.value(id.toString()).toObject();
    // Emptied objects are not kept: once the last entry of the last share is gone, the record is
    // empty and saveRecord writes no bytes at all.
    if (entry.isEmpty())
        share.remove(places);
    else
        share.insert(places, QString::fromUtf8(entry));
    if (share.isEmpty())
        record.remove(id.toString());
    else
        record.insert(id.toString(), share);
}

} // namespace

SidebarBookmarks::SidebarBookmarks()
{
    m_places.push_back(std::make_unique<GtkBookmarks>());
    m_places.push_back(std::make_unique<KdePlaces>());
    m_recordPath = defaultRecordPath();
}

SidebarBookmarks::SidebarBookmarks(std::vector<std::unique_ptr<SidebarPlaces>> places,
                                   const QString &recordPath)
    : m_places(std::move(places))
    , m_recordPath(recordPath)
{}

SidebarBookmarks::~SidebarBookmarks() = default;

QString SidebarBookmarks::defaultRecordPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Hollowmere/sidebar-places.json");
}

bool SidebarBookmarks::show(const SSHFSShare &share)
{
    const SidebarPlaces::Place place{share.id, share.localMountPoint, share.name};
    return change(share.id, &place);
}

bool SidebarBookmarks::hide(const QUuid &id)
{
    return change(id, nullptr);
}

bool SidebarBookmarks::hideAll()
{
    return change({}, nullptr);
}

bool SidebarBookmarks::change(const QUuid &id, const SidebarPlaces::Place *wanted)
{
    SettingsLock lock(m_recordPath);
    QString error;
    std::optional<QByteArray> bytes;
    // Read under the lock, so that another process taking the same lock cannot change the record
    // between this read and the saves.
    if (lock.acquire(&error))
        bytes = ReplacedFile::read(m_recordPath, &error);
    if (!bytes) {
        logLine(LogCategory::mount(),
                QStringLiteral("The file manager's places were left as they are: %1").arg(error));
        return false;
    }
    m_recordBytes = *bytes;
    QJsonObject record = QJsonDocument::fromJson(*bytes).object();
    // A null id, as hideAll passes it, means every share in the record.
    if (!id.isNull())
        return changePlaces(record, id, wanted);
    bool done = true;
    // keys() returns a list of its own, so changePlaces may remove shares from the record during
    // the loop.
    for (const QString &key : record.keys())
        done = changePlaces(record, QUuid::fromString(key), nullptr) && done;
    return done;
}

bool SidebarBookmarks::changePlaces(QJsonObject &record, const QUuid &id, const SidebarPlaces::Place *wanted)
{
    bool done = true;
    // changeFile stands before the && so that a failure in one list does not keep the others from
    // being changed.
    for (const auto &places : m_places)
        done = changeFile(*places, record, id, wanted) && done;
    return done;
}

// One list, read again on every round. A renewed entry is taken out and forgotten first, then
// recorded and put in: at no moment is an entry of ours in a list without being recorded.
bool SidebarBookmarks::changeFile(const SidebarPlaces &places, QJsonObject &record, const QUuid &id,
                                  const SidebarPlaces::Place *wanted)
{
    QString error;
    for (int round = 0; round < attempts; ++round) {
        const std::optional<QByteArray> contents = ReplacedFile::read(places.path(), &error);
        if (!contents)
            break;
        const QByteArray old = recorded(record, id, places.name());
        QByteArray entry = old;
        QByteArray result = wanted ? places.withPlace(*contents, *wanted, &entry) : *contents;
        // Listed and recorded as wanted already, so nothing is written.
        if (wanted && result == *contents && entry == old)
            return true;
        const bool removing = !old.isEmpty();
        if (removing) {
            result = places.withoutPlace(*contents, id, old);
            entry.clear();
        } else if (!entry.isEmpty()) {
            setRecorded(record, id, places.name(), entry);
            if (!saveRecord(record))
                return false;
        }
        // An unchanged list needs no write and counts as replaced, for instance when a share to
        // hide has nothing recorded here.
        const ReplacedFile::Outcome outcome =
            result == *contents ? ReplacedFile::Outcome::replaced
                                : ReplacedFile::replace(places.path(), *contents, result, &error);
        // An add is recorded by now, so the next round sees an old entry, takes it out of list and
        // record, and then adds anew. If round 0 collides, round 1 does the removal and, since a
        // removal before an add is not counted, round 1 comes again for the add.
        if (outcome == ReplacedFile::Outcome::changedMeanwhile)
            continue;
        if (outcome == ReplacedFile::Outcome::failed) {
            // Not added after all: nothing to take out later.
            if (!removing)
                setRecorded(record, id, places.name(), {});
            saveRecord(record);
            break;
        }
        // The list is written by now, so the record may forget the entry; the other order could
        // leave an entry in the list that nothing would take out later.
        if (removing) {
            setRecorded(record, id, places.name(), {});
            if (!saveRecord(record))
                return false;
            // Now put in the renewed one, if one is wanted.
            if (wanted)
                --round;
            else
                return true;
            continue;
        }
        return true;
    }
    // No error text means that the rounds ran out, not that a read or a write failed.
    if (error.isEmpty())
        error = QStringLiteral("%1 kept changing").arg(places.path());
    logLine(LogCategory::mount(),
            QStringLiteral("The file manager's places were left as they are: %1").arg(error));
    return false;
}

bool SidebarBookmarks::saveRecord(const QJsonObject &record)
{
    const QByteArray bytes = record.isEmpty() ? QByteArray() : QJsonDocument(record).toJson();
    if (bytes == m_recordBytes)
        return true;
    QString error;
    // Replaces against the bytes last read or written here; a record found changed is reported as
    // a failure, with no second try.
    if (ReplacedFile::replace(m_recordPath, m_recordBytes, bytes, &error) !=
        ReplacedFile::Outcome::replaced) {
        logLine(LogCategory::mount(),
                QStringLiteral("The file manager's places were left as they are: %1").arg(error));
        return false;
    }
    // One change may save several times, and the next save compares with these bytes.
    m_recordBytes = bytes;
    return true;
}

/*
 * Stores the time of a requested unmount as decimal text, in one file per share named by its id.
 * note() overwrites the earlier time, so askedAt() reads back the latest one, in this process or
 * another.
 */
#include "UnmountRecord.h"

#include "ConnectionMaster.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QFile>

namespace {
QString recordPath(const QUuid &id)
{
    const QString folder = ConnectionMaster::privateDirectory();
    return folder.isEmpty() ? QString()
                            : folder + QStringLiteral("/unmounted-") + id.toString(QUuid::WithoutBraces);
}
} // namespace

void UnmountRecord::note(const QUuid &id)
{
    const QString path = recordPath(id);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch())) < 0)
        logLine(LogCategory::mount(), QStringLiteral("An unmount on request cannot be recorded at ") + path);
}

qint64 UnmountRecord::askedAt(const QUuid &id)
{
    const QString path = recordPath(id);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is not a number gives 0, like a missing file.
    return file.read(32).toLongLong();
}

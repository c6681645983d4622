/*
 * Keeps one file per share id with the time of the last unmount request as decimal milliseconds;
 * without a runtime folder nothing is kept, note() logs that, and askedAt() answers 0.
 */
#include "UnmountRecord.h"

#include "platform/Log.h"
#include "platform/PrivateFiles.h"
#include "platform/RuntimeFolder.h"

#include <QDateTime>
#include <QFile>

namespace {
QString recordPath(const QUuid &id)
{
    const QString folder = RuntimeFolder::path();
    return folder.isEmpty() ? QString()
                            : folder + QStringLiteral("/unmounted-") + id.toString(QUuid::WithoutBraces);
}
} // namespace

void UnmountRecord::note(const QUuid &id)
{
    const QString path = recordPath(id);
    if (path.isEmpty() ||
        !PrivateFiles::writeFile(path, QByteArray::number(QDateTime::currentMSecsSinceEpoch())))
        logLine(LogCategory::mount(), QStringLiteral("An unmount on request cannot be recorded at ") + path);
}

qint64 UnmountRecord::askedAt(const QUuid &id)
{
    const QString path = recordPath(id);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is not a number also converts to 0, the same as no record.
    return file.read(32).toLongLong();
}

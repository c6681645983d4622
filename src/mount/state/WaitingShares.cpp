/*
 * Passes a table of shares from one process to another through a JSON file. publish() writes the
 * whole table with its own pid; read() gives it back only if that pid still answers, and checks
 * each share on its own, so that a bad element costs only itself. The enums travel as integers, so
 * writer and reader must agree on the order of their values.
 */
#include "WaitingShares.h"

#include "model/BoundedJson.h"
#include "platform/PrivateFiles.h"
#include "platform/RuntimeFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>

namespace {
QString filePath()
{
    const QString folder = RuntimeFolder::path();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/waiting.json");
}
} // namespace

void WaitingShares::publish(const Table &table)
{
    const QString path = filePath();
    if (path.isEmpty())
        return;
    if (table.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QJsonArray shares;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        shares.append(QJsonObject{{QStringLiteral("id"), it.key().toString(QUuid::WithoutBraces)},
                                  {QStringLiteral("waiting"), int(it.value().waiting)},
                                  {QStringLiteral("nextTryAt"), double(it.value().nextTryAt)},
                                  {QStringLiteral("run"), int(it.value().run)}});
    PrivateFiles::writeFile(
        path, QJsonDocument(QJsonObject{{QStringLiteral("pid"), double(QCoreApplication::applicationPid())},
                                        {QStringLiteral("shares"), shares}})
                  .toJson(QJsonDocument::Compact));
}

WaitingShares::Table WaitingShares::read()
{
    QFile file(filePath());
    if (filePath().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // A file over 1 MiB is cut here, no longer parses as JSON and so reads as an empty table.
    const QByteArray bytes = file.read(1 << 20);
    if (!BoundedJson::withinDepth(bytes))
        return {};
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // A missing or non-numeric pid becomes 0 and is turned down below, since kill() with pid 0
    // addresses the caller's own process group and would succeed. Signal 0 sends nothing and only
    // tests for the process.
    const qint64 pid = qint64(object.value(QStringLiteral("pid")).toDouble());
    // A tray that died left its last word behind.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return {};
    Table table;
    for (const QJsonValue &value : object.value(QStringLiteral("shares")).toArray()) {
        const QJsonObject share = value.toObject();
        const int waiting = share.value(QStringLiteral("waiting")).toInt();
        const int run = share.value(QStringLiteral("run")).toInt();
        const QUuid id = QUuid::fromString(share.value(QStringLiteral("id")).toString());
        // The ranges are checked before the casts to the enums: waiting 4 lies beyond
        // Waiting::user (3) and is skipped. Missing numbers read as 0, so a share with neither a
        // wait nor a run is skipped too.
        if (id.isNull() || waiting < int(MountState::Waiting::no) ||
            waiting > int(MountState::Waiting::user) || run < int(MountState::Run::none) ||
            run > int(MountState::Run::reconnect) ||
            (waiting == int(MountState::Waiting::no) && run == int(MountState::Run::none)))
            continue;
        table.insert(id, {MountState::Waiting(waiting),
                          qint64(share.value(QStringLiteral("nextTryAt")).toDouble()), MountState::Run(run)});
    }
    return table;
}

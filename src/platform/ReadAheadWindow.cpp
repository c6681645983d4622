#include "ReadAheadWindow.h"

#include "Log.h"
#include "MountTable.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>

QString ReadAheadWindow::windowFile(const SystemProfile &profile, const QString &mountPoint)
{
    if (profile.backingDevicePath.isEmpty())
        return {};
    QFile table(profile.mountInfoPath);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QString device = MountTable::deviceOf(table.readAll(), mountPoint);
    // The device comes from the kernel's table as digits and a colon; nothing else makes a path.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+:[0-9]+$"));
    if (!digits.match(device).hasMatch())
        return {};
    return profile.backingDevicePath + u'/' + device + QStringLiteral("/read_ahead_kb");
}

std::optional<qint64> ReadAheadWindow::read(const SystemProfile &profile, const QString &mountPoint)
{
    QFile file(windowFile(profile, mountPoint));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 kib = file.readAll().trimmed().toLongLong(&ok);
    return ok ? std::optional(kib) : std::nullopt;
}

bool ReadAheadWindow::mayWrite(const SystemProfile &profile, const QString &mountPoint)
{
    const QString file = windowFile(profile, mountPoint);
    return !file.isEmpty() && QFileInfo(file).isWritable();
}

bool ReadAheadWindow::helperWillCome(const SystemProfile &profile)
{
    const auto installed = std::any_of(profile.readAheadRulePaths.cbegin(), profile.readAheadRulePaths.cend(),
                                       [](const QString &rule) { return QFileInfo::exists(rule); });
    return installed && QFileInfo::exists(profile.udevControlPath);
}

bool ReadAheadWindow::write(const SystemProfile &profile, const QString &mountPoint, qint64 kib)
{
    QFile file(windowFile(profile, mountPoint));
    if (file.fileName().isEmpty()) {
        logLine(LogCategory::platform(), QStringLiteral("No read-ahead window to set for ") + mountPoint);
        return false;
    }
    // The kernel cuts the window back to sshfs's own when sshfs answers FUSE's first request,
    // which may come after sshfs has exited to say it mounted. A request of ours waits for that
    // answer; sshfs answers this one itself, without asking the server.
    ::access(QFile::encodeName(mountPoint).constData(), F_OK);
    // Unbuffered: the kernel takes the number in one write or refuses it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(QByteArray::number(kib)) < 0) {
        logLine(
            LogCategory::platform(),
            QStringLiteral("Cannot set the read-ahead window of %1: %2").arg(mountPoint, file.errorString()));
        return false;
    }
    return true;
}

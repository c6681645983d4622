#include "ConnectionMaster.h"

#include "SshOptions.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Made if missing; then it must be ours and closed to everyone else, or others could reach or
// replace our sockets.
bool isPrivateFolder(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    ::mkdir(encoded.constData(), 0700);
    struct stat status = {};
    return ::lstat(encoded.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

} // namespace

QString ConnectionMaster::privateDirectory()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::tempPath() + QStringLiteral("/hollowmere-") + QString::number(::getuid());
    const QString path = base + QStringLiteral("/hollowmere");
    if (!isPrivateFolder(base) || !isPrivateFolder(path)) {
        logLine(QStringLiteral("[SSHFSController] Cannot use the private folder ") + path);
        return {};
    }
    return path;
}

QString ConnectionMaster::controlPath()
{
    const QString directory = privateDirectory();
    // A socket's path has room for 107 bytes; ssh adds 40 for "%C" and 17 while it makes the socket.
    if (directory.isEmpty() || QFile::encodeName(directory).size() + 1 + 40 + 17 > 107)
        return {};
    return SshOptions::literalPath(directory) + QStringLiteral("/%C");
}

QString ConnectionMaster::serverKey(const SSHFSShare &share)
{
    return share.user + u'@' + share.host + u':' + QString::number(share.port);
}

void ConnectionMaster::enqueue(const SSHFSShare &share, Task task)
{
    const QString key = serverKey(share);
    if (!m_waiting.contains(key))
        m_order << key;
    m_waiting[key] << std::move(task);
    startNext();
}

void ConnectionMaster::startNext()
{
    // Found afresh each time, as a task that ends at once comes back in here.
    while (m_busy.size() < serversAtOnce) {
        const auto next = std::find_if(m_order.cbegin(), m_order.cend(),
                                       [this](const QString &key) { return !m_busy.contains(key); });
        if (next == m_order.cend())
            return;
        const QString key = *next;
        Task task = m_waiting[key].takeFirst();
        if (m_waiting[key].isEmpty()) {
            m_waiting.remove(key);
            m_order.removeOne(key);
        }
        m_busy << key;
        auto once = std::make_shared<bool>(false);
        task([this, key, once] {
            if (std::exchange(*once, true))
                return;
            m_busy.removeOne(key);
            startNext();
        });
    }
}

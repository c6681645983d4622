#include "ConnectionMaster.h"

#include "SshOptions.h"
#include "SshResolution.h"
#include "platform/Log.h"

#include <QCryptographicHash>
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
        logLine(LogCategory::mount(),
                QStringLiteral("[SSHFSController] Cannot use the private folder ") + path);
        return {};
    }
    return path;
}

QString ConnectionMaster::identity(const SSHFSShare &share)
{
    // Without the control path, which is named after this, and with the default time limit: how
    // long a connection may take to come up shapes nothing once it is up.
    // What ssh makes of it all, so that an alias and the server it names share one master, and
    // so do two aliases of one server; the share's own fields when ssh cannot say.
    const QStringList resolved = SshResolution::of(share).configuration;
    const QStringList parts =
        !resolved.isEmpty()
            ? resolved
            : QStringList{share.user, SshOptions::bareHost(share.host), QString::number(share.port)} +
                  SshOptions::settings(share, {}) + SshOptions::extraSettings(share);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &part : parts) {
        const QByteArray bytes = part.toUtf8();
        // Each part with its length, so no two lists of parts read the same.
        hash.addData(QByteArray::number(bytes.size()) + ':' + bytes);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString ConnectionMaster::controlPath(const SSHFSShare &share)
{
    const QString directory = privateDirectory();
    const QString name = identity(share);
    // A socket's path has room for 107 bytes; ssh adds 17 while it makes the socket.
    if (directory.isEmpty() || QFile::encodeName(directory).size() + 1 + name.size() + 17 > 107)
        return {};
    return SshOptions::literalPath(directory) + u'/' + name;
}

void ConnectionMaster::enqueue(const SSHFSShare &share, Task task)
{
    const QString key = identity(share);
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

#include "KnownHosts.h"

#include "mount/ssh/ShellWords.h"
#include "mount/ssh/SshInvocation.h"
#include "mount/ssh/SshOptions.h"
#include "mount/ssh/SshResolution.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The value of the share's own UserKnownHostsFile; empty when it names none.
QString ownFiles(const SSHFSShare &share)
{
    const QString key = QStringLiteral("UserKnownHostsFile=");
    const SshInvocation invocation(share);
    for (const QString &setting : invocation.shareSettings()) {
        if (setting.startsWith(key))
            return setting.mid(key.size()).trimmed();
    }
    return {};
}

QString defaultFile()
{
    return KnownHosts::sshDirectory() + QStringLiteral("/known_hosts");
}

} // namespace

QString KnownHosts::sshDirectory()
{
    const passwd *entry = ::getpwuid(::getuid());
    return (entry ? QFile::decodeName(entry->pw_dir) : QDir::homePath()) + QStringLiteral("/.ssh");
}

QString KnownHosts::writtenFile(const SSHFSShare &share)
{
    // ssh splits the value into words as a shell would, and writes to the first.
    const QString first = ShellWords::split(ownFiles(share)).value(0);
    if (first.isEmpty())
        return SshResolution::of(share).knownHostsFiles.value(0, defaultFile());
    if (first == u'~' || first.startsWith(QLatin1String("~/")))
        return QFileInfo(sshDirectory()).path() + first.mid(1);
    return first;
}

QString KnownHosts::readFiles(const SSHFSShare &share)
{
    const QString own = ownFiles(share);
    if (!own.isEmpty())
        return own;
    // What the user's ssh configuration names for the host, which a value of ours replaces.
    QStringList files = SshResolution::of(share).knownHostsFiles;
    if (files.isEmpty())
        return QStringLiteral("~/.ssh/known_hosts ~/.ssh/known_hosts2");
    for (QString &file : files)
        file = SshOptions::quoteValue(SshOptions::literalPath(file));
    return files.join(u' ');
}

bool KnownHosts::namesHost(const QByteArray &line, const QString &host)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    // A marker (@cert-authority, @revoked) stands before the host field.
    const QByteArray hosts = fields.value(fields.value(0).startsWith('@') ? 1 : 0);
    const QByteArray name = host.toUtf8();
    if (hosts.startsWith("|1|")) {
        const QList<QByteArray> parts = hosts.split('|');
        return parts.size() == 4 && QMessageAuthenticationCode::hash(
                                        name, QByteArray::fromBase64(parts.at(2)), QCryptographicHash::Sha1)
                                            .toBase64() == parts.at(3);
    }
    return !hosts.isEmpty() && hosts.split(',').contains(name);
}

bool KnownHosts::append(const QString &path, const QByteArray &lines, QString *error)
{
    const auto fail = [&](const QString &why) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        logLine(LogCategory::mount(), QStringLiteral("Cannot add host keys to ") + *error);
        return false;
    };
    const QString folder = QFileInfo(path).path();
    if (folder == sshDirectory() && !QFileInfo::exists(folder) &&
        ::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    QFile file(path);
    // Under the lock that other writers of the file may take.
    if (!file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner) ||
        ::flock(file.handle(), LOCK_EX) != 0)
        return fail(file.errorString());
    QByteArray text = lines;
    // A last line without its line break would run into ours.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.peek(1) != "\n")
        text.prepend('\n');
    if (!file.seek(file.size()) || file.write(text) != text.size() || !file.flush())
        return fail(file.errorString());
    return true;
}

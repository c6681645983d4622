#include "RefusedPassword.h"

#include "platform/Log.h"
#include "platform/ProcessList.h"
#include "platform/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char answeredMark[] = " answered";

// Empty without the private folder: then nothing is kept, and every ask counts as a first one.
QString fileOf(const QString &account, const QString &kind)
{
    const QString folder = RuntimeFolder::path();
    return folder.isEmpty() ? QString() : folder + u'/' + kind + u'-' + account;
}

QString refusalFile(const QString &account)
{
    return fileOf(account, QStringLiteral("refused"));
}

QString lastAskFile(const QString &account)
{
    return fileOf(account, QStringLiteral("asked"));
}

void write(const QString &path, const QByteArray &content)
{
    const int fd = path.isEmpty() ? -1
                                  : ::open(QFile::encodeName(path).constData(),
                                           O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool written =
        fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
    if (fd >= 0)
        ::close(fd);
    if (!written)
        logLine(LogCategory::mount(), QStringLiteral("[RefusedPassword] Cannot write ") + path);
}

QByteArray read(const QString &path)
{
    const int fd =
        path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return got > 0 ? QByteArray(buffer, got) : QByteArray();
}

void note(const QString &account)
{
    logLine(LogCategory::mount(),
            QStringLiteral("[RefusedPassword] The server refused the stored password of ") + account);
    write(refusalFile(account), "refused\n");
}

} // namespace

QString RefusedPassword::asker(const SystemProfile &profile, qint64 pid, const QString &prompt)
{
    const auto started = ProcessList::startTime(profile, pid);
    const QByteArray digest = QCryptographicHash::hash(prompt.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::number(pid) + u':' + (started ? QString::number(*started) : QString()) + u':' +
           QString::fromLatin1(digest);
}

RefusedPassword::Ask RefusedPassword::ask(const QString &account, const QString &asker)
{
    if (isNoted(account))
        return Ask::refused;
    const QByteArray last = read(lastAskFile(account));
    const QByteArray self = asker.toUtf8();
    if (last == self + answeredMark) {
        note(account);
        return Ask::refused;
    }
    if (last == self)
        return Ask::again;
    write(lastAskFile(account), self);
    return Ask::first;
}

void RefusedPassword::answered(const QString &account, const QString &asker)
{
    write(lastAskFile(account), asker.toUtf8() + answeredMark);
}

void RefusedPassword::noteIfAnsweredSince(const QString &account, qint64 since)
{
    const QString path = lastAskFile(account);
    if (isNoted(account) || !read(path).endsWith(answeredMark))
        return;
    if (QFileInfo(path).lastModified().toMSecsSinceEpoch() >= since)
        note(account);
}

bool RefusedPassword::isNoted(const QString &account)
{
    const QString path = refusalFile(account);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void RefusedPassword::forget(const QString &account)
{
    for (const QString &path : {refusalFile(account), lastAskFile(account)}) {
        if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
            logLine(LogCategory::mount(), QStringLiteral("[RefusedPassword] Cannot remove ") + path);
    }
}

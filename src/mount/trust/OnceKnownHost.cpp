/*
 * Separates the lines ssh adds to a known-hosts file from those that were there, by comparing
 * before and after. The constructor takes a snapshot of the file, its mode and whether a .old copy
 * stood beside it; keep() reads the file again under a lock, moves the new lines that name the
 * server to the share's own file and writes the rest back. sshSettings() then points sshfs at that
 * file until forget() removes it.
 */
#include "OnceKnownHost.h"

#include "mount/ssh/SshOptions.h"
#include "mount/trust/KnownHosts.h"
#include "platform/Log.h"
#include "platform/RuntimeFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sys/file.h>

namespace {

// ssh asks "The authenticity of host 'NAME (ADDRESS)' can't be established."
QStringList namesIn(const QString &question)
{
    // Both captures are kept because a line may stand under the name or under the address. A
    // question worded otherwise gives an empty list, which movedLines() takes as a match for every
    // line.
    static const QRegularExpression pattern(QStringLiteral("authenticity of host '(.+) \\((.+)\\)'"));
    const QRegularExpressionMatch match = pattern.match(question);
    return match.hasMatch() ? QStringList{match.captured(1), match.captured(2)} : QStringList();
}

QString backupOf(const QString &file)
{
    // Where ssh keeps the file as it was when it rewrites it to add a server's other keys.
    return file + QStringLiteral(".old");
}

} // namespace

OnceKnownHost::OnceKnownHost(const SSHFSShare &share, const QString &question)
    : m_kept(keptFile(share))
    , m_file(KnownHosts::writtenFile(share))
    , m_names(namesIn(question))
    , m_backupExisted(QFileInfo::exists(backupOf(m_file)))
{
    QFile file(m_file);
    m_existed = file.open(QIODevice::ReadOnly);
    m_permissions = file.permissions();
    // For a file that is not there yet this is a list of one empty line, so whatever is found
    // later counts as added.
    m_before = file.readAll().split('\n');
    if (m_names.isEmpty())
        logLine(LogCategory::mount(),
                QStringLiteral("The question names no host; every line ssh adds to %1 now is "
                               "taken for the key accepted once.")
                    .arg(m_file));
}

QString OnceKnownHost::keptFile(const SSHFSShare &share)
{
    const QString directory = RuntimeFolder::path();
    return directory.isEmpty()
               ? QString()
               : directory + QStringLiteral("/known_hosts-") + share.id.toString(QUuid::WithoutBraces);
}

QStringList OnceKnownHost::sshSettings(const SSHFSShare &share)
{
    const QString kept = keptFile(share);
    if (kept.isEmpty() || !QFileInfo::exists(kept))
        return {};
    // The setting replaces ssh's own list of files, so the user's files are named again, and
    // first; the kept file alone would hide the keys they hold.
    return {QStringLiteral("UserKnownHostsFile=") + KnownHosts::readFiles(share) + u' ' +
            SshOptions::quoteValue(SshOptions::literalPath(kept))};
}

void OnceKnownHost::forget(const SSHFSShare &share)
{
    const QString kept = keptFile(share);
    if (!kept.isEmpty() && QFile::exists(kept) && !QFile::remove(kept))
        logLine(LogCategory::mount(), QStringLiteral("Cannot remove ") + kept);
}

void OnceKnownHost::keep() const
{
    QFile file(m_file);
    // In place and under the lock that other writers may take, so that a line they add meanwhile
    // is not lost with a replaced file; the mode, owner and links stay as they are.
    if (!file.open(QIODevice::ReadWrite) || ::flock(file.handle(), LOCK_EX) != 0) {
        logLine(LogCategory::mount(), QStringLiteral("Cannot open %1: %2").arg(m_file, file.errorString()));
        return;
    }
    // Splitting and joining on the same character gives back the same bytes, with the final line
    // break held as an empty last element, so lines that are not moved return unchanged.
    QList<QByteArray> lines = file.readAll().split('\n');
    const QByteArray moved = movedLines(lines);
    if (moved.isEmpty())
        return;
    logLine(LogCategory::mount(), QStringLiteral("Moving %1 lines of a key accepted once from %2 to %3")
                                      .arg(moved.count('\n'))
                                      .arg(m_file, m_kept));
    QString error;
    // A failure here does not stop the steps below: the key was accepted for one mount, so its
    // lines are still taken out of the user's file.
    if (m_kept.isEmpty() || !KnownHosts::append(m_kept, moved, &error))
        logLine(LogCategory::mount(),
                QStringLiteral("No file of the share's own keeps the key, so a reconnect asks again."));
    const QByteArray rest = lines.join('\n');
    if (!file.resize(0) || !file.seek(0) || file.write(rest) != rest.size() || !file.flush()) {
        logLine(LogCategory::mount(), QStringLiteral("Cannot take the key accepted once out of %1: %2")
                                          .arg(m_file, file.errorString()));
        return;
    }
    // ssh makes the file private when it rewrites it to add the server's other keys.
    if (m_existed && file.permissions() != m_permissions)
        file.setPermissions(m_permissions);
    file.close();
    // A new file goes only when nothing but blanks is left in it; one that holds other lines
    // stays.
    if (!m_existed && rest.trimmed().isEmpty())
        QFile::remove(m_file);
    if (!m_backupExisted)
        QFile::remove(backupOf(m_file));
}

QByteArray OnceKnownHost::movedLines(QList<QByteArray> &lines) const
{
    const QSet<QByteArray> before(m_before.cbegin(), m_before.cend());
    const auto namesServer = [this](const QByteArray &line) {
        return m_names.isEmpty() || std::any_of(m_names.cbegin(), m_names.cend(), [&](const QString &name) {
                   return KnownHosts::namesHost(line, name);
               });
    };
    QByteArray moved;
    // If the file held A and now holds A, K and the empty last element, K goes to moved with its
    // line break, and lines keeps A and the empty element, which join as A and a line break. A
    // line that was there before stays, even if it names the server.
    lines.removeIf([&](const QByteArray &line) {
        const bool added = !before.contains(line) && !line.trimmed().isEmpty() && namesServer(line);
        if (added)
            moved += line + '\n';
        return added;
    });
    return moved;
}

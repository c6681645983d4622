#pragma once

#include "model/SSHFSShare.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// A host key the user took for one mount only. ssh knows no such answer: told "yes", it writes
// the key into the user's known hosts. What it wrote there for the host is moved afterwards into
// a file of the share's own in the private folder, which the share's sshfs reads beside the
// user's files, so that its reconnects know the key, until the share is no longer mounted.
class OnceKnownHost
{
public:
    // Taken just before ssh hears "yes" to question: what the file it writes to holds now.
    OnceKnownHost(const SSHFSShare &share, const QString &question);

    // Once ssh has written: moves the lines it added for the host out of the user's file into
    // the share's own, and leaves the user's file as it was.
    void keep() const;

    // The share's own file, whether or not there is one; empty without a private folder.
    static QString keptFile(const SSHFSShare &share);
    // For the share's sshfs while the share's own file exists: UserKnownHostsFile with the
    // user's files and that one.
    static QStringList sshSettings(const SSHFSShare &share);
    static void forget(const SSHFSShare &share);

private:
    // Takes the lines ssh added for the server out of lines.
    QByteArray movedLines(QList<QByteArray> &lines) const;

    QString m_kept;
    QString m_file;
    // As ssh names the server in known_hosts, and its address when it adds that too.
    QStringList m_names;
    QList<QByteArray> m_before;
    bool m_existed = false;
    QFile::Permissions m_permissions;
    bool m_backupExisted = false;
};

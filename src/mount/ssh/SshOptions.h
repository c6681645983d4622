#pragma once

#include "model/SSHFSShare.h"

#include <QString>
#include <QStringList>

#include <optional>

// The ssh settings ("Key=Value") that the check, the connection master and sshfs all pass, so
// that the check reaches what sshfs reaches.
class SshOptions
{
public:
    // sshfs's own ssh logs in with program and leaves the master behind; sshfs sends ssh's
    // errors nowhere, so they go to log.
    struct MasterLogin {
        QString program;
        QString log;
    };
    struct Connection {
        QString controlPath;
        int connectTimeoutSeconds = 20;
        std::optional<MasterLogin> opensMaster{};
        // An unknown host key is put to a person rather than taken (a run that may send a
        // stored secret); a share with strict checking always asks.
        bool asksAboutNewKeys = false;
    };

    // Without the port (sshfs and sftp take it as a flag) and without the share's extra options;
    // with LogLevel ERROR, which keeps the server's banner out of ssh's output, unless those set one.
    static QStringList settings(const SSHFSShare &share, const Connection &connection);
    // The settings among the share's extra options that sshfs hands on to ssh.
    static QStringList extraSettings(const SSHFSShare &share);
    // Whether the share's extra options give sshfs a way to the server other than our ssh.
    static bool replacesSsh(const SSHFSShare &share);
    // The share's extra options that would keep sshfs in the foreground.
    static QStringList foregroundOptions(const SSHFSShare &share);
    // One value for ssh's own option parser, quoted.
    static QString quoteValue(const QString &value);
    // A path in which ssh expands no "%" token.
    static QString literalPath(QString path);
    // The host without brackets, and bracketed where a ":" would end it (an IPv6 literal).
    static QString bareHost(const QString &host);
    static QString bracketedHost(const QString &host);
};

#pragma once

#include "model/SSHFSShare.h"

#include <QString>
#include <QStringList>

// Every ssh a run starts, made from one value: the share's destination and its options split
// once, and the settings ours add. Each program takes its argument vector (after the program's
// name) from one function here, so that the check reaches what sshfs reaches, and one setting
// more is one line in settingsOf().
class SshInvocation
{
public:
    // How long a master outlives its last session when no connection is kept open.
    static constexpr int idleSeconds = 10;

    // What a run adds to the share's own settings.
    struct Ours {
        // How long a connection may take to come up.
        int connectTimeoutSeconds = 20;
        // An unknown host key is put to a person rather than taken (a run that may send a
        // stored secret); a share with strict checking always asks.
        bool asksAboutNewKeys = false;
        // How long a master this run opens outlives its last session (ControlPersist).
        int persistSeconds = idleSeconds;
    };
    // sshfs's own ssh logs in with program and leaves the master behind; sshfs sends ssh's
    // errors nowhere, so they go to log.
    struct MasterLogin {
        QString program;
        QString log;
    };

    explicit SshInvocation(const SSHFSShare &share)
        : SshInvocation(share, Ours())
    {}
    SshInvocation(const SSHFSShare &share, Ours ours);

    const SSHFSShare &share() const { return m_share; }
    const Ours &ours() const { return m_ours; }
    // The same at the master's socket of a seat; empty: every ssh connects on its own.
    SshInvocation atSocket(const QString &controlPath) const;
    const QString &controlPath() const { return m_controlPath; }

    // Ours, without the port (ssh, sftp and sshfs take it as a flag) and without the share's
    // options; with LogLevel ERROR, which keeps the server's banner out of ssh's output, unless
    // those set one.
    QStringList settings() const;
    // The settings among the share's options that sshfs hands on to ssh.
    const QStringList &shareSettings() const { return m_shareSettings; }
    // Whether the share's options give sshfs a way to the server other than our ssh.
    bool replacesSsh() const { return m_replacesSsh; }
    // The share's options that would keep sshfs in the foreground.
    const QStringList &foregroundOptions() const { return m_foreground; }
    // The share's options as sshfs takes them, after ours.
    const QStringList &sshfsOptions() const { return m_sshfsOptions; }
    // "-F" and the file when the programs read another ssh configuration.
    const QStringList &configFile() const { return m_configFile; }
    // The port after flag ("-p" for ssh and sshfs, "-P" for sftp); nothing for 22, so that a
    // Port from the user's ssh configuration applies.
    QStringList portFlag(const QString &flag) const;
    // Everything the share gives that shapes its connection, for when ssh cannot resolve it.
    QStringList connectionFields() const;

    // sftp: the check of the server and the remote folder, its batch on standard input.
    QStringList folderCheck() const;
    // ssh that only logs in and leaves the master behind: no remote command, no shell.
    QStringList masterLogin() const;
    // ssh that opens one session on the master at socket and closes it at once, with no way to
    // connect on its own.
    QStringList sessionProbe(const QString &socket) const;
    // Asked of the master's socket alone, which opens no session.
    QStringList masterCheck(const QString &socket) const;
    // Ends the master at socket; the socket alone names it.
    static QStringList masterExit(const QString &socket);
    // sftp that shows the server's host key and logs in to nothing: a new key goes into
    // scratchFile alone, the keys of knownFiles count as known.
    QStringList hostKeyProbe(const QString &scratchFile, const QString &knownFiles) const;
    // ssh -G: what the user's configuration makes of the share, with the time limit and key
    // checking of a plain run, which shape nothing once a connection is up.
    QStringList resolution() const;
    // The ssh settings sshfs hands on: ours, then keptKeys (keys taken once), then how it uses
    // the master; opensMaster when its own ssh is the login.
    QStringList sshfsSettings(const QStringList &keptKeys, bool opensMaster) const;
    // sshfs splits its ssh command at spaces and keeps every backslash, so no word may hold a space.
    static QString sshCommand(const MasterLogin &login);

private:
    QStringList settingsOf(const Ours &ours, const QString &controlPath) const;
    static QStringList options(const QStringList &settings);
    // "--" keeps a host that starts with "-" from being read as an option.
    QStringList toHost() const;
    // The options of a login to the server, master and check alike.
    QStringList loginOptions(const QString &portOption) const;

    SSHFSShare m_share;
    Ours m_ours;
    QString m_controlPath;
    QStringList m_configFile;
    QStringList m_shareSettings;
    QStringList m_foreground;
    QStringList m_sshfsOptions;
    bool m_replacesSsh = false;
    bool m_setsLogLevel = false;
};

#pragma once

#include "model/SSHFSShare.h"
#include "mount/ssh/SshInvocation.h"
#include "platform/SystemProfile.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What ssh asks through its askpass program, told apart by the prompt's words and by which ssh
// asks.
namespace SshPrompt {

// The one server the share's stored secret is for, named as ssh names it in its own prompts.
struct Destination {
    QString login;
    QString host;
    // The share's identity file as ssh opens it; empty without one.
    QString identityFile;
};

// As ssh will use them once its configuration has applied: the host lower-cased or, for an address, in its
// numeric form, and the identity file with "~" expanded.
Destination destination(const SshInvocation &invocation);
// Hands the destination to ssh's children, and reads it back there.
void exportDestination(QProcessEnvironment &environment, const Destination &destination);
Destination importedDestination();

// The run that starts ssh: its process, and the tag that the share's sshfs carries.
struct Run {
    qint64 pid = 0;
    QString processTag;
};
// Hands this process, as the run, and the share's tag to ssh's children, and reads them back there.
void exportRun(QProcessEnvironment &environment, const SSHFSShare &share);
Run importedRun();
// Whether ssh is the one the run itself started for the share's server: a child of the run or
// of an sftp the run started, or the share's own sshfs's (its first login and the daemon's
// reconnects). An ssh that a ProxyCommand or ProxyJump starts is a child of another ssh or of a
// shell, and the environment it inherits cannot tell it apart: the process tree does.
bool startedByRun(const SystemProfile &profile, qint64 ssh, const Run &run);

// Exactly one of the prompts ssh itself writes for the destination: its password prompt, a
// keyboard-interactive password question of its server, or the passphrase of the share's
// identity file. Nothing a server on the way can word, so that the stored secret never
// reaches a jump host.
bool asksForStoredSecret(const QString &prompt, const Destination &destination);
// An unknown host's key, to be accepted with "yes".
bool asksAboutHostKey(const QString &prompt);
// Whether ssh was started (arguments with the program first) to carry another ssh's connection
// ("-W host:port", as ProxyJump runs each hop): everything it asks comes from a jump host.
bool carriesAnotherConnection(const QStringList &arguments);

// The environment of ssh's children: the share's keyring account and where to send questions.
inline constexpr char accountVariable[] = "HOLLOWMERE_KEYCHAIN_ACCOUNT";
inline constexpr char socketVariable[] = "HOLLOWMERE_PROMPT_SOCKET";
// The file that takes ssh's errors where sshfs sends ssh's standard error nowhere.
inline constexpr char loginLogVariable[] = "HOLLOWMERE_LOGIN_LOG";
// How askpass starts the words with which it ends an ssh that it gives no password, rather than
// let ssh send the server an empty one: for ssh's caller, a refused login.
inline constexpr char sshEnded[] = "ssh ended, no password sent: ";
// Why askpass gave no password when the keyring holds none for the share: no wrong password.
inline constexpr char noPasswordStored[] = "no password is stored for this share";
// The same for the passphrase of the share's key file.
inline constexpr char noPassphraseStored[] = "no passphrase is stored for this share's key file";
// The run's parts.
inline constexpr char runVariable[] = "HOLLOWMERE_RUN_PID";
inline constexpr char processTagVariable[] = "HOLLOWMERE_PROCESS_TAG";
// The destination's parts.
inline constexpr char loginVariable[] = "HOLLOWMERE_LOGIN";
inline constexpr char hostVariable[] = "HOLLOWMERE_HOST";
inline constexpr char identityVariable[] = "HOLLOWMERE_IDENTITY_FILE";

} // namespace SshPrompt

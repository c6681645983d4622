#pragma once

#include "platform/SystemProfile.h"

#include <QString>

// That the server refused a share's stored password, kept in the private runtime folder: askpass
// then keeps it from every ssh of the share, our runs' and sshfs's own reconnects alike, until the
// user stores a new one or mounts the share, so that one change of the password on the server
// costs one failed login and not one per reconnect, which fail2ban or pam_faillock would punish.
class RefusedPassword
{
public:
    // What askpass makes of an ask for the stored password, by the ssh that asks.
    enum class Ask {
        first,   // answered from the keyring, if it has one
        again,   // the same ssh asks the same prompt again, though nothing was sent the first time
        refused, // refused before, or now: the same ssh asks again after the answer
    };
    // One ssh process and its prompt, told apart from a later process with the same number.
    static QString asker(const SystemProfile &profile, qint64 pid, const QString &prompt);
    // Noted as the last ask of the share's account; an ask again after an answer notes the refusal.
    static Ask ask(const QString &account, const QString &asker);
    // The keyring's password went to this asker.
    static void answered(const QString &account, const QString &asker);
    // A run's diagnosis says the login was refused: noted if the stored password was sent since
    // then (milliseconds since the epoch), when ssh gave up without asking again.
    static void noteIfAnsweredSince(const QString &account, qint64 since);
    static bool isNoted(const QString &account);
    // A new password is stored, or the user mounts the share: the stored one may go out again.
    static void forget(const QString &account);
};

#pragma once

#include "model/SSHFSShare.h"

// Whether a run of the share may send a secret from the keyring: its login takes a password, or
// one is stored for it (askpass answers ssh's password prompts and the key file's passphrase
// from it). Such a run must not meet a host key that nobody confirmed, as a hop that plays the
// share's server would get the secret.
class StoredSecret
{
public:
    // A keyring that cannot be read counts as holding one: it may be read at the next reconnect.
    static bool mayBeSent(const SSHFSShare &share);
};

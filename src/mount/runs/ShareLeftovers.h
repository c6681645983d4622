#pragma once

#include "model/SSHFSShare.h"

// What a share's runs leave in the private folder once the share is not mounted any more: ssh's
// login log (each reconnect of sshfs's ssh makes it again) and the host key accepted for the
// mount only. The share's lock stays (RunLock): a lock file removed could let two runs lock two
// different files.
class ShareLeftovers
{
public:
    // Where sshfs's ssh writes its errors, which sshfs sends nowhere.
    static QString loginLog(const SSHFSShare &share);
    static void remove(const SSHFSShare &share);
};

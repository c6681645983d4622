#pragma once

#include "mount/outcome/MountOutcome.h"

#include <QString>

#include <optional>

// A password the user typed for a share that had none stored, asked to be remembered: it goes
// to the keyring once a run shows that the server took it, and is forgotten otherwise, so that
// a mistyped one is never kept.
class GivenPasswords
{
public:
    // Whether the run got past the login: it mounted, or failed at something that comes later.
    static bool loginWorked(const MountOutcome &outcome);
    // Stores given for account when the run that used it logged in.
    static void settle(const QString &account, const std::optional<QString> &given,
                       const MountOutcome &outcome);
};

#pragma once

#include "mount/SSHFSController.h"

// Refresh of a mounted share: unmounted and mounted again, so that what changed on the server
// shows at once instead of after sshfs's caches expire. An unmount that fails ends it there.
namespace ShareRefresh {
void run(SSHFSController &controller, const SSHFSShare &share, SSHFSController::Completion completion);
}

/*
 * Chains the mount to the unmount's completion, so the caller gets one outcome.
 */
#include "ShareRefresh.h"

#include <QPointer>

void ShareRefresh::run(SSHFSController &controller, const SSHFSShare &share,
                       SSHFSController::Completion completion)
{
    controller.unmount(
        share, [controller = QPointer(&controller), share, completion](const MountOutcome &unmounted) {
            // With the controller gone, the unmount's outcome is passed on, even a success.
            if (!unmounted.succeeded() || !controller) {
                completion(unmounted);
                return;
            }
            controller->mount(share, completion);
        });
}

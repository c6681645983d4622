#pragma once

#include "mount/outcome/MountOutcome.h"
#include "platform/ChildProcess.h"

#include <QString>

#include <functional>

class QObject;

// The steps every run of the engine takes the same way.
namespace RunSteps {

using Completion = std::function<void(const MountOutcome &)>;
using ChildDone = std::function<void(const ChildProcess::Result &)>;

// Starts the command as a child of owner, relayed to the mount log; done gets what it left once
// it ended. When it cannot start, logs failureLog (if any) with the reason and completes false
// instead.
ChildProcess *startChild(QObject *owner, ChildProcess::Command command, const QString &failureLog,
                         Completion completion, ChildDone done);
// Completes on context's thread, never inside the caller's own call; callable from any thread.
void finishLater(QObject *context, Completion completion, MountOutcome outcome);

} // namespace RunSteps

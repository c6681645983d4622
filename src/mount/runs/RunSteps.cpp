/*
 * Starts a run's child program and reports how a run ended. A child that started reports to done,
 * one that could not start to completion with programMissing, so a caller gets the end through one
 * of the two.
 */
#include "RunSteps.h"

#include "platform/Log.h"

#include <QObject>

ChildProcess *RunSteps::startChild(QObject *owner, ChildProcess::Command command, const QString &failureLog,
                                   Completion completion, ChildDone done)
{
    command.relayCategory = &LogCategory::mount();
    ChildProcess *child = ChildProcess::start(command, owner);
    QObject::connect(child, &ChildProcess::finished, owner,
                     [failureLog, completion, done](const ChildProcess::Result &result) {
                         if (result.started) {
                             done(result);
                             return;
                         }
                         if (!failureLog.isEmpty())
                             logLine(LogCategory::mount(), failureLog + result.error);
                         completion(
                             MountOutcome::failure(MountOutcome::Reason::programMissing, result.error));
                     });
    return child;
}

void RunSteps::finishLater(QObject *context, Completion completion, MountOutcome outcome)
{
    // The call waits in context's event queue; if context is destroyed first, it is dropped and
    // completion never runs.
    QMetaObject::invokeMethod(
        context, [completion = std::move(completion), outcome] { completion(outcome); },
        Qt::QueuedConnection);
}

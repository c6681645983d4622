#include "MountOutcome.h"

MountOutcome MountOutcome::failure(Reason reason, QString detail)
{
    MountOutcome outcome;
    outcome.m_reason = reason;
    outcome.m_detail = std::move(detail);
    return outcome;
}

MountOutcome MountOutcome::noAnswerWithin(int seconds)
{
    return failure(Reason::noAnswer, tr("%n s", nullptr, seconds));
}

QString MountOutcome::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::none:
        return tr("succeeded");
    case Reason::authenticationRefused:
        return tr("authentication refused");
    case Reason::connectionRefused:
        return tr("connection refused");
    case Reason::noAnswer:
        return tr("no answer");
    case Reason::connectionDropped:
        return tr("connection dropped by the server");
    case Reason::hostUnknown:
        return tr("host unknown");
    case Reason::hostKeyUnknown:
        return tr("host key not known");
    case Reason::hostKeyChanged:
        return tr("host key changed");
    case Reason::remoteFolderMissing:
        return tr("remote folder missing");
    case Reason::remotePathUnsendable:
        return tr("a line break cannot be sent to the server's file service");
    case Reason::mountPointInUse:
        return tr("mount point in use");
    case Reason::mountPointUnusable:
        return tr("mount point not usable");
    case Reason::optionRefused:
        return tr("option refused");
    case Reason::programMissing:
        return tr("program missing");
    case Reason::checkFailed:
        return tr("the check of the server failed");
    case Reason::sshfsFailed:
        return tr("sshfs failed");
    case Reason::unmountFailed:
        return tr("unmount failed");
    case Reason::cancelled:
        return tr("cancelled");
    }
    return {};
}

QString MountOutcome::description() const
{
    const QString reason = reasonText(m_reason);
    if (m_reason == Reason::noAnswer && m_detail.endsWith(QLatin1String(" s")))
        return tr("no answer within %1").arg(m_detail);
    return m_detail.isEmpty() ? reason : tr("%1: %2").arg(reason, m_detail);
}

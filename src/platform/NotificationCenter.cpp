/*
 * Turns a posted name into the matching Qt signal of one shared object, created on first use.
 */
#include "NotificationCenter.h"

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString &name)
{
    if (name == sshfsSharesDidChange)
        Q_EMIT sharesDidChange();
    else if (name == connectionIntervalChanged)
        Q_EMIT intervalChanged();
}

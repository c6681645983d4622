#pragma once

#include <QHash>
#include <QUuid>

// How long a share that keeps failing waits before its next try: 2 s, 10 s, 30 s, 2 min, then
// every 5 min. A wake or a change of the network starts every share from the first wait again.
class ReconnectSchedule
{
public:
    // The wait before the next try of id, in milliseconds; the try counts as made.
    int nextWait(const QUuid &id);
    void forget(const QUuid &id) { m_tries.remove(id); }
    void reset() { m_tries.clear(); }

private:
    QHash<QUuid, int> m_tries;
};

#pragma once

#include <QList>

// Programs that only sleep, started detached so that a thousand of them hold no pipes of ours;
// all are killed when this goes.
class SleepingChildren
{
public:
    explicit SleepingChildren(int count);
    ~SleepingChildren();
    SleepingChildren(const SleepingChildren &) = delete;
    SleepingChildren &operator=(const SleepingChildren &) = delete;

    qsizetype count() const { return m_pids.size(); }

private:
    QList<qint64> m_pids;
};

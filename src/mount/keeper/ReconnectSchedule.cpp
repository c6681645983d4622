/*
 * Picks each wait from a fixed table by the share's count of tries, staying at the last.
 */
#include "ReconnectSchedule.h"

#include <array>

namespace {
constexpr std::array waitsSeconds{2, 10, 30, 120, 300};
}

int ReconnectSchedule::nextWait(const QUuid &id)
{
    const int tries = m_tries.value(id);
    m_tries.insert(id, tries + 1);
    return waitsSeconds[std::min<size_t>(tries, waitsSeconds.size() - 1)] * 1000;
}

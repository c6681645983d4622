#pragma once

#include "mount/state/MountState.h"

#include <QCoreApplication>
#include <QString>

// A share's state in words, one spelling for every view. The menu writes it inside an item, in
// lower case; the window gives it a cell of its own and says whether a run mounts or unmounts;
// the command line's words are fixed, for scripts, and never translated.
class MountStateText
{
    Q_DECLARE_TR_FUNCTIONS(MountStateText)
public:
    enum class Form { inItem, inCell, word };

    // now: the clock in milliseconds since the epoch that a next try is counted from; 0, the
    // real one.
    static QString text(const MountState::Entry &entry, Form form, qint64 now = 0);
};

#pragma once

#include "NewShareDefaults.h"
#include "SSHFSShare.h"

#include <QList>

// Shares of an exported list added to the user's own. A share that is there already (by the
// same fields, whatever id, name or mount point it was given) is skipped, so a list imported
// twice adds nothing the second time; an id in use gets a new one, and a name or mount point in
// use is numbered as a new share's mount point is.
class ShareImport
{
public:
    struct Counts {
        int added = 0;
        int skipped = 0;
    };

    // others are shares the user sees beside the own ones (the managed lists): theirs count as
    // taken too.
    static Counts merge(QList<SSHFSShare> &own, const QList<SSHFSShare> &others,
                        const QList<SSHFSShare> &incoming, const NewShareDefaults &defaults);
    // Equal in all but what an import may change, and the password, which is never exported.
    static bool sameShare(const SSHFSShare &one, const SSHFSShare &other);
};

#pragma once

#include "SSHFSShare.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

// Shares that the system lists for every user: Hollowmere/shares.json in each folder of
// XDG_CONFIG_DIRS, a JSON array in the stored form. They are read here only; nothing of them is
// ever written into a user's own list.
class ManagedShares
{
    Q_DECLARE_TR_FUNCTIONS(ManagedShares)
public:
    struct Lists {
        // In the order of the folders; of two with one id, the earlier folder's.
        QList<SSHFSShare> shares;
        // One line per file that is there but cannot be read, naming the file and the cause.
        QStringList unreadable;
    };

    // The files looked for, whether they are there or not.
    static QStringList files();
    static Lists read();
    // The files' bytes as they are, to tell a change without decoding them.
    static QByteArray contents();
};

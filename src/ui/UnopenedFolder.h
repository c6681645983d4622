#pragma once

#include "platform/FolderOpener.h"

#include <QCoreApplication>
#include <QString>

// A folder that nothing could open, told to the user: why, and a way on (its path on the
// clipboard, to paste into a file manager or a terminal).
class UnopenedFolder
{
    Q_DECLARE_TR_FUNCTIONS(UnopenedFolder)
public:
    // Puts the folder's path on the clipboard and says so, after the reason.
    static QString report(const QString &folder, const FolderOpener::Outcome &outcome);
};

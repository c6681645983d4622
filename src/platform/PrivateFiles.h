#pragma once

#include <QString>

// The settings hold every share's host, login and paths: what we create for them is the
// owner's alone. A folder that is there already keeps its mode; the user chose it.
class PrivateFiles
{
public:
    static constexpr unsigned folderMode = 0700;
    static constexpr unsigned fileMode = 0600;

    // Creates the folder and each missing one above it; 0 or the errno of the step that failed.
    static int makeFolder(const QString &path);
};

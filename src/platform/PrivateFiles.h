#pragma once

#include <QByteArray>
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
    // Writes the file whole through a file renamed over it, with fileMode, also when one with
    // another mode was there; false when it could not.
    static bool writeFile(const QString &path, const QByteArray &contents);
};

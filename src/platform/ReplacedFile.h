#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A file of someone else's (a desktop's bookmark list) rewritten whole without ever leaving it
// half written: a new file beside it is written, synced and read back, and only then renamed
// over it. A symbolic link is followed, so the link stays and its target changes; the file
// keeps its mode, and one the user made read-only is left alone.
class ReplacedFile
{
    Q_DECLARE_TR_FUNCTIONS(ReplacedFile)
public:
    enum class Outcome { replaced, changedMeanwhile, failed };

    // The file's bytes, empty when there is none; nullopt with the cause in *error when it exists
    // but cannot be read or is no regular file of at most RegularFile::maxBytes, which is then
    // never replaced either.
    static std::optional<QByteArray> read(const QString &path, QString *error);
    // Replaces the file with contents if it still holds expected (no file counts as empty), so
    // that a change another program made since it was read is never written over.
    static Outcome replace(const QString &path, const QByteArray &expected, const QByteArray &contents,
                           QString *error);
    // The file that path names at the end of its symbolic links, also when that file is not
    // there yet; path itself when it is no link.
    static QString linkTarget(const QString &path);
};

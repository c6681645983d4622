#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A file that someone else may have put in place of a plain one: read only when it is a regular
// file (links followed) of bounded size. A FIFO is never waited for, a device never read without
// end; the open itself does not block.
class RegularFile
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
public:
    static constexpr qint64 maxBytes = 1 << 20;

    // The file's bytes, empty when there is none; nullopt with the cause in *error when it exists
    // but is no regular file of at most maxBytes, or cannot be read.
    static std::optional<QByteArray> read(const QString &path, QString *error);
    // An open file's bytes to its end, or up to one byte past limit (so that a file grown since
    // it was measured still counts as too large); a failed read leaves its errno in *cause.
    static QByteArray readFrom(int descriptor, qint64 limit, int *cause);
};

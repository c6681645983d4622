#pragma once

#include "SSHFSShare.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// A share list in a file of its own, to take to another account or to put in the system's
// managed lists: a JSON array in the stored form, never with a password.
class ExportedShares
{
    Q_DECLARE_TR_FUNCTIONS(ExportedShares)
public:
    // Indented, one line ending after it.
    static QByteArray text(const QList<SSHFSShare> &shares);
    // False with the cause in *error; the file is replaced whole, readable by its owner alone.
    static bool write(const QString &path, const QList<SSHFSShare> &shares, QString *error);
    // As the store reads its own list, from a regular file of bounded size; nullopt with the
    // file and the cause in *error.
    static std::optional<QList<SSHFSShare>> read(const QString &path, QString *error);
};

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The sftp batch that checks a remote folder: "cd" with the path escaped by sftp's own word
// rules, so no shell ever reads it.
namespace SftpBatch {

// The path as the server's file service takes it: "~" and "~/..." are the login's home, which
// neither sftp's "cd" nor sshfs expands, and a path relative to the home means the same.
QString serverPath(const QString &remotePath);

// nullopt for a path that no batch line can hold (a line break or a NUL ends the command).
std::optional<QByteArray> folderCheck(const QString &remotePath);

} // namespace SftpBatch

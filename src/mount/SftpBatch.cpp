#include "SftpBatch.h"

std::optional<QByteArray> SftpBatch::folderCheck(const QString &remotePath)
{
    const QByteArray path = remotePath.toUtf8();
    if (path.contains('\n') || path.contains('\r') || path.contains('\0'))
        return std::nullopt;
    // The home folder, where sshfs starts with an empty path.
    if (path.isEmpty())
        return QByteArrayLiteral("pwd\n");
    // sftp takes every escaped byte literally; for "cd" it also undoes the escapes of glob signs.
    QByteArray line = QByteArrayLiteral("cd ");
    for (const char byte : path)
        line.append('\\').append(byte);
    return line + '\n';
}

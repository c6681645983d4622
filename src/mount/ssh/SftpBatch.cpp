#include "SftpBatch.h"

QString SftpBatch::serverPath(const QString &remotePath)
{
    if (remotePath != u'~' && !remotePath.startsWith(QLatin1String("~/")))
        return remotePath;
    qsizetype start = 1;
    while (start < remotePath.size() && remotePath[start] == u'/')
        ++start;
    return remotePath.mid(start);
}

std::optional<QByteArray> SftpBatch::folderCheck(const QString &remotePath)
{
    const QByteArray path = serverPath(remotePath).toUtf8();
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

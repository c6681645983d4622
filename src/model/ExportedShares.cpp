/*
 * Turns a share list into indented JSON and back, and writes or reads it as a file. Passwords are
 * dropped on the way out, and reading uses the decoder of ShareStore. Failures come back as false
 * or nullopt, with a message if the caller passed an error pointer.
 */
#include "ExportedShares.h"

#include "ShareStore.h"
#include "platform/PrivateFiles.h"
#include "platform/RegularFile.h"

#include <QFileInfo>

QByteArray ExportedShares::text(const QList<SSHFSShare> &shares)
{
    // Made an array explicitly, so that an empty list is written as "[]" and not as "null".
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // A copy on purpose: the password is cleared in it, not in the caller's list.
    for (SSHFSShare share : shares) {
        share.password.reset();
        array.push_back(share.toJson());
    }
    return QByteArray::fromStdString(
               array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) +
           '\n';
}

bool ExportedShares::write(const QString &path, const QList<SSHFSShare> &shares, QString *error)
{
    // It names servers, logins and folders: as private as the settings it comes from.
    if (PrivateFiles::writeFile(path, text(shares)))
        return true;
    if (error)
        *error = tr("%1 could not be written").arg(path);
    return false;
}

std::optional<QList<SSHFSShare>> ExportedShares::read(const QString &path, QString *error)
{
    // RegularFile reads a missing file as an empty one.
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = tr("%1 does not exist").arg(path);
        return std::nullopt;
    }
    QString reason;
    const std::optional<QByteArray> bytes = RegularFile::read(path, &reason);
    std::optional<QList<SSHFSShare>> shares;
    if (bytes)
        shares = ShareStore::decode(*bytes, &reason);
    if (!shares && error)
        *error = bytes ? tr("%1 holds no share list: %2").arg(path, reason) : reason;
    return shares;
}

#pragma once

#include "SSHFSAuthMethod.h"
#include "UnknownMembers.h"

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>

// One remote directory mounted at one local folder; model/ShareFields says how each member is
// stored, edited and passed on. An aggregate, so that code builds records
// with designated initializers in field order; the members without a default initializer must
// be given (-Wmissing-field-initializers, an error in our builds), the others may be left out.
struct SSHFSShare {
    QUuid id = QUuid::createUuid();
    QString name;
    QString host;
    QString user;
    std::optional<QString> password; // kept for the stored form only; passwords live in the keyring
    std::optional<QString> identityFilePath;
    QString remotePath;
    QString localMountPoint;
    qint64 port = 22;
    QString volumeName;
    std::optional<QString> options;
    bool reconnect = true;
    bool autoCache = true;
    bool noReadahead = true;
    bool directIO = false;
    bool followSymlinks = true;
    bool disableHardlink = false;
    bool strictHostKeyChecking = false;
    bool noAppleDouble = true;
    bool kernelCache = true;
    qint64 serverAliveInterval = 15;
    bool serverAliveIntervalUse = true;
    qint64 serverAliveCountMax = 3;
    bool serverAliveCountMaxUse = true;
    qint64 cacheTimeout = 300;
    bool cacheTimeoutUse = false;
    bool deferPermissions = false;
    bool autoMount = false;
    SSHFSAuthMethod authMethod = SSHFSAuthMethod::identityFile;
    bool autoMountOnLogin = false;
    bool showInFileManager = true;
    UnknownMembers unknown = {};
    // Never stored: the system's list the share comes from, empty for the user's own.
    QString managedBy = {};

    QString idText() const;
    QString keychainAccount() const;
    QString processTag() const;
    bool isManaged() const { return !managedBy.isEmpty(); }

    bool operator==(const SSHFSShare &other) const = default;

    // The stored form: the known members in field order, then the unknown ones as they came.
    nlohmann::ordered_json toJson() const;
    // Strict reader of the stored form: nullopt with a description in *error when the object
    // lacks a member, has one of the wrong type, or holds a value out of range.
    static std::optional<SSHFSShare> fromJson(const nlohmann::ordered_json &object, QString *error);
};

// The canonical upper-case 36-character form used everywhere a UUID is written.
QString uuidText(const QUuid &uuid);

Q_DECLARE_METATYPE(SSHFSShare)

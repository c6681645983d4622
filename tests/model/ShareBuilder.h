#pragma once

#include "model/SSHFSShare.h"

#include <QMetaType>
#include <QtTest>

#include <functional>

// A complete record with plain values; each test changes only the fields it is about.
inline SSHFSShare makeShare(const QString &name = QStringLiteral("archive"))
{
    return SSHFSShare{.name = name,
                      .host = QStringLiteral("files.example.org"),
                      .user = QStringLiteral("alice"),
                      .password = std::nullopt,
                      .identityFilePath = std::nullopt,
                      .remotePath = QStringLiteral("/srv/") + name,
                      .localMountPoint = QStringLiteral("/home/alice/Remote/") + name,
                      .volumeName = name,
                      .options = std::nullopt};
}

inline SSHFSShare withOptionals(SSHFSShare share)
{
    share.password = QStringLiteral("hunter2");
    share.identityFilePath = QStringLiteral("/home/alice/.ssh/id_ed25519");
    share.options = QStringLiteral("allow_other,uid=1000");
    return share;
}

// Lets QCOMPARE print a differing record in its stored form.
inline char *toString(const SSHFSShare &share)
{
    return qstrdup(share.toJson().dump().c_str());
}

using ShareChange = std::function<void(SSHFSShare &)>;

Q_DECLARE_METATYPE(ShareChange)

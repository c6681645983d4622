#include "model/SSHFSShare.h"

#include <QtTest>

using nlohmann::ordered_json;

class TestSSHFSShare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
};

void TestSSHFSShare::defaults()
{
    const SSHFSShare share{.name = {},
                           .host = {},
                           .user = {},
                           .password = {},
                           .identityFilePath = {},
                           .remotePath = {},
                           .localMountPoint = {},
                           .volumeName = {},
                           .options = {}};
    QCOMPARE(share.port, 22);
}

QTEST_GUILESS_MAIN(TestSSHFSShare)
#include "tst_sshfsshare.moc"

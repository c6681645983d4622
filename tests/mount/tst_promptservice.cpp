/*
 * Checks that constructing a PromptService is enough to put its socket on disk, inside the runtime
 * folder, owned by the effective user and closed to group and others.
 */
#include "mount/trust/PromptService.h"
#include "platform/RuntimeFolder.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The socket askpass asks through, in the private folder.
class TestPromptService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void socketIsTheUsersAlone();
};

void TestPromptService::socketIsTheUsersAlone()
{
    PromptService service;
    const QString path = service.socketPath();
    QVERIFY(path.startsWith(RuntimeFolder::path() + u'/'));
    struct stat status = {};
    // lstat looks at the path itself, so a link to a socket fails here.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_uid, ::geteuid());
    QCOMPARE(status.st_mode & 07777, 0600u);
}

QTEST_GUILESS_MAIN(TestPromptService)
#include "tst_promptservice.moc"

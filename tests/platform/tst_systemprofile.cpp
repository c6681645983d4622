/*
 * Pins the values of the Linux and macOS profiles and checks what is worked out from them: unmount
 * arguments, FUSE availability, resource paths and the default resource directory. A test builds a
 * profile, replaces fields where the real machine must not matter, and queries it. File checks run
 * against a temporary directory, while the default directory is steered through an environment
 * variable that EnvironmentOverride puts back at the end of its scope. The last test needs the
 * built resources and an sshfs on PATH.
 */
#include "fixtures/MacOSProfile.h"
#include "platform/SystemProfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Sets or clears an environment variable for one scope.
class EnvironmentOverride
{
public:
    // The members are initialized before the body runs, so the old value is saved before set()
    // replaces it. An unset variable is kept as nullopt, apart from one that is set but empty.
    EnvironmentOverride(const char *name, const std::optional<QByteArray> &value)
        : m_name(name)
        , m_previous(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~EnvironmentOverride() { set(m_previous); }

private:
    void set(const std::optional<QByteArray> &value)
    {
        // No value means unset, which is not the same as an empty string for code that asks
        // whether the variable exists.
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char *m_name;
    std::optional<QByteArray> m_previous;
};

// Creates an empty file without execute permission, or empties an existing one. It fails when the
// parent folder is missing.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TestSystemProfile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linuxProfile();
    void macOSProfile();
    void isFuseAvailable_data();
    void isFuseAvailable();
    void resourcePath();
    void defaultResourceDir();
    void buildTreeHasResources();
};

void TestSystemProfile::linuxProfile()
{
    const SystemProfile profile = SystemProfile::forLinux(u"/opt/hm/share/hollowmere"_s);
    QCOMPARE(profile.resourceDir, u"/opt/hm/share/hollowmere"_s);
    QCOMPARE(profile.sshfsResource, u"bin/sshfs"_s);
    QCOMPARE(profile.askpassResource, u"bin/hollowmere-askpass"_s);
    QCOMPARE(profile.sftpProgram, u"/usr/bin/sftp"_s);
    // The marker is the tail of the full path: /opt/hm/share/hollowmere plus bin/sshfs ends in
    // exactly this text, wherever the program is installed.
    QCOMPARE(profile.sshfsProcessMarker, u"share/hollowmere/bin/sshfs"_s);
    QCOMPARE(profile.psProgram, u"/bin/ps"_s);
    // The "=" after command gives the column an empty title, so ps prints no header line.
    QCOMPARE(profile.psArguments, (QStringList{u"ax"_s, u"-o"_s, u"command="_s}));
    // The format goes with one source of the table: here the path is filled and the program empty,
    // on macOS the other way round.
    QCOMPARE(profile.mountTableFormat, MountTableFormat::procMountinfo);
    QCOMPARE(profile.mountProgram, QString());
    QCOMPARE(profile.mountInfoPath, u"/proc/self/mountinfo"_s);
    // resolved once, so unmounting never depends on PATH later
    QVERIFY(QDir::isAbsolutePath(profile.unmountProgram));
    // Only the file name is compared, as the folder depends on the machine.
    QCOMPARE(QFileInfo(profile.unmountProgram).fileName(), u"fusermount3"_s);
    // -z detaches the mount at once even while files on it are still open.
    QCOMPARE(profile.unmountArgumentsBefore, (QStringList{u"-u"_s, u"-z"_s}));
    QCOMPARE(profile.fuseRequiredPaths, (QStringList{u"/dev/fuse"_s, profile.unmountProgram}));
    QCOMPARE(profile.fuseAnyOfPaths, QStringList());
    QCOMPARE(profile.dialect, SshfsDialect::libfuse3);
    QCOMPARE(profile.createsMissingMountPoint, true);
    QCOMPARE(profile.fuseDownloadPage, QUrl(u"https://github.com/libfuse/libfuse"_s));
    QCOMPARE(profile.fuseName, u"FUSE"_s);
    // This machine's package manager says how FUSE is installed.
    if (!QStandardPaths::findExecutable(u"apt"_s).isEmpty())
        QCOMPARE(profile.fuseInstallCommand, u"sudo apt install fuse3"_s);
    // The path comes last and as one list element, so its space and quote need no escaping.
    QCOMPARE(profile.unmountArguments(u"/home/a/it's mine"_s),
             (QStringList{u"-u"_s, u"-z"_s, u"/home/a/it's mine"_s}));
}

void TestSystemProfile::macOSProfile()
{
    // The leading :: picks the fixture's function; inside this class the plain name means the test
    // slot itself.
    const SystemProfile profile = ::macOSProfile(u"/Applications/Hollowmere.app/Contents/Resources"_s);
    QCOMPARE(profile.resourceDir, u"/Applications/Hollowmere.app/Contents/Resources"_s);
    QCOMPARE(profile.sshfsResource, u"bin/sshfs"_s);
    QCOMPARE(profile.askpassResource, u"bin/hollowmere-askpass"_s);
    QCOMPARE(profile.sftpProgram, u"/usr/bin/sftp"_s);
    QCOMPARE(profile.sshfsProcessMarker, u"Resources/bin/sshfs"_s);
    QCOMPARE(profile.psProgram, u"/bin/ps"_s);
    QCOMPARE(profile.psArguments, (QStringList{u"ax"_s, u"-o"_s, u"command="_s}));
    QCOMPARE(profile.mountTableFormat, MountTableFormat::mountCommandText);
    QCOMPARE(profile.mountProgram, u"/sbin/mount"_s);
    QCOMPARE(profile.mountInfoPath, QString());
    QCOMPARE(profile.unmountProgram, u"/usr/sbin/diskutil"_s);
    QCOMPARE(profile.unmountArgumentsBefore, (QStringList{u"unmount"_s, u"force"_s}));
    // Nothing is required by itself; one of the paths below is enough.
    QCOMPARE(profile.fuseRequiredPaths, QStringList());
    QCOMPARE(profile.fuseAnyOfPaths,
             (QStringList{u"/Library/Filesystems/macfuse.fs"_s, u"/Library/Filesystems/osxfusefs.fs"_s,
                          u"/Library/Frameworks/OSXFUSE.framework"_s}));
    QCOMPARE(profile.dialect, SshfsDialect::macFuse);
    QCOMPARE(profile.createsMissingMountPoint, false);
    QCOMPARE(profile.fuseDownloadPage, QUrl(u"https://github.com/osxfuse/osxfuse/releases"_s));
    QCOMPARE(profile.fuseName, u"macFUSE"_s);
    QCOMPARE(profile.unmountArguments(u"/Volumes/My Disk"_s),
             (QStringList{u"unmount"_s, u"force"_s, u"/Volumes/My Disk"_s}));
}

void TestSystemProfile::isFuseAvailable_data()
{
    // Names in the scratch directory: "file" and "bundle" (a directory) exist, "gone" does not.
    QTest::addColumn<QStringList>("required");
    // The required paths must all exist, and of these at least one, unless the list is empty.
    QTest::addColumn<QStringList>("anyOf");
    QTest::addColumn<bool>("expected");

    const QString file = u"file"_s, bundle = u"bundle"_s, gone = u"gone"_s;
    QTest::newRow("nothing asked for") << QStringList() << QStringList() << true;
    QTest::newRow("all required exist") << QStringList{file, bundle} << QStringList() << true;
    QTest::newRow("one required missing") << QStringList{file, gone} << QStringList() << false;
    QTest::newRow("any-of: the first exists") << QStringList() << QStringList{bundle, gone} << true;
    // The search has to go on past missing entries; stopping at the first would give false here.
    QTest::newRow("any-of: only the last exists") << QStringList() << QStringList{gone, gone, file} << true;
    QTest::newRow("any-of: none exists") << QStringList() << QStringList{gone, gone} << false;
    // Both conditions must hold, so a satisfied list cannot make up for the other one, here or in
    // the next row.
    QTest::newRow("required fine, any-of none") << QStringList{file} << QStringList{gone} << false;
    QTest::newRow("required missing, any-of fine") << QStringList{gone} << QStringList{bundle} << false;
}

void TestSystemProfile::isFuseAvailable()
{
    QFETCH(QStringList, required);
    QFETCH(QStringList, anyOf);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    QVERIFY(touch(dir.filePath(u"file"_s)));
    QVERIFY(QDir(dir.path()).mkdir(u"bundle"_s));
    // The list is taken by value, so the names are turned into full paths in a copy and the
    // fetched row stays as it was.
    const auto inDir = [&dir](QStringList names) {
        for (QString &name : names)
            name = dir.filePath(name);
        return names;
    };
    SystemProfile profile = SystemProfile::forLinux(dir.path());
    // Both lists are replaced, so the result does not depend on whether this machine has FUSE.
    profile.fuseRequiredPaths = inDir(required);
    profile.fuseAnyOfPaths = inDir(anyOf);
    QCOMPARE(profile.isFuseAvailable(), expected);
}

void TestSystemProfile::resourcePath()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"bin"_s));
    QVERIFY(touch(dir.filePath(u"bin/sshfs"_s)));
    // a link whose target is gone cannot be run, so it counts as missing
    QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), dir.filePath(u"bin/hollowmere-askpass"_s)));
    const SystemProfile profile = SystemProfile::forLinux(dir.path());
    // The file is empty and not executable, so resourcePath() asks only whether it exists.
    QCOMPARE(profile.resourcePath(u"bin/sshfs"_s), dir.path() + u"/bin/sshfs"_s);
    QCOMPARE(profile.resourcePath(u"bin/hollowmere-askpass"_s), QString());
    // A missing resource gives an empty string rather than a path that leads nowhere.
    QCOMPARE(profile.resourcePath(u"bin/missing"_s), QString());
}

void TestSystemProfile::defaultResourceDir()
{
    {
        // The inner block ends this override before the next one begins, so the second part starts
        // from the original environment.
        const EnvironmentOverride resourceDir("HOLLOWMERE_RESOURCE_DIR", QByteArray("/elsewhere/res"));
        QCOMPARE(SystemProfile::defaultResourceDir(), u"/elsewhere/res"_s);
        QCOMPARE(SystemProfile::current().resourceDir, u"/elsewhere/res"_s);
    }
    // The variable may be set where the tests run, so it has to be cleared to reach the fallback.
    // For a program in /build/bin that is /build/share/hollowmere.
    const EnvironmentOverride resourceDir("HOLLOWMERE_RESOURCE_DIR", std::nullopt);
    QCOMPARE(SystemProfile::defaultResourceDir(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/hollowmere"_s));
}

void TestSystemProfile::buildTreeHasResources()
{
    // Tests run from the build tree's bin directory, next to the linked resources.
    const EnvironmentOverride resourceDir("HOLLOWMERE_RESOURCE_DIR", std::nullopt);
    const SystemProfile profile = SystemProfile::current();
    const QString sshfs = profile.resourcePath(profile.sshfsResource);
    // This must come before the comparison: canonicalFilePath() is empty for a missing file, so
    // two missing programs would compare equal.
    QVERIFY(!sshfs.isEmpty());
    // Links are resolved on both sides, so a linked resource equals the program it points to.
    QCOMPARE(QFileInfo(sshfs).canonicalFilePath(),
             QFileInfo(QStandardPaths::findExecutable(u"sshfs"_s)).canonicalFilePath());
    // A missing resource fails here as well, since an empty path is not executable.
    QVERIFY(QFileInfo(profile.resourcePath(profile.askpassResource)).isExecutable());
}

// applicationDirPath() needs the QCoreApplication that this main creates.
QTEST_GUILESS_MAIN(TestSystemProfile)
#include "tst_systemprofile.moc"

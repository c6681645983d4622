/*
 * Fills in the Linux values of the platform profile and answers a few questions from them.
 * forLinux builds the whole struct in one go, looking up the fusermount3 and package manager
 * programs as it runs, so a profile is a snapshot: a program installed later changes a path or
 * command only in a newly built one. current() feeds it the default resource folder. The const
 * methods read only the profile's fields and the disk, so they also work on a profile filled in by
 * hand.
 */
#include "SystemProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString fusermountPath()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    // The fallback need not exist: forLinux also lists this path as required, so isFuseAvailable
    // then reports FUSE as missing.
    return found.isEmpty() ? QStringLiteral("/usr/bin/fusermount3") : found;
}

// QFileInfo::exists is overloaded, so its bare name cannot be passed to the algorithms in
// isFuseAvailable; this function can.
bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

// The first package manager found names the command; sudo, as installing needs root.
QString packageManagersFuseCommand()
{
    static const std::pair<const char *, const char *> managers[] = {
        {"apt", "sudo apt install fuse3"},
        {"dnf", "sudo dnf install fuse3"},
        {"zypper", "sudo zypper install fuse3"},
        {"pacman", "sudo pacman -S fuse3"},
    };
    // Order decides where several are installed: with both apt and dnf on the PATH, the apt
    // command is returned.
    for (const auto &[program, command] : managers) {
        if (!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QLatin1String(command);
    }
    return {};
}

} // namespace

SystemProfile SystemProfile::forLinux(const QString &resourceDir)
{
    // Looked up once, so the program that unmounts and the one isFuseAvailable checks are the same
    // file.
    const QString fusermount = fusermountPath();
    return {
        .resourceDir = resourceDir,
        .sshfsResource = QStringLiteral("bin/sshfs"),
        .askpassResource = QStringLiteral("bin/hollowmere-askpass"),
        .sftpProgram = QStringLiteral("/usr/bin/sftp"),
        .sshProgram = QStringLiteral("/usr/bin/ssh"),
        .sshSystemConfig = QStringLiteral("/etc/ssh/ssh_config"),
        .sshfsProcessMarker = QStringLiteral(HOLLOWMERE_RESOURCE_SUBDIR "/bin/sshfs"),
        .processTablePath = QStringLiteral("/proc"),
        .psProgram = QStringLiteral("/bin/ps"),
        .psArguments = {QStringLiteral("ax"), QStringLiteral("-o"), QStringLiteral("command=")},
        .mountTableFormat = MountTableFormat::procMountinfo,
        .mountProgram = {},
        .mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
        .backingDevicePath = QStringLiteral("/sys/class/bdi"),
        .readAheadRulePaths = {QStringLiteral("/etc/udev/rules.d/60-hollowmere-readahead.rules"),
                               QStringLiteral("/usr/lib/udev/rules.d/60-hollowmere-readahead.rules"),
                               QStringLiteral("/lib/udev/rules.d/60-hollowmere-readahead.rules")},
        .udevControlPath = QStringLiteral("/run/udev/control"),
        .unmountProgram = fusermount,
        .unmountArgumentsBefore = {QStringLiteral("-u"), QStringLiteral("-z")},
        .tryUnmountArgumentsBefore = {QStringLiteral("-u")},
        .probeProgram = QStringLiteral("/usr/bin/stat"),
        .probeArguments = {QStringLiteral("--file-system"), QStringLiteral("--format=%t"),
                           QStringLiteral("--")},
        .fuseRequiredPaths = {QStringLiteral("/dev/fuse"), fusermount},
        .fuseAnyOfPaths = {},
        .dialect = SshfsDialect::libfuse3,
        .createsMissingMountPoint = true,
        .checksForUpdates = false,
        .fuseDownloadPage = QUrl(QStringLiteral("https://github.com/libfuse/libfuse")),
        .fuseName = QStringLiteral("FUSE"),
        .fuseInstallCommand = packageManagersFuseCommand(),
    };
}

SystemProfile SystemProfile::current()
{
    return forLinux(defaultResourceDir());
}

QString SystemProfile::defaultResourceDir()
{
    // A variable set to nothing counts as unset.
    const QString overridden = qEnvironmentVariable("HOLLOWMERE_RESOURCE_DIR");
    if (!overridden.isEmpty())
        return overridden;
    // Needs the application object to exist, as the path starts at the executable's folder:
    // /usr/bin and a subfolder X give /usr/X.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../" HOLLOWMERE_RESOURCE_SUBDIR));
}

QString SystemProfile::resourcePath(const QString &resource) const
{
    const QString path = resourceDir + u'/' + resource;
    return exists(path) ? path : QString();
}

bool SystemProfile::isFuseAvailable() const
{
    // any_of is false for an empty list, so without the isEmpty test a Linux profile would never
    // have FUSE.
    return std::all_of(fuseRequiredPaths.begin(), fuseRequiredPaths.end(), exists) &&
           (fuseAnyOfPaths.isEmpty() || std::any_of(fuseAnyOfPaths.begin(), fuseAnyOfPaths.end(), exists));
}

QStringList SystemProfile::unmountArguments(const QString &mountPoint) const
{
    // The mount point goes last: for /mnt/a the Linux profile gives -u -z /mnt/a.
    return unmountArgumentsBefore + QStringList{mountPoint};
}

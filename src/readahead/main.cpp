// hollowmere-readahead MAJ:MIN
//
// Run by udev as root when a backing device appears (60-hollowmere-readahead.rules). When that
// device is the one of a Hollowmere mount (fuse.sshfs, source "Hollowmere-" and a share id), the
// mount's owner is given its read_ahead_kb, so the owner's Hollowmere sets the window it is asked
// for. Any other device is left as it is. udev announces the device before the mount is attached,
// so the mount table is watched for a while.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr auto waitForMount = std::chrono::seconds(10);
const char *const mountInfoPath = "/proc/self/mountinfo";

struct Mount {
    std::string fileSystem;
    std::string source;
    std::string superOptions;
};

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

// The mount whose device is `device`, from one reading of the mount table.
std::optional<Mount> findMount(const std::string &table, const std::string &device)
{
    std::optional<Mount> found;
    for (const std::string &line : split(table, '\n')) {
        // mount ID, parent ID, major:minor, root, mount point, options, optional fields..., "-",
        // fs type, source, super options
        const std::vector<std::string> fields = split(line, ' ');
        if (fields.size() < 10 || fields[2] != device)
            continue;
        for (std::size_t i = 6; i + 3 < fields.size(); ++i) {
            if (fields[i] == "-") {
                found = Mount{fields[i + 1], fields[i + 2], fields[i + 3]};
                break;
            }
        }
    }
    return found;
}

std::optional<std::string> readAll(int fd)
{
    std::string text;
    char buffer[8192];
    if (lseek(fd, 0, SEEK_SET) < 0)
        return std::nullopt;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, std::size_t(got));
    }
}

// Waits on the mount table's change events until the device shows up or the time is over.
std::optional<Mount> awaitMount(const std::string &device)
{
    const int fd = open(mountInfoPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "hollowmere-readahead: cannot read %s: %s\n", mountInfoPath,
                     std::strerror(errno));
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + waitForMount;
    std::optional<Mount> mount;
    for (;;) {
        const auto table = readAll(fd);
        if (table)
            mount = findMount(*table, device);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (mount || !table || left.count() <= 0)
            break;
        pollfd watch{.fd = fd, .events = POLLPRI, .revents = 0};
        if (poll(&watch, 1, int(left.count())) < 0 && errno != EINTR)
            break;
    }
    close(fd);
    return mount;
}

// The owner fusermount wrote into the super options; none when it is not there.
std::optional<uid_t> ownerOf(const Mount &mount)
{
    static const std::regex userId("^user_id=([0-9]{1,9})$");
    for (const std::string &option : split(mount.superOptions, ',')) {
        std::smatch match;
        if (std::regex_match(option, match, userId))
            return uid_t(std::stoul(match[1].str()));
    }
    return std::nullopt;
}

bool isHollowmereMount(const Mount &mount)
{
    static const std::regex tag("^Hollowmere-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    return mount.fileSystem == "fuse.sshfs" && std::regex_match(mount.source, tag);
}

int refuse(const std::string &device, const char *why)
{
    std::fprintf(stderr, "hollowmere-readahead: %s: %s; left alone\n", device.c_str(), why);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // FUSE mounts have anonymous devices, major 0; the name is udev's %k for a bdi device.
    static const std::regex fuseDevice("^0:[0-9]{1,7}$");
    if (argc != 2 || !std::regex_match(argv[1], fuseDevice)) {
        std::fprintf(stderr, "usage: hollowmere-readahead 0:MINOR (a FUSE mount's backing device)\n");
        return 2;
    }
    const std::string device = argv[1];
    const auto mount = awaitMount(device);
    if (!mount)
        return refuse(device, "no mount of this device");
    if (!isHollowmereMount(*mount))
        return refuse(device, "not a Hollowmere mount");
    const auto owner = ownerOf(*mount);
    if (!owner)
        return refuse(device, "the mount names no owner");
    const std::string window = "/sys/class/bdi/" + device + "/read_ahead_kb";
    if (chown(window.c_str(), *owner, gid_t(-1)) != 0) {
        std::fprintf(stderr, "hollowmere-readahead: %s: %s\n", window.c_str(), std::strerror(errno));
        return 1;
    }
    return 0;
}

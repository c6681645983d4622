#!/usr/bin/env python3
"""Hollowmere over a slow link against what a user would otherwise run, side by side through the
same simulated link (linkdelay.py): mount from cold, `ls -l` of 2000 files, a 200 MiB read and a
100 MiB write, Hollowmere against plain sshfs and `ssh cat`/`scp`, median of a few runs, as
ratios. Then 50 shares of one server mounted at the tray's start, and how long a new file on the
server takes to show in a listing, new-share defaults against plain sshfs.

usage: wan.py BUILD_DIR RESULT_JSON [shares|listing|warm]   (inside tests/fixtures/session, as
tools/bench --wan runs it; "shares", as tools/bench --shares runs it, measures only the 50 shares
over a 20 ms link; "warm", as tools/bench --warm runs it, only mount + `ls` + unmount of a share
whose server's connection was kept open since its last unmount, against a cold plain sshfs,
HOLLOWMERE_WAN_WARM_RUNS (9) of each in turn over links of "0,20,80"; "listing", as tools/bench --listing runs it, only how long `ls -l` of 2000
files takes while a big file is read from the same mount, against the same listing idle, for
each way of LISTING_SETS, each also with its cold mount, `find` + `du` of 2000 files and its read
rate: HOLLOWMERE_WAN_SETS picks some of them by name, comma-separated)
HOLLOWMERE_WAN_RUNS (3), HOLLOWMERE_WAN_READ_MIB (200), HOLLOWMERE_WAN_WRITE_MIB (100) and
HOLLOWMERE_WAN_LINKS ("0,20,80,80@100": round trips in ms, @ a rate in Mbit/s, /fair for a line
whose connections take turns rather than queue one behind the other; "listing" defaults to
"0,20,80,0@100,20@100,80@100,20@100/fair,80@100/fair") make it shorter.
"""
import json
import os
import shutil
import stat
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = int(os.environ.get("HOLLOWMERE_WAN_RUNS", "3"))
READ_MIB = int(os.environ.get("HOLLOWMERE_WAN_READ_MIB", "200"))
WRITE_MIB = int(os.environ.get("HOLLOWMERE_WAN_WRITE_MIB", "100"))
FILES = 2000
SHARES = 50
MIB = 1024 * 1024
# The listing measurement's ways to mount: how (plain sshfs; plain sshfs over one ssh connection
# master, as Hollowmere's mounts are, so that its connections are channels of one TCP stream; a
# Hollowmere share with new-share defaults), the options added, as after sshfs's -o, and the
# kernel's read-ahead window in KiB set on the mount (None leaves it: 128 for sshfs, Hollowmere's
# ReadAheadKiB for its own).
LISTING_SETS = {
    "sshfs": ("sshfs", [], None),
    "max_conns=2": ("sshfs", ["max_conns=2"], None),
    "max_conns=4": ("sshfs", ["max_conns=4"], None),
    "sync_readdir": ("sshfs", ["sync_readdir"], None),
    "no_readahead": ("sshfs", ["no_readahead"], None),
    "max_read=16384": ("sshfs", ["max_read=16384"], None),
    "master": ("master", [], None),
    "master+max_conns=2": ("master", ["max_conns=2"], None),
    "hollowmere": ("hollowmere", [], None),
    "hollowmere+max_conns=2": ("hollowmere", ["max_conns=2"], None),
    "window=1024": ("sshfs", [], 1024),
    "window=4096": ("sshfs", [], 4096),
    "hollowmere+window=128": ("hollowmere", [], 128),
    "hollowmere+window=1024": ("hollowmere", [], 1024),
    "hollowmere+max_conns=2+window=1024": ("hollowmere", ["max_conns=2"], 1024),
}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_port(port, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError(f"nothing listens on port {port}")


def timed(argv, **kwargs):
    start = time.monotonic()
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL, **kwargs)
    return time.monotonic() - start


def mounted_points():
    with open("/proc/self/mountinfo", "rb") as table:
        # Another program's mount point need not be UTF-8.
        return [line.split(b" ")[4].decode(errors="surrogateescape") for line in table]


class Server:
    """A throw-away sshd for the current user with a folder of small files and a big one."""

    def __init__(self, root, folders=("many",)):
        self.root = root
        self.port = free_port()
        self.key = os.path.join(root, "id_ed25519")
        self.plain_known_hosts = os.path.join(root, "known_hosts")
        self.data = os.path.join(root, "remote")
        host_key = os.path.join(root, "host_ed25519")
        for path in (self.key, host_key):
            subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", path], check=True)
        shutil.copy(self.key + ".pub", os.path.join(root, "authorized_keys"))
        config = os.path.join(root, "sshd_config")
        with open(config, "w") as out:
            out.write(f"Port {self.port}\nListenAddress 127.0.0.1\nHostKey {host_key}\n"
                      f"AuthorizedKeysFile {root}/authorized_keys\nPidFile {root}/sshd.pid\n"
                      "StrictModes no\nUsePAM no\nPermitRootLogin yes\nPasswordAuthentication no\n"
                      "Subsystem sftp internal-sftp\n")
        self.log = os.path.join(root, "sshd.log")
        self.sshd = subprocess.Popen(["/usr/sbin/sshd", "-D", "-e", "-f", config],
                                     stderr=open(self.log, "w"))
        wait_port(self.port)
        with open(host_key + ".pub") as public:
            self.host_key = " ".join(public.read().split()[:2])
        for folder in folders:
            os.makedirs(os.path.join(self.data, folder))
            for i in range(FILES):
                with open(os.path.join(self.data, folder, f"file{i:04}.txt"), "w") as out:
                    out.write("x\n")
        with open(os.path.join(self.data, "big"), "wb") as out:
            for _ in range(READ_MIB):
                out.write(os.urandom(MIB))
        self.upload = os.path.join(root, "upload")
        with open(self.upload, "wb") as out:
            for _ in range(WRITE_MIB):
                out.write(os.urandom(MIB))

    def trust_port(self, port):
        with open(self.plain_known_hosts, "a") as out:
            out.write(f"[127.0.0.1]:{port} {self.host_key}\n")

    def stop(self):
        self.sshd.terminate()
        self.sshd.wait()


class Link:
    def __init__(self, text, target):
        text, _, queue = text.partition("/")
        rtt, _, rate = text.partition("@")
        self.name = f"{rtt} ms" + (f", {rate} Mbit/s" if rate else "") + (f", {queue}" if queue else "")
        self.port = free_port()
        argv = [sys.executable, os.path.join(HERE, "linkdelay.py"), str(self.port), str(target),
                str(float(rtt) / 2)] + ([rate] if rate else []) + ([queue] if queue else [])
        self.proxy = subprocess.Popen(argv)
        wait_port(self.port)

    def stop(self):
        self.proxy.terminate()
        self.proxy.wait()


class Bench:
    def __init__(self, build, root, server):
        self.cli = os.path.join(build, "bin", "hollowmere-cli")
        self.app = os.path.join(build, "bin", "hollowmere")
        self.root, self.server = root, server
        # A known-hosts file of their own: what Hollowmere does to the user's is none of theirs.
        self.ssh = ["-o", f"IdentityFile={server.key}", "-o", "BatchMode=yes",
                    "-o", f"UserKnownHostsFile={server.plain_known_hosts}"]

    def run_cli(self, *args):
        return subprocess.run([self.cli, *args], check=True, capture_output=True, text=True).stdout.strip()

    def add_share(self, name, port, **extra):
        # Hollowmere makes a missing mount point, but no missing parents outside ~/Remote.
        os.makedirs(os.path.join(self.root, "mnt"), exist_ok=True)
        mount_point = os.path.join(self.root, "mnt", name)
        args = ["add", "--name", name, "--host", "127.0.0.1", "--user", os.environ.get("USER", "root"),
                "--port", str(port), "--remote-path", self.server.data, "--mount-point", mount_point,
                "--identity-file", self.server.key]
        # ssh reads the account's own ~/.ssh, not the test session's home.
        extra.setdefault("options", f"UserKnownHostsFile={self.server.plain_known_hosts}")
        for key, value in extra.items():
            args += [f"--{key}"] + ([] if value is None else [str(value)])
        return self.run_cli(*args), mount_point

    def end_masters(self):
        """Ends the connection masters Hollowmere left, so that a mount starts from cold."""
        base = os.environ.get("XDG_RUNTIME_DIR") or f"/tmp/hollowmere-{os.getuid()}"
        folder = os.path.join(base, "hollowmere")
        if not os.path.isdir(folder):
            return
        sockets = [os.path.join(folder, name) for name in os.listdir(folder)
                   if not name.startswith("prompt-") and stat.S_ISSOCK(os.lstat(os.path.join(folder, name)).st_mode)]
        for path in sockets:
            subprocess.run(["ssh", "-o", f"ControlPath={path}", "-O", "exit", "master"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A master removes its socket a moment after it was told to end; until then a mount is not cold.
        deadline = time.monotonic() + 2
        while any(os.path.exists(path) for path in sockets) and time.monotonic() < deadline:
            time.sleep(0.01)

    def workload(self, mount_point):
        listing = timed(["ls", "-l", os.path.join(mount_point, "many")])
        read = read_rate(mount_point)
        start = time.monotonic()
        with open(self.server.upload, "rb") as source, \
                open(os.path.join(mount_point, "written"), "wb") as out:
            shutil.copyfileobj(source, out, MIB)
            out.flush()
            os.fsync(out.fileno())
        write = WRITE_MIB / (time.monotonic() - start)
        os.remove(os.path.join(mount_point, "written"))
        return listing, read, write

    def hollowmere(self, share, mount_point):
        self.end_masters()
        mount = timed([self.cli, "mount", share])
        results = self.workload(mount_point)
        self.run_cli("unmount", share)
        return (mount, *results)

    def warm_round(self, share, mount_point):
        """Mount, `ls` and unmount over the connection the last unmount left open."""
        start = time.monotonic()
        self.run_cli("mount", share)
        subprocess.run(["ls", mount_point], check=True, stdout=subprocess.DEVNULL)
        self.run_cli("unmount", share)
        return time.monotonic() - start

    def cold_plain_round(self, port, mount_point):
        start = time.monotonic()
        self.plain_mount(port, mount_point)
        subprocess.run(["ls", mount_point], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["fusermount3", "-u", mount_point], check=True)
        return time.monotonic() - start

    def sshfs(self, port, mount_point):
        mount = self.plain_mount(port, mount_point)
        results = self.workload(mount_point)
        subprocess.run(["fusermount3", "-u", mount_point], check=True)
        return (mount, *results)

    def plain_mount(self, port, mount_point, options=()):
        """Seconds plain sshfs takes to mount, with these words after its own."""
        os.makedirs(mount_point, exist_ok=True)
        argv = ["sshfs", "-p", str(port), f"127.0.0.1:{self.server.data}", mount_point, *self.ssh, *options]
        mount = None
        for _ in range(3):  # on a loaded machine sshd now and then drops a new connection
            try:
                mount = timed(argv)
                break
            except subprocess.CalledProcessError:
                print("plain sshfs failed to mount; once more", file=sys.stderr, flush=True)
        if mount is None:
            with open(self.server.log) as log:
                sys.stderr.write("".join(log.readlines()[-20:]))
            raise RuntimeError("plain sshfs does not mount")
        return mount

    def references(self, port):
        start = time.monotonic()
        subprocess.run(["ssh", "-p", str(port), *self.ssh, "127.0.0.1", "cat", os.path.join(self.server.data, "big")],
                       check=True, stdout=subprocess.DEVNULL)
        cat = READ_MIB / (time.monotonic() - start)
        start = time.monotonic()
        subprocess.run(["scp", "-q", "-P", str(port), *self.ssh, self.server.upload,
                        f"127.0.0.1:{self.server.data}/scp-upload"], check=True)
        scp = WRITE_MIB / (time.monotonic() - start)
        return cat, scp

    def link(self, link, share, mount_point, kernel_share, kernel_point):
        sides = {"hollowmere": [], "sshfs": [], "ssh": []}
        if kernel_share:
            sides["hollowmere, kernel's window"] = []
        plain_point = os.path.join(self.root, "mnt", "plain")
        for _ in range(RUNS):
            sides["hollowmere"].append(self.hollowmere(share, mount_point))
            if kernel_share:
                sides["hollowmere, kernel's window"].append(self.with_window(0, kernel_share, kernel_point))
            sides["sshfs"].append(self.sshfs(link.port, plain_point))
            sides["ssh"].append(self.references(link.port))
        return {side: [statistics.median(column) for column in zip(*runs)] for side, runs in sides.items()}

    def with_window(self, kib, share, mount_point):
        config = os.environ.get("XDG_CONFIG_HOME", os.path.expanduser("~/.config"))
        settings = os.path.join(config, "Hollowmere", "Hollowmere.ini")
        set_window(settings, kib)
        try:
            return self.hollowmere(share, mount_point)
        finally:
            set_window(settings, 4096)

    def many_shares(self, port):
        # Mount points are made only inside ~/Remote; theirs is elsewhere.
        os.makedirs(os.path.join(self.root, "mnt"), exist_ok=True)
        ids = [self.add_share(f"many{i:02}", port, **{"auto-mount": None})[1] for i in range(SHARES)]
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.end_masters()
        start = time.monotonic()
        tray = subprocess.Popen([self.app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = start + 300
            while time.monotonic() < deadline:
                points = set(mounted_points())
                if all(point in points for point in ids):
                    break
                time.sleep(0.05)
            elapsed = time.monotonic() - start
            done = sum(point in set(mounted_points()) for point in ids)
        finally:
            tray.terminate()
            tray.wait()
            # One by one: unmount-all would also take tagged mounts of other sessions on this machine.
            for i in range(SHARES):
                subprocess.run([self.cli, "unmount", f"many{i:02}"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        return elapsed, done

    def staleness(self, share, mount_point, port):
        """Seconds until a file made on the server shows in a listing made before it."""
        def seen_after(point):
            os.listdir(point)
            name = f"new-{time.monotonic_ns()}"
            made = time.monotonic()
            open(os.path.join(self.server.data, name), "w").close()
            while name not in os.listdir(point):
                if time.monotonic() - made > 600:
                    return None
                time.sleep(0.1)
            os.remove(os.path.join(self.server.data, name))
            return time.monotonic() - made

        self.run_cli("mount", share)
        ours = seen_after(mount_point)
        self.run_cli("unmount", share)
        plain_point = os.path.join(self.root, "mnt", "plain")
        os.makedirs(plain_point, exist_ok=True)
        subprocess.run(["sshfs", "-p", str(port), f"127.0.0.1:{self.server.data}", plain_point, *self.ssh], check=True)
        plain = seen_after(plain_point)
        subprocess.run(["fusermount3", "-u", plain_point], check=True)
        return ours, plain

    def listing_sets(self, link, names):
        """Medians by set of the runs over one link: cold mount, idle listing, the first and the
        second listing during a read, the first and the second find + du (a first may wait for a
        connection that sshfs opens only when it is needed), read rate; and whether every read
        outlasted its listing. The sets take turns, so that a change in the machine's load meets
        them all."""
        shares = {}
        for name in names:
            way, options, _ = LISTING_SETS[name]
            if way == "hollowmere":
                known = f"UserKnownHostsFile={self.server.plain_known_hosts}"
                shares[name] = self.add_share(f"listing{len(shares)}", link.port,
                                              options=",".join([known, *options]))
        runs = {name: [] for name in names}
        for _ in range(RUNS):
            for name in names:
                runs[name].append(self.listing_run(*LISTING_SETS[name], link.port, shares.get(name)))
        return {name: ([statistics.median(column) for column in zip(*(run[:-1] for run in done))],
                       all(run[-1] for run in done)) for name, done in runs.items()}

    def listing_run(self, way, options, window, port, share):
        point = os.path.join(self.root, "mnt", "plain")
        master = os.path.join(self.root, "master.sock")
        words = [word for option in options for word in ("-o", option)]
        if way == "hollowmere":
            share, point = share
            self.end_masters()
            mount = timed([self.cli, "mount", share])
        elif way == "master":
            words += ["-o", "ControlMaster=auto", "-o", f"ControlPath={master}", "-o", "ControlPersist=60"]
            mount = self.plain_mount(port, point, words)
        else:
            mount = self.plain_mount(port, point, words)
        try:
            if window is not None:
                set_mount_window(point, window)
            idle = timed(["ls", "-l", os.path.join(point, "many")])
            walk = walk_tree(point, "walk")
            walk_again = walk_tree(point, "walk2")
            first, overlapped = busy_listing(point, "busy")
            second, again = busy_listing(point, "busy2")
            rate = read_rate(point)
        finally:
            if way == "hollowmere":
                self.run_cli("unmount", share)
            else:
                subprocess.run(["fusermount3", "-u", point], check=True)
            if way == "master":
                subprocess.run(["ssh", "-o", f"ControlPath={master}", "-O", "exit", "master"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return mount, idle, first, second, walk, walk_again, rate, overlapped and again


def read_rate(mount_point):
    """MiB/s of reading the big file whole."""
    start = time.monotonic()
    read_big(mount_point, threading.Event(), [0])
    return READ_MIB / (time.monotonic() - start)


def read_big(mount_point, stop, got):
    """Reads the big file until its end or until stop is set, counting MiB in got[0]."""
    with open(os.path.join(mount_point, "big"), "rb", buffering=0) as big:
        # What an earlier read left in the page cache would spare this one the link.
        os.posix_fadvise(big.fileno(), 0, 0, os.POSIX_FADV_DONTNEED)
        while not stop.is_set() and big.read(MIB):
            got[0] += 1


def set_mount_window(mount_point, kib):
    """Sets the kernel's read-ahead window of a mount (root may)."""
    # sshfs's answer to FUSE's first request sets the window; a request of ours waits for it.
    os.stat(mount_point)
    with open("/proc/self/mountinfo") as table:
        device = next(line.split()[2] for line in table if line.split()[4] == mount_point)
    with open(f"/sys/class/bdi/{device}/read_ahead_kb", "w") as window:
        window.write(str(kib))


def walk_tree(mount_point, folder):
    """Seconds of `find` and then `du -s` of a folder."""
    tree = os.path.join(mount_point, folder)
    return timed(["find", tree]) + timed(["du", "-s", tree])


def busy_listing(mount_point, folder):
    """Seconds of `ls -l` of a folder of 2000 files while the big file is read from the same
    mount, and whether the read still ran when the listing was done."""
    stop, got = threading.Event(), [0]
    reader = threading.Thread(target=read_big, args=(mount_point, stop, got))
    reader.start()
    try:
        # Past the read's start, so that the listing meets it at its full pace.
        while got[0] < READ_MIB // 10 and reader.is_alive():
            time.sleep(0.005)
        listing = timed(["ls", "-l", os.path.join(mount_point, folder)])
        return listing, reader.is_alive()
    finally:
        stop.set()
        reader.join()


def set_window(settings, kib):
    lines = []
    if os.path.exists(settings):
        with open(settings) as current:
            lines = [line for line in current.read().splitlines() if not line.startswith("ReadAheadKiB=")]
    if not any(line == "[General]" for line in lines):
        lines.insert(0, "[General]")
    lines.insert(lines.index("[General]") + 1, f"ReadAheadKiB={kib}")
    with open(settings, "w") as out:
        out.write("\n".join(lines) + "\n")


def links(default):
    return os.environ.get("HOLLOWMERE_WAN_LINKS", default).split(",")


def ratio(a, b):
    return round(a / b, 3) if b else None


def shares_only(bench, server):
    link = Link("20", server.port)
    try:
        server.trust_port(link.port)
        elapsed, done = bench.many_shares(link.port)
    finally:
        link.stop()
    return [{"measurement": f"{SHARES} shares of one server at start, {link.name}",
             "value": f"{elapsed:.2f} s, {done} mounted", "reference": "-", "ratio": None,
             "target": "<= 3 s, all mounted", "met": elapsed <= 3 and done == SHARES}]


def warm_only(bench, server):
    """Medians of warm mounts against cold plain sshfs, taken in turn, by link."""
    runs = int(os.environ.get("HOLLOWMERE_WAN_WARM_RUNS", "9"))
    rows = []
    for number, text in enumerate(links("0,20,80")):
        link = Link(text, server.port)
        try:
            server.trust_port(link.port)
            share, point = bench.add_share(f"warm{number}", link.port)
            plain_point = os.path.join(bench.root, "mnt", f"plain{number}")
            bench.end_masters()
            # The first round opens the connection that the others find kept.
            bench.warm_round(share, point)
            warm, cold = [], []
            for _ in range(runs):
                warm.append(bench.warm_round(share, point))
                cold.append(bench.cold_plain_round(link.port, plain_point))
        finally:
            link.stop()
        ours, plain = statistics.median(warm), statistics.median(cold)
        rows.append({"measurement": f"mount + ls + unmount over a kept connection, {link.name}",
                     "value": f"{ours:.3f} s", "reference": f"cold sshfs {plain:.3f} s",
                     "ratio": ratio(ours, plain), "target": "<= 0.4", "met": ratio(ours, plain) <= 0.4})
    return rows


def listing_only(bench, server):
    """Rows of the listing measurement, and the medians behind them by link and set."""
    names = os.environ.get("HOLLOWMERE_WAN_SETS", ",".join(LISTING_SETS)).split(",")
    rows, raw = [], {}
    for text in links("0,20,80,0@100,20@100,80@100,20@100/fair,80@100/fair"):
        link = Link(text, server.port)
        try:
            server.trust_port(link.port)
            raw[link.name] = bench.listing_sets(link, names)
        finally:
            link.stop()
        print(json.dumps(raw[link.name]), flush=True)
        base = raw[link.name].get("sshfs", (None, None))[0]
        for name, ((mount, idle, first, second, walk, walk_again, rate), overlapped) in raw[link.name].items():
            walk_ratio = max(ratio(walk, base[4]), ratio(walk_again, base[5])) if base else None
            busy = max(first, second)
            rows.append({"measurement": f"{name}, {link.name}", "mount": round(mount, 3),
                         "idle listing": round(idle, 3), "busy listing": round(first, 3),
                         "busy again": round(second, 3), "busy/idle": ratio(busy, idle),
                         "find+du": round(walk, 3), "find+du again": round(walk_again, 3),
                         "find+du/sshfs": walk_ratio,
                         "read MiB/s": round(rate, 1), "read/sshfs": ratio(rate, base[6]) if base else None,
                         "read outlasted listing": overlapped,
                         "met": overlapped and busy <= 2 * idle and (walk_ratio is None or walk_ratio <= 1.05)})
    return rows, raw


def print_listing(rows):
    columns = ["mount", "idle listing", "busy listing", "busy again", "busy/idle", "find+du",
               "find+du again", "find+du/sshfs", "read MiB/s", "read/sshfs", "met"]
    print(f"{'set, link':<48}" + "".join(f"{column:>14}" for column in columns))
    for row in rows:
        print(f"{row['measurement']:<48}" + "".join(f"{str(row[column]):>14}" for column in columns))


def main(argv):
    build, result = argv[1], argv[2]
    if argv[3:] == ["listing"]:
        root = tempfile.mkdtemp(prefix="hollowmere-listing-")
        server = Server(root, folders=("many", "busy", "busy2", "walk", "walk2"))
        try:
            rows, raw = listing_only(Bench(build, root, server), server)
        finally:
            server.stop()
            shutil.rmtree(root, ignore_errors=True)
        with open(result, "w") as out:
            json.dump({"runs": RUNS, "read_mib": READ_MIB, "raw": raw, "rows": rows}, out, indent=2)
        print_listing(rows)
        return
    if argv[3:] in (["shares"], ["warm"]):
        root = tempfile.mkdtemp(prefix="hollowmere-shares-")
        server = Server(root)
        measure = shares_only if argv[3:] == ["shares"] else warm_only
        try:
            rows = measure(Bench(build, root, server), server)
        finally:
            server.stop()
            shutil.rmtree(root, ignore_errors=True)
        with open(result, "w") as out:
            json.dump({"rows": rows}, out, indent=2)
        for row in rows:
            print(f"{row['measurement']:<52} {row['value']:>22} {row['reference']:>20} {row['ratio']}"
                  f" target {row['target']}: {row['met']}")
        return
    root = tempfile.mkdtemp(prefix="hollowmere-wan-")
    server = Server(root)
    bench = Bench(build, root, server)
    rows, raw = [], {}
    opened = []
    try:
        for text in links("0,20,80,80@100"):
            link = Link(text, server.port)
            opened.append(link)
            server.trust_port(link.port)
            share, point = bench.add_share(f"wan{len(opened)}", link.port)
            kernel = None
            kernel_point = None
            if text == "20":
                kernel, kernel_point = bench.add_share("wan-kernel", link.port)
            m = bench.link(link, share, point, kernel, kernel_point)
            raw[link.name] = m
            ours, plain, ssh = m["hollowmere"], m["sshfs"], m["ssh"]
            rows += [
                {"measurement": f"mount from cold, {link.name}", "value": f"{ours[0]:.2f} s",
                 "reference": f"sshfs {plain[0]:.2f} s", "ratio": ratio(ours[0], plain[0])},
                {"measurement": f"ls -l of {FILES} files, {link.name}", "value": f"{ours[1]:.2f} s",
                 "reference": f"sshfs {plain[1]:.2f} s", "ratio": ratio(ours[1], plain[1])},
                {"measurement": f"read {READ_MIB} MiB, {link.name}", "value": f"{ours[2]:.1f} MiB/s",
                 "reference": f"ssh cat {ssh[0]:.1f} MiB/s, sshfs {plain[2]:.1f}", "ratio": ratio(ours[2], ssh[0])},
                {"measurement": f"write {WRITE_MIB} MiB, {link.name}", "value": f"{ours[3]:.1f} MiB/s",
                 "reference": f"scp {ssh[1]:.1f} MiB/s, sshfs {plain[3]:.1f}", "ratio": ratio(ours[3], ssh[1])},
            ]
            if kernel:
                k = m["hollowmere, kernel's window"]
                rows.append({"measurement": f"read {READ_MIB} MiB, {link.name}, kernel's window",
                             "value": f"{k[2]:.1f} MiB/s", "reference": f"ssh cat {ssh[0]:.1f} MiB/s",
                             "ratio": ratio(k[2], ssh[0])})
            print(json.dumps(raw[link.name]), flush=True)
        twenty = next((l for l in opened if l.name == "20 ms"), opened[0])
        elapsed, done = bench.many_shares(twenty.port)
        rows.append({"measurement": f"{SHARES} shares of one server at start, {twenty.name}",
                     "value": f"{elapsed:.2f} s, {done} mounted", "reference": "-", "ratio": None})
        share, point = bench.add_share("stale", twenty.port)
        ours, plain = bench.staleness(share, point, twenty.port)
        rows.append({"measurement": "new server file seen in a listing, new-share defaults",
                     "value": f"{ours:.1f} s" if ours is not None else "> 600 s",
                     "reference": f"sshfs {plain:.1f} s" if plain is not None else "> 600 s",
                     "ratio": ratio(ours, plain) if ours and plain else None})
    finally:
        for link in opened:
            link.stop()
        server.stop()
        shutil.rmtree(root, ignore_errors=True)
    with open(result, "w") as out:
        json.dump({"runs": RUNS, "read_mib": READ_MIB, "write_mib": WRITE_MIB, "raw": raw, "rows": rows}, out, indent=2)
    for row in rows:
        print(f"{row['measurement']:<52} {row['value']:>22} {row['reference']:>36} {row['ratio']}")


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""A first mount walked as a new user walks it, timed at a scripted human pace: a second before
each field or button, 120 ms a keystroke, from a clean settings folder, on Xvfb with openbox.

Walk 1, "Add Share…": the preferences window's Add (Alt+A) opens the editor on its first field;
the server, port, login and key file are typed (Tab between them), Return saves, Alt+M mounts.
The name, the remote path (~) and the mount point are left as they come. Walk 2, a host of the
SSH configuration: the share `add --from-ssh-config` makes, mounted; its steps in the window are
Add from SSH Configuration, the host, Add, Mount, one second each, added to the engine's time.

usage: firstmount.py BUILD_DIR RESULT_JSON   (inside tests/fixtures/session, as tools/bench
--walk runs it). Each time is from the first step to the moment the mount table lists the share.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wan"))
from wan import Bench, Server, mounted_points  # noqa: E402

PAUSE = 1.0
KEYSTROKE_MS = 120


class Display:
    """Xvfb with openbox, and xdotool typing into whatever window has the focus."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                                        "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, stdout=subprocess.DEVNULL)

    def wait_window(self, title, seconds=30):
        subprocess.run(["timeout", str(seconds), "xdotool", "search", "--sync", "--onlyvisible", "--name",
                        title], env=self.env, check=True, stdout=subprocess.DEVNULL)

    def stop(self):
        for process in (self.wm, self.server):
            process.terminate()
            process.wait()


class Walk:
    """Counts the steps and paces them as a person would."""

    def __init__(self, display):
        self.display = display
        self.steps = 0
        self.start = time.monotonic()

    def key(self, *keys):
        time.sleep(PAUSE)
        self.steps += 1
        self.display.xdotool("key", "--delay", str(KEYSTROKE_MS), *keys)

    def field(self, text, moves=("Tab",)):
        """Tabs to the next field (part of the step) and types text, which replaces what it held."""
        time.sleep(PAUSE)
        self.steps += 1
        self.display.xdotool("key", "--delay", str(KEYSTROKE_MS), *moves)
        self.display.xdotool("type", "--delay", str(KEYSTROKE_MS), text)

    def until_mounted(self, mount_point, seconds=60):
        deadline = time.monotonic() + seconds
        while mount_point not in mounted_points():
            if time.monotonic() > deadline:
                raise RuntimeError(f"{mount_point} was not mounted")
            time.sleep(0.02)
        return time.monotonic() - self.start


def ssh_config(root, server, alias):
    """A configuration of the test's own: the server's host key known, nothing of the user's touched."""
    path = os.path.join(root, "ssh_config")
    user = os.environ.get("USER", "root")
    with open(path, "w") as out:
        out.write(f"Host {alias}\n  HostName 127.0.0.1\n  Port {server.port}\n  User {user}\n"
                  f"  IdentityFile {server.key}\n\n"
                  f"Host *\n  UserKnownHostsFile {server.plain_known_hosts}\n")
    server.trust_port(server.port)
    return path


def add_share_walk(build, root, server, display):
    config_home = tempfile.mkdtemp(dir=root)
    env = dict(display.env, XDG_CONFIG_HOME=config_home, HOLLOWMERE_SSH_CONFIG=ssh_config(root, server, "mybox"))
    log = open(os.path.join(root, "hollowmere.log"), "w")
    app = subprocess.Popen([os.path.join(build, "bin", "hollowmere"), "--preferences"], env=env,
                           stdout=log, stderr=subprocess.STDOUT)
    try:
        display.wait_window("Hollowmere Preferences")
        # The program brings its window to the front once more when it finds no tray; a person
        # starts only when it has settled.
        time.sleep(3)
        walk = Walk(display)
        walk.key("alt+a")
        display.wait_window("New Share")
        walk.field("127.0.0.1")
        walk.field(str(server.port), moves=("Tab", "ctrl+a"))
        walk.field(os.environ.get("USER", "root"))
        walk.field(server.key, moves=("Tab", "Tab"))
        walk.key("Return")
        walk.key("alt+m")
        try:
            mounted = walk.until_mounted(os.path.join(os.path.expanduser("~"), "Remote", "127.0.0.1"))
        except RuntimeError:
            log.flush()
            with open(os.path.join(root, "hollowmere.log")) as shown:
                sys.stderr.write(shown.read()[-4000:])
            raise
        # The whole task: the window closed (Escape) once the share is there.
        walk.key("Escape")
        return {"walk": "Add Share…", "steps": walk.steps, "first mount at s": round(mounted, 1),
                "whole task s": round(time.monotonic() - walk.start, 1)}
    finally:
        subprocess.run([os.path.join(build, "bin", "hollowmere-cli"), "unmount-all"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        app.terminate()
        app.wait()


def ssh_config_walk(build, root, server):
    env = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(dir=root),
               HOLLOWMERE_SSH_CONFIG=ssh_config(root, server, "mybox"))
    cli = os.path.join(build, "bin", "hollowmere-cli")
    # From cold, as a new user's first mount is: no master of the first walk to ride.
    Bench(build, root, server).end_masters()
    steps = 4  # Add from SSH Configuration, the host, Add, Mount
    start = time.monotonic()
    share = subprocess.run([cli, "add", "--from-ssh-config", "mybox"], env=env, check=True,
                           capture_output=True, text=True).stdout.strip()
    subprocess.run([cli, "mount", share], env=env, check=True, stdout=subprocess.DEVNULL)
    engine = time.monotonic() - start
    subprocess.run([cli, "unmount", share], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return {"walk": "a host of the SSH configuration", "steps": steps,
            "first mount at s": round(steps * PAUSE + engine, 1), "engine s": round(engine, 2)}


def main(argv):
    build, result = argv[1], argv[2]
    root = tempfile.mkdtemp()
    server = Server(root)
    display = Display()
    try:
        rows = [add_share_walk(build, root, server, display), ssh_config_walk(build, root, server)]
    finally:
        display.stop()
        server.stop()
    with open(result, "w") as out:
        json.dump({"pause s": PAUSE, "keystroke ms": KEYSTROKE_MS, "rows": rows}, out, indent=2)
    for row in rows:
        print(row)


if __name__ == "__main__":
    main(sys.argv)

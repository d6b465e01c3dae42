"""The real program on a virtual X server of its own, optionally under a real window manager: starting it,
driving it with xdotool, seeing which of its windows are shown, and reading what it costs from /proc.

Shared by the scripts beside it. Each XSession is a private Xvfb, a scratch home and the processes started
in it; close() ends them and removes the home, whatever happened.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

TOOLS = ("Xvfb", "xdotool", "xprop", "import")


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def wait_until(predicate, timeout, what, step=0.05):
    """predicate's first true value, or AssertionError naming what was awaited."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(step)


def default_signals():
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, signal.SIG_DFL)


def cpu_seconds(pid):
    """User and system time of the whole process, all its threads, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        # The name in parentheses may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / os.sysconf("SC_CLK_TCK")


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class CpuMeter:
    """CPU used by some processes between start() and stop(), as a share of one core."""

    def __init__(self, pids):
        self.pids = dict(pids)  # name -> pid

    def start(self):
        self.t0 = time.monotonic()
        self.cpu0 = {name: cpu_seconds(pid) for name, pid in self.pids.items()}

    def stop(self):
        cpu1 = {name: cpu_seconds(pid) for name, pid in self.pids.items()}
        elapsed = time.monotonic() - self.t0
        return {name: (cpu1[name] - self.cpu0[name]) / elapsed for name in self.pids}, elapsed


class XSession:
    def __init__(self, label):
        self.label = label
        self.home = tempfile.mkdtemp(prefix="glimmerix-desktop-")
        self.procs = []  # (name, Popen), ended in reverse order
        self.xvfb = None
        self.env = None

    # --- the server -----------------------------------------------------------------------------------
    def start_server(self, size="1280x1024x24"):
        display_file = os.path.join(self.home, "display")
        log = open(os.path.join(self.home, "Xvfb.log"), "w")
        # The server picks a free display itself and writes its number: a number chosen beforehand could
        # be taken by another test run or another person's server on the same machine. -noreset: by
        # default the server starts over when its last client goes, and a client connecting then (openbox or
        # the program, right after the check that the server answers) is refused.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        self.procs.append(("Xvfb", self.xvfb))
        number = b""
        with os.fdopen(read_end, "rb") as r:
            number = r.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start: " + self.read("Xvfb.log"))
        with open(display_file, "wb") as f:
            f.write(number)
        home = self.home
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env.update({
            "DISPLAY": ":" + number.decode(),
            "HOME": home,
            "XDG_CONFIG_HOME": home + "/config",
            "XDG_DATA_HOME": home + "/data",
            "XDG_STATE_HOME": home + "/state",
            "XDG_CACHE_HOME": home + "/cache",
            "XDG_RUNTIME_DIR": home + "/run",
            # No desktop database tool is found: registration stays in the scratch home.
            "XDG_DATA_DIRS": home + "/none:/usr/share",
            "LANGUAGE": "",
            "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        })
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        # The number can come before the server takes connections on a busy machine.
        wait_until(lambda: self.x("getdisplaygeometry", check=False).returncode == 0, 10,
                   "Xvfb on %s to answer" % self.env["DISPLAY"])

    def start_window_manager(self, timeout=45):
        """openbox managing this session's screen, or AssertionError with what openbox and the server said.

        A loaded machine (the sanitizer run beside other tests) can take many seconds before openbox has
        read its fonts and theme, so the wait is long; it ends early if openbox ends."""
        wm = self.spawn("openbox", ["openbox", "--sm-disable"])

        def managed_or_ended():
            if wm.poll() is not None:
                return "ended"
            # A window manager announces itself on the root window once it manages the screen.
            check = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
            return "managed" if "window id" in check.stdout else None

        try:
            state = wait_until(managed_or_ended, timeout, "openbox to manage the screen", step=0.1)
        except AssertionError as e:
            state = str(e)
        if state != "managed":
            if state == "ended":
                state = "openbox ended with status %s" % wm.returncode
            raise AssertionError("%s on %s\n--- openbox:\n%s\n--- Xvfb:\n%s"
                                 % (state, self.env["DISPLAY"], self.read("openbox.log"), self.read("Xvfb.log")))
        return wm

    # --- processes ------------------------------------------------------------------------------------
    def spawn(self, name, argv):
        log = open(os.path.join(self.home, name + ".log"), "w")
        # As a desktop starts it: a test runner started in the background may pass SIGINT on ignored.
        proc = subprocess.Popen(argv, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                preexec_fn=default_signals)
        self.procs.append((name, proc))
        return proc

    def run(self, argv, check=False, timeout=20):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check, timeout=timeout)

    def x(self, *args, check=True):
        return self.run(["xdotool"] + [str(a) for a in args], check=check)

    def read(self, name):
        try:
            with open(os.path.join(self.home, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def logs(self):
        """What the processes of this session said, each under its name; empty when none said anything."""
        said = [(name, self.read(name + ".log")) for name, _ in self.procs]
        return "\n".join("--- %s (%s):\n%s" % (name, self.label, text) for name, text in said if text.strip())

    def close(self):
        for _, proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    # --- windows --------------------------------------------------------------------------------------
    def shown_windows(self, pid, name=None):
        """Ids of pid's windows that are mapped and viewable (shown, not only created); with name, only
        those whose whole title (as xdotool reads it, WM_NAME) matches that pattern."""
        args = ["search", "--onlyvisible", "--pid", pid]
        if name is not None:
            # --all: without it xdotool takes a window of pid or of that name.
            args[1:1] = ["--all"]
            args += ["--name", "^(%s)$" % name]
        return [int(w) for w in self.x(*args, check=False).stdout.split()]

    def wait_shown(self, pid, name, timeout=20):
        return wait_until(lambda: self.shown_windows(pid, name), timeout,
                          "a shown window titled %r (%s)" % (name, self.label))[0]

    def wait_gone(self, pid, name, timeout=10):
        wait_until(lambda: not self.shown_windows(pid, name), timeout,
                   "the window titled %r to go (%s)" % (name, self.label))

    def title(self, window):
        return self.x("getwindowname", window, check=False).stdout.rstrip("\n")

    def geometry(self, window):
        out = self.x("getwindowgeometry", "--shell", window).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window):
        self.x("windowfocus", "--sync", window, check=False)

    def key(self, window, *keys):
        self.focus(window)
        self.x("key", "--clearmodifiers", *keys)

    def click(self, x, y):
        self.x("mousemove", "--sync", x, y)
        self.x("click", 1)

    def pixels(self, x, y, radius):
        """The screen's colours in the square of side 2 * radius + 1 around x, y, as (r, g, b) of 0-255,
        row by row, read from a screenshot of the root window."""
        side = 2 * radius + 1
        out = self.run(["import", "-silent", "-window", "root", "-crop",
                        "%dx%d+%d+%d" % (side, side, x - radius, y - radius), "-depth", "8", "txt:-"],
                       check=True).stdout
        return [tuple(int(v) for v in m.groups())
                for m in re.finditer(r"^\S+: \((\d+),(\d+),(\d+)", out, re.MULTILINE)]

    def screenshot(self, path):
        self.run(["import", "-silent", "-window", "root", path], check=True)


class Program:
    """The program started in an XSession; its main window once shown."""

    def __init__(self, session, binary, args=(), name="glimmerix"):
        self.session = session
        self.proc = session.spawn(name, [binary] + list(args))
        self.pid = self.proc.pid
        self.window = None

    # Generous: several programs built with the sanitizers start side by side on a busy machine.
    def wait_main_window(self, title=r"Untitled - Glimmerix", timeout=60):
        self.window = self.session.wait_shown(self.pid, title, timeout)
        return self.window

    def board_point(self, dx=0, dy=0):
        """A point on the board: the middle of the main window's client area, moved by whole cells."""
        x, y, w, h = self.session.geometry(self.window)
        return x + w // 2 + 32 * dx, y + h // 2 + 32 * dy

    def alive(self):
        return self.proc.poll() is None

    def end(self, sig=signal.SIGTERM, timeout=10):
        self.proc.send_signal(sig)
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

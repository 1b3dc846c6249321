"""The private desktop the accessibility tests run the game on.

A private X server (Xvfb), a private D-Bus session bus and the accessibility bus (AT-SPI), with
this process on them; the game started there from a fresh home folder; its accessible tree read
live; and the one way every test here starts, waits and ends its processes.

Needs Debian's /usr/bin/python3 with python3-gi and gir1.2-atspi-2.0, and xvfb, dbus-daemon
and at-spi2-core.
"""
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError) as error:
    sys.exit("%s: needs Debian's python3-gi and gir1.2-atspi-2.0, run by /usr/bin/python3 (%s)"
             % (os.path.basename(sys.argv[0]), error))

# Every wait polls; these are only the limits, sized for a slow two-core machine.
START_LIMIT = 60         # the buses and the game's window
CHANGE_LIMIT = 10        # a change on the same screen

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SCREEN_SIZE = "720x1280x24"  # the game's window is 540 x 960

BUTTON_ROLES = {"push button", "toggle button", "check box", "radio button", "menu item", "link",
                "switch"}
# A list's rows are list items, pressed by their action, as a screen reader knows them.
ROW_ROLES = {"list item"}
PRESSABLE_ROLES = BUTTON_ROLES | ROW_ROLES
# A switch is a check box (or a switch) whose checked state is the setting.
SWITCH_ROLES = {"check box", "switch", "toggle button"}
INPUT_ROLES = {"text", "password text", "entry"}
PRESS_ACTIONS = ("press", "toggle", "click", "activate")


def role_name(acc):
    """An accessible's role as the walks name it. AT-SPI 2.46 (Debian 12) names a push button
    "push button", AT-SPI 2.56 (Debian 13) "button"; every other role the game uses is named the
    same by both."""
    if acc.get_role() == Atspi.Role.PUSH_BUTTON:
        return "push button"
    return acc.get_role_name()


class Failure(Exception):
    pass


class OutOfTime(BaseException):
    """Raised by the overall alarm; a BaseException so that no retry loop swallows it."""


STARTED = time.monotonic()


def note(line):
    """One line of progress, with the seconds since the start."""
    print("%6.1f s  %s" % (time.monotonic() - STARTED, line), flush=True)



# -- processes ------------------------------------------------------------------------------

class Processes:
    """Everything this test starts: each in its own process group, ended by that group's id."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []  # (label, Popen)
        self.shown = []    # the labels whose logs a failure prints

    def logs_to_show(self):
        return list(self.shown)

    def start(self, label, argv, env, **options):
        log = open(os.path.join(self.folder, label + ".log"), "w")
        options.setdefault("stdout", log)
        try:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stderr=log,
                                       start_new_session=True, **options)
        finally:
            log.close()
        self.started.append((label, process))
        return process

    def log(self, label, lines=30):
        try:
            with open(os.path.join(self.folder, label + ".log"), errors="replace") as f:
                return "\n".join(f.read().splitlines()[-lines:])
        except OSError:
            return ""

    @staticmethod
    def _signal_group(process, sig):
        try:
            os.killpg(process.pid, sig)
            return True
        except (ProcessLookupError, PermissionError):
            return False

    def stop(self):
        """Ends the groups last started first: the game, then the buses, then the X server.
        Processes that the buses started for us (the accessibility registry) share the group of
        the bus that started them."""
        for label, process in reversed(self.started):
            if not self._signal_group(process, signal.SIGTERM):
                continue
            end = time.monotonic() + 5
            while time.monotonic() < end:
                if process.poll() is not None and not self._signal_group(process, 0):
                    break
                time.sleep(0.05)
            else:
                self._signal_group(process, signal.SIGKILL)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                print("warning: %s (pid %d) did not end" % (label, process.pid), file=sys.stderr)
        self.started.clear()


def read_line(fd, limit, what):
    end, data = time.monotonic() + limit, b""
    while b"\n" not in data:
        left = end - time.monotonic()
        if left <= 0:
            raise Failure("timed out waiting for %s" % what)
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise Failure("%s: the process ended without an answer" % what)
            data += chunk
    return data.decode().strip()


def bus_call(address, name, path, interface, method, reply):
    # Never let the bus start a service for this call: a second launcher would race ours.
    connection = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        result = connection.call_sync(name, path, interface, method, None,
                                      GLib.VariantType.new(reply),
                                      Gio.DBusCallFlags.NO_AUTO_START, 3000, None)
        return result.unpack()
    finally:
        connection.close_sync(None)


class Desktop:
    """A private X server, D-Bus session bus and accessibility bus, and this process on them."""

    def __init__(self, processes, folder):
        self.processes = processes
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "SESSION_MANAGER",
                            "QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_SCALE_FACTOR")}
        env["XDG_RUNTIME_DIR"] = runtime

        # The X server picks a free display itself and writes its number to us.
        read_end, write_end = os.pipe()
        try:
            processes.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                     SCREEN_SIZE, "-nolisten", "tcp", "-noreset"], env,
                            pass_fds=(write_end,))
            os.close(write_end)
            env["DISPLAY"] = ":" + read_line(read_end, START_LIMIT, "Xvfb's display number")
        finally:
            os.close(read_end)

        bus = processes.start("session-bus", ["dbus-daemon", "--session", "--nofork",
                                              "--nopidfile", "--print-address=1"], env,
                              stdout=subprocess.PIPE)
        try:
            env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), START_LIMIT,
                                                        "the session bus's address")
        finally:
            bus.stdout.close()

        # The launcher starts the accessibility bus and says accessibility is on; the
        # accessibility registry is started by that bus when it is first asked for.
        launcher = processes.start("a11y-bus", [LAUNCHER, "--launch-immediately", "--a11y=1"],
                                   env)
        end = time.monotonic() + START_LIMIT
        address = None
        while not address:
            try:
                address = bus_call(env["DBUS_SESSION_BUS_ADDRESS"], "org.a11y.Bus",
                                   "/org/a11y/bus", "org.a11y.Bus", "GetAddress", "(s)")[0]
            except GLib.Error:
                if launcher.poll() is not None or time.monotonic() > end:
                    raise Failure("the accessibility bus did not start:\n"
                                  + processes.log("a11y-bus"))
                time.sleep(0.1)
        self.env = env

        # Only this process is pointed at the accessibility bus: with AT_SPI_BUS_ADDRESS in its
        # environment Qt 6.4 joins the bus but never shows its tree on it.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        os.environ.pop("WAYLAND_DISPLAY", None)
        Atspi.init()
        Atspi.set_timeout(5000, 30000)


# -- the accessible tree --------------------------------------------------------------------

def action_names(acc):
    with warnings.catch_warnings():  # libatspi 2.46 marks it deprecated without a successor
        warnings.simplefilter("ignore", DeprecationWarning)
        return [Atspi.Action.get_action_name(acc, i)
                for i in range(Atspi.Action.get_n_actions(acc))]


class Node:
    """One visible accessible of the game, read once."""

    def __init__(self, acc, role, name, with_actions):
        self.acc = acc
        self.role = role
        self.name = name
        self.actions = []
        if with_actions:
            try:
                if "Action" in acc.get_interfaces():
                    self.actions = action_names(acc)
            except GLib.Error:
                pass

    @property
    def pressable(self):
        return self.role in PRESSABLE_ROLES or any(a.lower() in PRESS_ACTIONS for a in self.actions)

    def description(self):
        try:
            return self.acc.get_description() or ""
        except GLib.Error:
            return ""

    def states(self):
        try:
            return {Atspi.StateType(s).value_nick for s in self.acc.get_state_set().get_states()}
        except GLib.Error:
            return set()

    def text(self):
        """An input's contents (its Text interface)."""
        try:
            return Atspi.Text.get_text(self.acc, 0, Atspi.Text.get_character_count(self.acc))
        except GLib.Error:
            return None

    def where(self):
        try:
            r = Atspi.Component.get_extents(self.acc, Atspi.CoordType.WINDOW)
            return "at (%d,%d %dx%d)" % (r.x, r.y, r.width, r.height)
        except GLib.Error:
            return "(no extents)"

    def __str__(self):
        return "%s %r" % (self.role, self.name)


def list_rows(node):
    """Every row of a list, also those scrolled out of view."""
    rows = []
    try:
        for i in range(node.acc.get_child_count()):
            child = node.acc.get_child_at_index(i)
            if child is not None and role_name(child) in PRESSABLE_ROLES:
                rows.append(Node(child, role_name(child), child.get_name() or "", False))
    except GLib.Error:
        pass
    return rows



class Game:
    """The game on the accessibility bus. `store` is written as the game's store file before it
    starts: the values the game then finds there instead of its first-run ones; `rating`, as the
    rating prompt's file beside it (its counts of launches and significant events)."""

    def __init__(self, processes, desktop, executable, folder, store=None, rating=None):
        home = os.path.join(folder, "home")
        tools = os.path.join(folder, "bin")
        os.makedirs(home)
        os.makedirs(tools)
        data = os.path.join(home, ".local", "share", "quibbet")
        if store or rating:
            os.makedirs(data, 0o700)
        if store:
            with open(os.path.join(data, "store.json"), "w", encoding="utf-8") as f:
                json.dump({"format": "quibbet-store", "version": 1, "values": store}, f,
                          ensure_ascii=False)
        if rating:
            with open(os.path.join(data, "rating.json"), "w", encoding="utf-8") as f:
                json.dump(rating, f)
        # The system browser stands in as a script that notes what it was asked to open.
        self.opened_file = os.path.join(folder, "opened.txt")
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % self.opened_file)
        os.chmod(opener, 0o755)

        env = dict(desktop.env)
        env.update({
            "HOME": home,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "PATH": tools + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QUICK_BACKEND": "software",
            "QT_LOGGING_RULES": "qt.multimedia*=false",
        })
        self.processes = processes
        self.process = processes.start("game", [executable], env)
        processes.shown.append("game")
        self._root = None
        end = time.monotonic() + START_LIMIT
        while len(self.nodes()) < 3:
            self.check_running()
            if time.monotonic() > end:
                raise Failure("the game did not show its window on the accessibility bus within "
                              "%d s" % START_LIMIT)
            time.sleep(0.1)

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure("the game ended with exit code %s\n%s"
                          % (self.process.returncode, self.processes.log("game")))

    def root(self):
        if self._root is None:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    app.set_cache_mask(Atspi.Cache.NONE)  # every read is live
                    self._root = app
        return self._root

    def nodes(self, with_actions=False):
        """The visible accessibles in tree order; a hidden node's children are hidden too."""
        out = []

        def visit(acc, depth):
            try:
                states = acc.get_state_set()
                if depth and not (states.contains(Atspi.StateType.SHOWING)
                                  and states.contains(Atspi.StateType.VISIBLE)):
                    return
                if depth:
                    out.append(Node(acc, role_name(acc), acc.get_name() or "",
                                    with_actions))
                children = [acc.get_child_at_index(i) for i in range(acc.get_child_count())]
            except GLib.Error:  # gone while we looked: the next poll sees the new state
                return
            for child in children:
                if child is not None and depth < 40:
                    visit(child, depth + 1)

        try:
            root = self.root()
        except GLib.Error:
            root = None
        if root is not None:
            visit(root, 0)
        return out

    def dump(self):
        nodes = self.nodes(with_actions=True)
        return "\n".join("  %s %s%s%s" % (n, n.where(),
                                            " actions=" + "/".join(n.actions) if n.actions else "",
                                            " desc=%r" % n.description() if n.description() else "")
                         for n in nodes) or "  (nothing visible)"

    def wait(self, what, probe, limit):
        """Polls probe() until it returns (True, value); fails with its last complaint."""
        end = time.monotonic() + limit
        while True:
            self.check_running()
            ok, value = probe()
            if ok:
                return value
            if time.monotonic() > end:
                raise Failure("%s\n  %s\nwhat a screen reader sees:\n%s"
                              % (what, value, self.dump()))
            time.sleep(0.1)

    def find(self, name, roles=None, limit=CHANGE_LIMIT):
        def probe():
            hits = [n for n in self.nodes()
                    if n.name == name and (roles is None or n.role in roles)]
            return (True, hits[0]) if hits else (False, "nothing visible is named %r" % name)
        return self.wait("looking for %r" % name, probe, limit)



# -- one run --------------------------------------------------------------------------------

def run(name, limit, body):
    """Runs body(processes, folder) in a fresh temporary folder within limit seconds, prints PASS
    or FAIL, ends everything it started and removes the folder (with QUIBBET_A11Y_KEEP set in
    the environment it keeps it, with the logs). Returns the exit code.
    body puts the Game it starts into the list `games` it is given, to be read on a timeout."""

    def out_of_time(*_):
        raise OutOfTime()

    def ended(*_):
        raise SystemExit("%s: ended by a signal" % os.path.basename(sys.argv[0]))

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, ended)
    signal.alarm(limit)
    folder = tempfile.mkdtemp(prefix="quibbet-%s-" % name)
    processes = Processes(folder)
    started = time.monotonic()
    games = []
    logs = []
    try:
        body(processes, folder, games)
        print("PASS in %.1f s" % (time.monotonic() - started))
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure)
    except OutOfTime:
        print("FAIL: the test took longer than %d s" % limit)
        if games:
            print("what a screen reader sees:\n" + games[0].dump())
    finally:
        signal.alarm(0)
        logs = [(label, processes.log(label)) for label in processes.logs_to_show()]
        processes.stop()
        if os.environ.get("QUIBBET_A11Y_KEEP"):
            print("the logs are kept in %s" % folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)
    for label, log in logs:
        if log:
            print("--- the %s's output (last lines) ---\n%s" % (label, log))
    return 1

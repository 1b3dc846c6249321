"""A real screen reader and a real keyboard on the private desktop.

`Orca` runs Debian's screen reader on the desktop's buses and collects what it speaks from its
debug file; `Keyboard` presses keys on the private X server through the XTest extension, as a
keyboard does; `focused()` reads the object that has the keyboard focus over AT-SPI.

Needs Debian's orca and python3-xlib besides what a11y_desktop.py needs.
"""
import os
import re
import threading
import time
import tty

from a11y_desktop import START_LIMIT, Atspi, Failure, GLib

try:
    from Xlib import X, XK
    from Xlib import display as xdisplay
    from Xlib.ext import xtest
except ImportError as error:
    raise SystemExit("screen reader test: needs Debian's python3-xlib (%s)" % error)

ORCA = "/usr/bin/orca"

STARTED = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")
# One spoken utterance in Orca's debug file; what follows the closing quote is the voice.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?: ?\[?\{.*\}\]?| ACSS.*)?\s*$",
                         re.DOTALL)
CONTINUED = " " * 18
# What Orca logs when an object it reads has been deleted in the application.
GONE_OBJECT = re.compile(r"atspi_error: (No such object path|Interface \S+ was not found in "
                         r"object)")


class Orca:
    """Orca on the desktop's buses, from a fresh preferences folder, with its debug file read
    line by line while it runs."""

    def __init__(self, processes, desktop, folder):
        self.processes = processes
        self.lines = []     # every line of the debug file so far
        self.spoken = []    # every utterance so far, in order, its blanks and breaks as one blank
        self._partial = None
        self.changed = threading.Condition()
        self.log_path = os.path.join(folder, "orca-debug.log")

        prefs = os.path.join(folder, "orca-prefs")
        home = os.path.join(folder, "orca-home")
        tools = os.path.join(folder, "orca-bin")
        for path in (prefs, home, tools):
            os.makedirs(path)
        # Orca's --replace ends every other Orca of this user, and without it Orca refuses to
        # start beside one: both find them with pgrep. Its pgrep here sees its own session only,
        # so the test neither touches nor is stopped by a screen reader outside it.
        with open(os.path.join(tools, "pgrep"), "w") as f:
            f.write('#!/bin/sh\n[ -x /usr/bin/pgrep ] || exit 1\nexec /usr/bin/pgrep -s 0 "$@"\n')
        os.chmod(os.path.join(tools, "pgrep"), 0o755)

        # Orca writes its debug file through a buffer that it flushes only when full, except to a
        # terminal, which gets each line at once. So it writes to a terminal that this test
        # reads and copies to orca-debug.log.
        self._master, slave = os.openpty()
        tty.setraw(slave)
        debug_path = os.ttyname(slave)

        env = dict(desktop.env)
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "PATH": tools + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # The desktop's settings in memory: no settings daemon is started on the bus.
            "GSETTINGS_BACKEND": "memory",
            # No speech synthesizer: Orca still logs every utterance before it would send it.
            # The address is a socket nobody serves, and the start of a speech server fails, so a
            # speech server on this machine is never started or spoken to.
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(folder, "no-speech-server"),
            "SPEECHD_CMD": "/bin/false",
            "NO_AT_BRIDGE": "1",
        })
        env.pop("AT_SPI_BUS_ADDRESS", None)
        # No braille display: without one Orca would try to reach it every few seconds.
        self.process = processes.start("orca", [ORCA, "--replace", "-u", prefs, "--disable",
                                                "braille", "--debug-file", debug_path], env)
        processes.shown.append("orca")
        self._slave = slave
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        # The last line before Orca starts listening to the bus's events: Orca 43 (Debian 12)
        # starts its registry, Orca 48 (Debian 13) its AT-SPI main loop.
        self.wait_for_line("Orca to start", lambda line: any(sign in line for sign in STARTED),
                           START_LIMIT)

    def _read(self):
        pending = b""
        with open(self.log_path, "wb") as log:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()
                pending += chunk
                *complete, pending = pending.split(b"\n")
                if not complete:
                    continue
                with self.changed:
                    for raw in complete:
                        self._take(raw.decode("utf-8", "replace").rstrip("\r"))
                    self.changed.notify_all()

    def _take(self, line):
        self.lines.append(line)
        # A text with line breaks goes on over lines indented past the time stamp.
        if self._partial is not None and line.startswith(CONTINUED):
            self._partial += "\n" + line[len(CONTINUED):]
        else:
            self._partial = line if "SPEECH OUTPUT: '" in line else None
        if self._partial is not None:
            said = SPEECH_LINE.search(self._partial)
            if said:
                self.spoken.append(" ".join(said.group(1).split()))
                self._partial = None

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure("Orca ended with exit code %s\n%s\n--- its debug file's last lines "
                          "---\n%s" % (self.process.returncode, self.processes.log("orca"),
                             "\n".join(self.lines[-30:])))

    def wait_for_line(self, what, test, limit):
        end = time.monotonic() + limit
        seen = 0
        with self.changed:
            while True:
                for line in self.lines[seen:]:
                    if test(line):
                        return line
                seen = len(self.lines)
                self.check_running()
                left = end - time.monotonic()
                if left <= 0:
                    raise Failure("timed out waiting for %s; Orca's debug file ends:\n%s"
                                  % (what, "\n".join(self.lines[-30:])))
                self.changed.wait(min(left, 0.2))

    def mark(self):
        """Where the speech so far ends: what is spoken after a key is read from here."""
        with self.changed:
            return len(self.spoken)

    def line_mark(self):
        with self.changed:
            return len(self.lines)

    def lost_prior_focus(self, mark):
        """Whether, since the line mark, Orca's speech generator failed on an object that was
        gone (the control that had the focus before, deleted with its screen)."""
        with self.changed:
            lines = self.lines[mark:]
            return any("speech_generator.py" in line for line in lines) \
                and any(GONE_OBJECT.search(line) for line in lines)

    def announced_since(self, mark, text):
        """Whether, since the line mark, Orca got an announcement event that carries the text.
        Orca's debug file gives a long text by its two ends and its length."""
        def carries(line):
            return text in line or ("(%d chars.)" % len(text) in line
                                    and text[:12] in line and text[-12:] in line)
        with self.changed:
            return any("object:announcement for" in line and carries(line)
                       for line in self.lines[mark:])

    def since(self, mark):
        with self.changed:
            return list(self.spoken[mark:])


class Keyboard:
    """Key presses through XTest on the private X server: to the X server they are the same
    events a keyboard makes, so the game, Orca and the accessibility registry all see them."""

    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        if not self.display.has_extension("XTEST"):
            raise Failure("the X server offers no XTEST extension")
        self.shift = self.display.keysym_to_keycode(XK.string_to_keysym("Shift_L"))

    def keycode(self, keysym_name):
        keysym = XK.string_to_keysym(keysym_name)
        if not keysym and len(keysym_name) == 1:
            keysym = ord(keysym_name) if ord(keysym_name) < 0x100 else 0x1000000 + ord(keysym_name)
        code = self.display.keysym_to_keycode(keysym) if keysym else 0
        if not code:
            raise Failure("the keyboard has no key for %r" % keysym_name)
        # Whether the keysym is the key's shifted level.
        shifted = self.display.keycode_to_keysym(code, 0) != keysym
        return code, shifted

    def press(self, keysym_name, shift=False, hold=None):
        """Presses a key, with Shift, or with another key held (Orca's modifier, "Insert")."""
        code, shifted = self.keycode(keysym_name)
        held = [self.keycode(hold)[0]] if hold else []
        if shift or shifted:
            held.append(self.shift)
        for key in held:
            xtest.fake_input(self.display, X.KeyPress, key)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        for key in reversed(held):
            xtest.fake_input(self.display, X.KeyRelease, key)
        self.display.sync()

    def focus_window_of(self, pid):
        """Gives the X input focus to the top-level window of the process (there is no window
        manager to do it). Returns whether one was found."""
        atom = self.display.intern_atom("_NET_WM_PID")
        root = self.display.screen().root
        for window in root.query_tree().children:
            try:
                prop = window.get_full_property(atom, X.AnyPropertyType)
                attrs = window.get_attributes()
            except Exception:  # a window that went while we looked
                continue
            if prop and prop.value and prop.value[0] == pid and attrs.map_state == X.IsViewable:
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
                self.display.sync()
                return True
        return False


def states_of(acc):
    try:
        return {Atspi.StateType(s).value_nick for s in acc.get_state_set().get_states()}
    except GLib.Error:
        return set()


def focused(root):
    """The showing object of the application that has the keyboard focus, or None. Qt reports
    the focus scopes around it as focused too, so it is the innermost one."""
    found = []

    def visit(acc, depth):
        try:
            states = acc.get_state_set()
            if depth and not states.contains(Atspi.StateType.SHOWING):
                return
            if depth and states.contains(Atspi.StateType.FOCUSED):
                found.append((depth, acc))
            children = [acc.get_child_at_index(i) for i in range(acc.get_child_count())]
        except GLib.Error:
            return
        for child in children:
            if child is not None and depth < 40:
                visit(child, depth + 1)

    if root is not None:
        visit(root, 0)
    return max(found, key=lambda hit: hit[0])[1] if found else None

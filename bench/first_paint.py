"""Times a program's start as a player sees it: from just before the process is started to the
moment its window's pixels on the X server are no longer of one colour.

Nothing runs inside the measured program. The X server is asked, over the runner's own
connection (libX11 through ctypes), for its top-level windows; once a new one is viewable its
rectangle of the screen is read back and looked at, until it holds more than one colour. A
window that is mapped but still blank (or filled with its background only) has not painted
yet. The CPU time the program spent until then comes from /proc.

Used by bench/run.py; also runs alone:
    python3 bench/first_paint.py [--runs 7] PROGRAM [ARGS...]   (DISPLAY must be set)
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

_IS_VIEWABLE = 2
_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_Z_PIXMAP = 2


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("klass", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    # The leading fields of XImage, as far as they are read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The runner's connection to the X server named by DISPLAY."""

    def __init__(self):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
        x.XGetImage.restype = ctypes.POINTER(_Image)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
        # A window gone between two requests is an X error, which must not end the runner.
        self._handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self._handler)
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display " + os.environ.get("DISPLAY", "(DISPLAY not set)"))
        self.root = x.XDefaultRootWindow(self.display)
        root = _WindowAttributes()
        x.XGetWindowAttributes(self.display, self.root, ctypes.byref(root))
        self.size = (root.width, root.height)

    def top_levels(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(n)):
            return []
        found = [children[i] for i in range(n.value)]
        if children:
            self.x.XFree(children)
        return found

    def shown_rect(self, window):
        """The part of the screen a viewable window covers, or None."""
        a = _WindowAttributes()
        if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(a)) or a.map_state != _IS_VIEWABLE:
            return None
        left, top = max(a.x, 0), max(a.y, 0)
        right, bottom = min(a.x + a.width, self.size[0]), min(a.y + a.height, self.size[1])
        if right - left < 8 or bottom - top < 8:
            return None
        return left, top, right - left, bottom - top

    def is_one_colour(self, rect):
        """Whether the screen's pixels in rect are all alike (True when they cannot be read)."""
        left, top, width, height = rect
        image = self.x.XGetImage(self.display, self.root, left, top, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            return True
        try:
            im = image.contents
            step = im.bits_per_pixel // 8
            row = width * step
            data = ctypes.string_at(im.data, im.bytes_per_line * height)
            if im.bytes_per_line == row:
                return data == data[:step] * (width * height)
            first = data[:step] * width
            return all(data[y * im.bytes_per_line:y * im.bytes_per_line + row] == first for y in range(height))
        finally:
            self.x.XDestroyImage(image)


def _cpu_ms(pid):
    # Time on a CPU of every thread, in nanoseconds (schedstat), which the clock ticks of
    # /proc/PID/stat would round to 10 ms.
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return float("nan")
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, IndexError, ValueError):
            pass  # a thread that ended meanwhile
    return total / 1e6


def _peak_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
    except (OSError, ValueError):
        pass
    return float("nan")


def _stop(process):
    # The programs end normally on SIGTERM (the game saves its store); a hung one is killed.
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def measure(screen, command, env, timeout=20.0, settle=0.0):
    """Starts command and returns {"content_ms", "cpu_ms"} (and "peak_mib" when settle > 0: VmHWM
    that long after the first painted frame), or {} when no window painted within the timeout."""
    before = set(screen.top_levels())
    t0 = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    result = {}
    try:
        end = time.monotonic() + timeout
        while time.monotonic() < end and process.poll() is None:
            for window in screen.top_levels():
                if window in before:
                    continue
                rect = screen.shown_rect(window)
                if rect and not screen.is_one_colour(rect):
                    result["content_ms"] = (time.monotonic_ns() - t0) / 1e6
                    result["cpu_ms"] = _cpu_ms(process.pid)
                    break
            if result:
                break
            time.sleep(0.0005)
        if result and settle > 0:
            time.sleep(settle)
            result["peak_mib"] = _peak_mib(process.pid)
    finally:
        _stop(process)
    if not result:
        err = process.stderr.read().decode(errors="replace")[-2000:] if process.stderr else ""
        sys.stderr.write(f"first_paint: {command[0]} painted no window within {timeout:g} s:\n{err}\n")
    if process.stderr:
        process.stderr.close()
    return result


def main():
    args = sys.argv[1:]
    runs = 7
    if args[:1] == ["--runs"]:
        runs, args = int(args[1]), args[2:]
    screen = Screen()
    times = [measure(screen, args, dict(os.environ)).get("content_ms", float("nan")) for _ in range(runs)]
    times.sort()
    print(" ".join(f"{t:.1f}" for t in times), f"median {times[len(times) // 2]:.1f} ms")


if __name__ == "__main__":
    main()

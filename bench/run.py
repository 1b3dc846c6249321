#!/usr/bin/env python3
"""Runs the benchmarks against the floors and prints one table (Markdown) of every figure.

Usage: bench/run.py BUILD_DIR [--runs 7] [--cores 2,3] [--presses 1000] [--changes 10000] [--idle 10]
                    [--parts outside,startup,memory,churn,response,idle]
Needs DISPLAY set to an X server (scripts/run-benchmarks.sh starts a private Xvfb).

Two floors: the game's own measurements (inside the process) are set beside bench/floor, one window
with one text built as the game is built; the first painted frame seen from outside (bench/first_paint.py,
on the real `quibbet` program) is set beside bench/plain-floor, the smallest Qt Quick program as Qt's
project template builds it.
"""
import argparse
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import first_paint

RENDERERS = {
    "software": {"QT_QUICK_BACKEND": "software"},
    "opengl": {"QSG_RHI_BACKEND": "opengl", "LIBGL_ALWAYS_SOFTWARE": "1"},
}


def run(program, mode, renderer, data_dir, cores, extra=()):
    env = dict(os.environ)
    env.update(RENDERERS[renderer])
    env["XDG_DATA_HOME"] = data_dir
    env["QUIBBET_BENCH_T0"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
    out = subprocess.run(["taskset", "-c", cores, program, "--mode", mode, *extra], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=900)
    results = {}
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "RESULT":
            results[parts[1]] = float(parts[2])
    if out.returncode != 0 or not results:
        sys.stderr.write(f"{program} --mode {mode} ({renderer}) failed ({out.returncode}):\n{out.stderr[-2000:]}\n")
    return results


def outside(screen, program, renderer, home, cores, settle=0.0):
    """The first painted frame of program's window as the X server shows it, started as a player would
    start it: HOME and the XDG folders in `home` (fresh for a cold start, used before for a warm one)."""
    env = dict(os.environ)
    env.update(RENDERERS[renderer])
    env["HOME"] = home
    for name, sub in (("XDG_DATA_HOME", ".local/share"), ("XDG_CONFIG_HOME", ".config"),
                      ("XDG_CACHE_HOME", ".cache")):
        env[name] = os.path.join(home, sub)
        os.makedirs(env[name], exist_ok=True)
    env.pop("QUIBBET_BENCH_T0", None)
    return first_paint.measure(screen, ["taskset", "-c", cores, program], env, settle=settle)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--cores", default="2,3")
    ap.add_argument("--presses", type=int, default=1000)
    # Screen changes back to back (each waits for one frame), and changes that wait out the slide.
    ap.add_argument("--changes", type=int, default=10000)
    ap.add_argument("--slide-changes", type=int, default=300)
    ap.add_argument("--idle", type=float, default=10)
    ap.add_argument("--renderers", default="software,opengl")
    ap.add_argument("--parts", default="outside,startup,memory,churn,response,idle")
    a = ap.parse_args()
    game = os.path.join(a.build, "bench", "quibbet_bench")
    floor = os.path.join(a.build, "bench", "quibbet_floor")
    player_game = os.path.join(a.build, "quibbet")
    plain_floor = os.path.join(a.build, "bench", "quibbet_plain_floor")
    renderers = a.renderers.split(",")
    parts = a.parts.split(",")
    rows = []  # (figure, renderer, game, floor, ratio/difference, target)
    load_before = os.getloadavg()
    work = tempfile.mkdtemp(prefix="quibbet-bench-")
    try:
        warm = os.path.join(work, "warm")
        os.makedirs(warm)
        run(game, "startup", "software", warm, a.cores)  # seeds the warm folder
        screen = first_paint.Screen() if "outside" in parts else None
        for r in renderers if "outside" in parts else []:
            # Per round: the plain floor and the game alternate, cold and warm interleaved, so a
            # drift of the machine falls on all alike. A warm home was started once before.
            homes = {p: os.path.join(work, f"outside-{r}-{n}") for n, p in (("floor", plain_floor), ("game", player_game))}
            for program, home in homes.items():
                outside(screen, program, r, home, a.cores, settle=0.5)
            got = {(p, t): [] for p in homes for t in ("cold", "warm")}
            for i in range(a.runs):
                for temp in ("cold", "warm"):
                    for program, home in homes.items():
                        if temp == "cold":
                            home = os.path.join(work, f"outside-{r}-cold-{i}-{os.path.basename(program)}")
                        got[(program, temp)].append(outside(screen, program, r, home, a.cores,
                                                            settle=0.5 if temp == "warm" else 0.0))
            target = "≤ 1.25×" if r == "software" else "≤ 1.30×"
            for temp in ("cold", "warm"):
                gm = statistics.median(x.get("content_ms", float("nan")) for x in got[(player_game, temp)])
                fm = statistics.median(x.get("content_ms", float("nan")) for x in got[(plain_floor, temp)])
                rows.append((f"First painted frame from outside, {temp} (ms, median of {a.runs}; plain floor)", r,
                             gm, fm, f"{gm / fm:.2f}×", target))
                gc = statistics.median(x.get("cpu_ms", float("nan")) for x in got[(player_game, temp)])
                fc = statistics.median(x.get("cpu_ms", float("nan")) for x in got[(plain_floor, temp)])
                rows.append((f"CPU time to the painted frame, {temp} (ms, median of {a.runs}; plain floor)", r,
                             gc, fc, f"{gc / fc:.2f}×", "reported"))
            gm = statistics.median(x.get("peak_mib", float("nan")) for x in got[(player_game, "warm")])
            fm = statistics.median(x.get("peak_mib", float("nan")) for x in got[(plain_floor, "warm")])
            rows.append((f"Peak resident memory 0.5 s after the painted frame, warm (MiB, median of {a.runs}; "
                         "plain floor)", r, gm, fm, f"+{gm - fm:.1f} MiB",
                         "≤ floor + 12 MiB" if r == "software" else ""))
        for r in renderers if "startup" in parts else []:
            run(game, "startup", r, warm, a.cores)  # seeds the warm folder
            for temp in ("cold", "warm"):
                g, f = [], []
                for i in range(a.runs):
                    folder = warm
                    if temp == "cold":
                        folder = os.path.join(work, f"cold-{r}-{i}")
                        os.makedirs(folder)
                    # Alternating, so a drift of the machine falls on both alike.
                    f.append(run(floor, "startup", r, folder, a.cores).get("first_frame_ms", float("nan")))
                    g.append(run(game, "startup", r, folder, a.cores).get("first_frame_ms", float("nan")))
                gm, fm = statistics.median(g), statistics.median(f)
                rows.append((f"First home frame, inside, {temp} (ms, median of {a.runs}; floor)", r, gm, fm,
                             f"{gm / fm:.2f}×", "reported"))
        for r in renderers if "memory" in parts else []:
            g, f = [], []
            for i in range(a.runs):
                f.append(run(floor, "memory", r, warm, a.cores).get("peak_rss_kib", float("nan")))
                g.append(run(game, "memory", r, warm, a.cores).get("peak_rss_kib", float("nan")))
            gm, fm = statistics.median(g) / 1024, statistics.median(f) / 1024
            rows.append((f"Peak resident memory at home, inside (MiB, median of {a.runs}; floor)", r, gm, fm,
                         f"+{gm - fm:.1f} MiB", "≤ floor + 12 MiB" if r == "software" else ""))
        for changes, slides, how in ((a.changes, 0, "back to back"), (a.slide_changes, 1, "each slide waited out")) if "churn" in parts else ():
            churn = run(game, "churn", "software", warm, a.cores,
                        ["--changes", str(changes), "--wait-for-slides", str(slides)])
            if churn:
                rows.append((f"Resident memory growth over {int(churn['churn_changes'])} screen changes, {how} (MiB)",
                             "software", churn["churn_growth_kib"] / 1024, None,
                             f"{churn['churn_growth_after_warmup_kib'] / 1024:.1f} MiB after the first 100; "
                             f"{(churn['churn_rss_after_trim_kib'] - churn['churn_rss_before_kib']) / 1024:.1f} MiB "
                             f"after GC and malloc_trim; {churn['churn_seconds']:.0f} s", "≤ 2 MiB"))
        for r in renderers if "response" in parts else []:
            p = run(game, "response", r, warm, a.cores, ["--presses", str(a.presses)])
            if not p:
                continue
            target = "≤ 16.7 ms" if r == "software" else "share < 4 ms"
            n = int(p.get("press_count", 0))
            for key, name in (("press_p50_ms", f"Press to frame p50 ({n} presses)"),
                              ("press_p99_ms", "Press to frame p99"), ("press_max_ms", "Press to frame max"),
                              ("first_press_ms", "First press after the start"),
                              ("first_wrong_ms", "First wrong letter"), ("solve_ms", "First solving press"),
                              ("press_solve_max_ms", "Slowest solving press"),
                              ("tenth_wrong_ms", "First tenth wrong letter")):
                rows.append((name + " (ms)", r, p.get(key, float("nan")), None, "", target))
            rows.append(("Game's share of a press frame, p50 / max (ms)", r, p.get("press_share_max_ms"), None,
                         f"p50 {p.get('press_share_p50_ms', 0):.2f}", "< 4 ms" if r == "opengl" else ""))
            rows.append(("Swap of a press frame, p50 / max (ms)", r, p.get("press_swap_max_ms"), None,
                         f"p50 {p.get('press_swap_p50_ms', 0):.2f}", "reported"))
            rows.append(("Presses without a frame / ignored and retried", r, p.get("press_missing_frames"), None,
                         f"{int(p.get('press_ignored_retried', 0))} retried", ""))
            # The sounds are set up on a thread of their own once the first frame is out: long before
            # the first press, so the first sound starts (play() returns) within its press, before the
            # press's frame. The UI thread's share of the set-up is only the asking.
            rows.append(("Sounds set up after the start (ms since launch)", r,
                         p.get("sounds_prepared_since_launch_ms"), None,
                         f"the UI thread asked for {p.get('sounds_prepare_ms', float('nan')):.1f} ms; the first sound's press "
                         f"came at {p.get('first_sound_press_since_launch_ms', float('nan')):.0f} ms", "reported"))
            rows.append(("First sound: press to play() returned (ms)", r, p.get("first_sound_play_ms"), None,
                         f"its frame at {p.get('first_sound_frame_ms', float('nan')):.2f} ms", "before its frame"))
        for r in renderers if "idle" in parts else []:
            fi = run(floor, "idle", r, warm, a.cores, ["--seconds", str(a.idle)])
            hi = run(game, "idle", r, warm, a.cores, ["--seconds", str(a.idle)])
            gi = run(game, "idle-game", r, warm, a.cores, ["--seconds", str(a.idle)])
            for label, res in ((f"Idle at home, {a.idle:g} s", hi), (f"Idle in a game, {a.idle:g} s", gi)):
                rows.append((label + ": frames", r, res.get("idle_frames"), fi.get("idle_frames"), "", "0"))
                rows.append((label + ": CPU (% of a core)", r, res.get("idle_cpu_percent"),
                             fi.get("idle_cpu_percent"), "", "< 0.5 %"))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    def fmt(v):
        if v is None:
            return "–"
        # A press with no frame within 2 s ranks slower than every other.
        return "no frame" if v == float("inf") else f"{v:.2f}"
    cpu = ""
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    load_after = os.getloadavg()
    print(f"Machine: {cpu}, {os.cpu_count()} cores, {platform.platform()}; runs pinned to cores {a.cores}; "
          f"Xvfb; Qt from Debian; load average (1, 5, 15 min) {load_before[0]:.1f}, {load_before[1]:.1f}, "
          f"{load_before[2]:.1f} at the start and {load_after[0]:.1f}, {load_after[1]:.1f}, {load_after[2]:.1f} "
          f"at the end\n")
    print("| Figure | Renderer | Game | Floor | Ratio / note | Target |")
    print("|---|---|---|---|---|---|")
    for name, r, g, f, note, target in rows:
        print(f"| {name} | {r} | {fmt(g)} | {fmt(f)} | {note} | {target} |")


if __name__ == "__main__":
    main()

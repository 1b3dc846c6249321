"""Synthesise Quibbet's two short game sounds.

Writes, relative to the repository root:
  assets/sounds/win.wav   - quick rising C-major chime arpeggio (~0.65 s)
  assets/sounds/lose.wav  - soft two-note falling "wah-wah" (~0.85 s)

Both are 16-bit PCM, mono, 44100 Hz, peak-normalised to -3 dBFS, with
smooth attack/release so they start and end at silence. The output is
deterministic (same bytes on every run). Standard library only.

Run from the repository root:
    /usr/bin/python3 tools/make_sounds.py
"""

import math
import os
import struct
import wave

RATE = 44100
PEAK_DBFS = -3.0
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       os.pardir, "assets", "sounds")


def smoothstep(x):
    """0..1 raised-cosine ramp, clamped."""
    if x <= 0.0:
        return 0.0
    if x >= 1.0:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * x)


def add_note(buf, start, dur, freq_start, freq_end, attack, release,
             partials, decay=0.0, vibrato=0.0, vib_rate=5.0):
    """Mix one note into buf (a list of floats).

    Pitch glides exponentially from freq_start to freq_end; the phase is
    integrated so glides are click-free. partials is a list of
    (harmonic number, relative amplitude). decay is an exponential decay
    rate (1/s) applied after the attack, for a bell-like tail.
    """
    n0 = int(round(start * RATE))
    n = int(round(dur * RATE))
    phase = 0.0
    ratio = freq_end / freq_start
    for i in range(n):
        t = i / RATE
        x = i / n
        f = freq_start * ratio ** x
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2.0 * math.pi * vib_rate * t)
        phase += 2.0 * math.pi * f / RATE
        env = smoothstep(t / attack) * smoothstep((dur - t) / release)
        if decay:
            env *= math.exp(-decay * max(0.0, t - attack))
        s = 0.0
        for h, a in partials:
            s += a * math.sin(h * phase)
        buf[n0 + i] += env * s


def write_wav(name, buf):
    peak = max(abs(v) for v in buf)
    gain = (10.0 ** (PEAK_DBFS / 20.0)) * 32767.0 / peak
    frames = struct.pack("<%dh" % len(buf),
                         *(int(round(v * gain)) for v in buf))
    path = os.path.normpath(os.path.join(OUT_DIR, name))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print("wrote %s (%.3f s)" % (path, len(buf) / RATE))


def make_win():
    total = 0.65
    buf = [0.0] * int(round(total * RATE))
    bell = [(1, 1.0), (2, 0.25), (3, 0.08), (4, 0.04)]
    # C5 E5 G5 C6, 80 ms apart; the top note rings longest.
    notes = [523.25, 659.26, 783.99, 1046.50]
    step = 0.08
    for k, f in enumerate(notes):
        start = k * step
        dur = total - start - 0.005
        add_note(buf, start, dur, f, f, attack=0.006, release=0.12,
                 partials=bell, decay=6.0 if k < 3 else 3.5)
    # A soft octave sparkle on the final note.
    add_note(buf, 3 * step + 0.01, total - 3 * step - 0.015, 2093.0, 2093.0,
             attack=0.01, release=0.12, partials=[(1, 0.18)], decay=7.0)
    return buf


def make_lose():
    total = 0.85
    buf = [0.0] * int(round(total * RATE))
    # Mellow, triangle-like timbre (odd harmonics, falling off quickly).
    soft = [(1, 1.0), (2, 0.12), (3, 0.08), (5, 0.02)]
    # Each tone swells in and fades away, so it sounds soft rather than
    # like a sustained buzz. Two gently drooping tones: G4 sagging to F#4, then E4 sagging to C#4.
    add_note(buf, 0.0, 0.36, 392.00, 369.99, attack=0.05, release=0.10,
             partials=soft, decay=3.0)
    add_note(buf, 0.34, 0.505, 329.63, 277.18, attack=0.06, release=0.25,
             partials=soft, decay=2.5, vibrato=0.006, vib_rate=5.5)
    return buf


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write_wav("win.wav", make_win())
    write_wav("lose.wav", make_lose())


if __name__ == "__main__":
    main()

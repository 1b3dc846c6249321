#!/usr/bin/env python3
"""Generate the home screen title art assets/test.svg (600x240).

The word "Quibbet" is drawn as outline paths taken from the bundled display
font assets/fonts/ComicNeue-Bold.otf (no <text>, so no font is needed at run
time), as bouncy multi-coloured letters with a dark outline and a flat drop
shadow, next to a small friendly gallows with a letter tile hanging from it.

Needs fontTools (Debian: python3-fonttools). Run from anywhere:
    python3 tools/make_title_art.py
"""
import math
import os

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from svgnum import num, round_path

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = os.path.join(ROOT, "assets", "fonts", "ComicNeue-Bold.otf")
OUT = os.path.join(ROOT, "assets", "test.svg")

W, H = 600, 240
AMBER, CORAL, MINT, CREAM = "#FFC107", "#FF7043", "#A7FFEB", "#FFF3E0"
LTEAL, DARK, INK = "#4DB6AC", "#00332B", "#004D40"

WORD = "Quibbet"
COLOURS = [AMBER, CORAL, MINT, AMBER, CORAL, MINT, AMBER]
TILTS = [-6, 4, -3, 5, -4, 3, -5]       # degrees per letter
LIFTS = [0, 8, -6, 4, -4, 6, -2]        # px per letter (up is negative)
NUDGES = [0, 2, -3, 3, 3, 3, 3]         # px per letter, evens out tilted gaps
WORD_LEFT, WORD_RIGHT = 22, 452          # horizontal room for the word
BASELINE = 163
TRACK = -8                               # font units between letters
OUTLINE = 12                             # dark outline width (px)
SHADOW = 7                               # flat shadow offset (px)


def affine(scale, angle, cx, cy, tx, ty):
    """y-flip + scale, then rotate by angle (deg) about (cx, cy) in px,
    then translate by (tx, ty). Returns a fontTools transform tuple."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    # p' = R (S p + t - C) + C, with S = diag(scale, -scale)
    xx, xy = c * scale, s * scale         # d x'/d x_font, d y'/d x_font
    yx, yy = s * scale, -c * scale        # d x'/d y_font, d y'/d y_font
    ox, oy = tx - cx, ty - cy
    dx = c * ox - s * oy + cx
    dy = s * ox + c * oy + cy
    return (xx, xy, -yx, yy, dx, dy)


def glyph_d(gs, name, transform):
    pen = SVGPathPen(gs)
    gs[name].draw(TransformPen(pen, transform))
    return round_path(pen.getCommands())


def word_paths(font):
    gs = font.getGlyphSet()
    cmap = font.getBestCmap()
    names = [cmap[ord(ch)] for ch in WORD]
    # ink extent of the word at scale 1, with the chosen tracking
    x, boxes = 0, []
    for n in names:
        bp = BoundsPen(gs)
        gs[n].draw(bp)
        boxes.append((x, bp.bounds))
        x += gs[n].width + TRACK
    left = boxes[0][0] + boxes[0][1][0]
    right = boxes[-1][0] + boxes[-1][1][2]
    scale = (WORD_RIGHT - WORD_LEFT) / float(right - left)
    out = []
    for i, (n, (pos, b)) in enumerate(zip(names, boxes)):
        tx = WORD_LEFT + (pos - left) * scale + NUDGES[i]
        ty = BASELINE + LIFTS[i]
        cx = tx + (b[0] + b[2]) / 2.0 * scale      # rotate about letter centre
        cy = ty - (b[1] + b[3]) / 2.0 * scale
        out.append(glyph_d(gs, n, affine(scale, TILTS[i], cx, cy, tx, ty)))
    return out, scale


def tile_glyph(font, char, cx, cy, cap_px, angle):
    gs = font.getGlyphSet()
    name = font.getBestCmap()[ord(char)]
    bp = BoundsPen(gs)
    gs[name].draw(bp)
    x0, y0, x1, y1 = bp.bounds
    scale = cap_px / float(font["OS/2"].sCapHeight)
    tx = cx - (x0 + x1) / 2.0 * scale
    ty = cy + (y0 + y1) / 2.0 * scale
    return glyph_d(gs, name, affine(scale, angle, cx, cy, tx, ty))


def gallows(font):
    """A small cream gallows on the right with a letter tile swinging on a
    rope from its beam (the guess-the-word motif, no figure)."""
    frame = "M478,{b} H584 M500,{b} V{t} H556 M500,{k} L{j},{t}"
    parts = ['<g fill="none" stroke-linecap="round" stroke-linejoin="round" '
             'stroke-width="12">']
    for colour, dy in ((DARK, SHADOW), (CREAM, 0)):
        d = frame.format(b=206 + dy, t=40 + dy, k=70 + dy, j=530)
        parts.append(f'<path d="{d}" stroke="{colour}"/>')
    parts.append('</g>')
    # rope + tile, tilted about the point where the rope hangs from the beam
    px, py, rope, size, ang = 556, 40, 36, 52, 9
    top = py + rope
    cy = top + size / 2.0
    x0 = px - size / 2.0
    parts.append(f'<g transform="rotate({ang} {px} {py})">')
    parts.append(f'<line x1="{px}" y1="{py}" x2="{px}" y2="{top + 4}" '
                 f'stroke="{AMBER}" stroke-width="6" stroke-linecap="round"/>')
    parts.append(f'<rect x="{num(x0)}" y="{num(top + SHADOW)}" width="{size}" '
                 f'height="{size}" rx="11" fill="{DARK}"/>')
    parts.append(f'<rect x="{num(x0)}" y="{num(top)}" width="{size}" '
                 f'height="{size}" rx="11" fill="#E0C9A6"/>')
    parts.append(f'<rect x="{num(x0)}" y="{num(top)}" width="{size}" '
                 f'height="{size - 5}" rx="11" fill="{CREAM}"/>')
    parts.append(f'<path d="{tile_glyph(font, "?", px, cy - 2.5, 32, 0)}" '
                 f'fill="{INK}"/>')
    parts.append('</g>')
    return parts


def main():
    font = TTFont(FONT)
    letters, _ = word_paths(font)
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
    ]
    lines += gallows(font)
    # flat drop shadow of the whole word
    lines.append(f'<g transform="translate(0 {SHADOW})" fill="{DARK}" '
                 f'stroke="{DARK}" stroke-width="{OUTLINE}" stroke-linejoin="round">')
    lines += [f'<path d="{d}"/>' for d in letters]
    lines.append('</g>')
    # each letter: dark outline, then its colour, so overlaps stay crisp
    for d, colour in zip(letters, COLOURS):
        lines.append(f'<path d="{d}" fill="{DARK}" stroke="{DARK}" '
                     f'stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
        lines.append(f'<path d="{d}" fill="{colour}"/>')
    lines.append('</svg>')
    with open(OUT, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")
    print("wrote", OUT)


if __name__ == "__main__":
    main()

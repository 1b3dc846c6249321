#!/usr/bin/env python3
"""Generate the 29 on-screen keyboard letter keys (assets/keys/buchstabe*.svg).

Each key is a 55x55 rounded tile (cream face over a darker bottom edge) with
the capital letter drawn as an outline path taken from the bundled display
font assets/fonts/ComicNeue-Bold.otf, so the SVGs need no font at run time.

Needs fontTools (Debian: python3-fonttools). Run from anywhere:
    python3 tools/make_keys.py
"""
import os

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from svgnum import num, round_path

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = os.path.join(ROOT, "assets", "fonts", "ComicNeue-Bold.otf")
OUT = os.path.join(ROOT, "assets", "keys")

SIZE = 55
EDGE = "#E0C9A6"     # darker bottom edge of the key
FACE = "#FFF3E0"     # cream key face
INK = "#004D40"      # letter colour
FACE_TOP, FACE_BOTTOM = 2, 49   # key face spans y 2..49, edge shows 49..53
CAP = 33.0           # target cap height in px (60 % of the tile)
MAX_H = 40.0         # tallest letter (Å with its ring) must fit in this
MAX_W = 39.0         # widest letter (Æ) must keep clear of the tile edge

# file base name -> character
LETTERS = {"buchstabe" + c: c for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}
LETTERS.update({
    "buchstabeAKreis": "\u00c5",            # Å
    "buchstabeAundE": "\u00c6",             # Æ
    "buchstabeOdurchgestrichen": "\u00d8",  # Ø
})


def glyph_path(font, char):
    gs = font.getGlyphSet()
    name = font.getBestCmap()[ord(char)]
    glyph = gs[name]
    bp = BoundsPen(gs)
    glyph.draw(bp)
    xmin, ymin, xmax, ymax = bp.bounds
    cap = font["OS/2"].sCapHeight
    scale = CAP / cap
    if (ymax - ymin) * scale > MAX_H:       # e.g. Å: shrink so the ring fits
        scale = MAX_H / (ymax - ymin)
    if (xmax - xmin) * scale > MAX_W:       # e.g. Æ: shrink to keep a margin
        scale = MAX_W / (xmax - xmin)
    face_mid = (FACE_TOP + FACE_BOTTOM) / 2.0
    if ymax > cap * 1.05 or ymin < -cap * 0.05:
        # accents/strokes beyond the cap zone: centre the whole outline
        ty = face_mid + (ymax + ymin) / 2.0 * scale
    else:
        # ordinary capitals: centre the cap zone, so all share a baseline
        ty = face_mid + cap / 2.0 * scale
    tx = SIZE / 2.0 - (xmin + xmax) / 2.0 * scale
    pen = SVGPathPen(gs)
    # font units are y-up; flip into SVG's y-down space
    glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, tx, ty)))
    return round_path(pen.getCommands())


def key_svg(path_d):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        f'<rect x="2" y="2" width="51" height="51" rx="10" fill="{EDGE}"/>\n'
        f'<rect x="2" y="{FACE_TOP}" width="51" height="{FACE_BOTTOM - FACE_TOP}" '
        f'rx="10" fill="{FACE}"/>\n'
        f'<path d="{path_d}" fill="{INK}"/>\n'
        '</svg>\n'
    )


def main():
    font = TTFont(FONT)
    os.makedirs(OUT, exist_ok=True)
    for base, char in sorted(LETTERS.items()):
        with open(os.path.join(OUT, base + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(key_svg(glyph_path(font, char)))
    print("wrote %d keys to %s" % (len(LETTERS), OUT))


if __name__ == "__main__":
    main()

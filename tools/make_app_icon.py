#!/usr/bin/env python3
"""Generate the app icon from the title art's gallows and question-mark tile.

One drawing, written out for each place that needs it:
  assets/appicon.svg                              the desktop icon (hicolor scalable,
                                                  window icon; the PNG sizes are
                                                  rendered from it at build time)
  android/res/drawable/ic_launcher_foreground.xml the adaptive icon's picture
  android/res/drawable/ic_launcher_monochrome.xml its one-colour form (themed icons)
  android/res/mipmap/ic_launcher.xml              the whole icon for Android < 8

Everything is drawn on Android's 108 x 108 adaptive-icon grid. The launcher may
mask the adaptive icon to a circle of diameter 66 about the middle, so the
picture is scaled to fit inside it there; on the desktop it sits larger on a
rounded square. The "?" is the one on the tile of assets/test.svg (the font's
glyph, already as a path), so no font is needed here.

Standard library only. Run from anywhere:
    python3 tools/make_app_icon.py [--out DIR]
(--out writes the same files under DIR instead of the checkout, to compare them.)
"""
import argparse
import math
import os
import re
import xml.etree.ElementTree as ET

from svgnum import num

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TITLE_ART = os.path.join(ROOT, "assets", "test.svg")
# What is written, relative to the checkout.
OUTPUTS = {
    "svg": "assets/appicon.svg",
    "foreground": "android/res/drawable/ic_launcher_foreground.xml",
    "monochrome": "android/res/drawable/ic_launcher_monochrome.xml",
    "legacy": "android/res/mipmap/ic_launcher.xml",
}

AMBER, CREAM, TAN = "#FFC107", "#FFF3E0", "#E0C9A6"
DARK, INK = "#00332B", "#004D40"

GRID = 108.0
MIDDLE = GRID / 2
SAFE_RADIUS = 32.0            # inside Android's 33 safe radius, with a little air
DESKTOP_BOX = (6.0, 102.0)    # the rounded square behind the desktop icon
DESKTOP_RADIUS = 22.0
DESKTOP_ART = 78.0            # how tall the picture stands on the desktop square

# The picture, in its own units: a gallows and, on a rope from the beam, a tile.
STROKE = 5.0                  # gallows beams
SHADOW = 2.5                  # flat drop shadow, straight down
BASE = (27.0, 59.0, 80.0)     # base line: from x, to x, at y
POST_X, TOP_Y = 35.0, 27.0    # post from the base up to the beam
BEAM_END = 66.0               # the rope hangs from here
BRACE = 10.0                  # brace between post and beam
ROPE, ROPE_WIDTH = 12.0, 2.4
TILE, TILE_RADIUS, TILE_EDGE = 26.0, 5.5, 2.5
SWING = 9.0                   # degrees the rope and tile swing about the beam's end
MARK = 1.3                    # the "?" a little larger than on the title's tile, to read when small

# Where the "?" sits in the title art: its tile's corner, size and face height.
ART_TILE = (530.0, 76.0, 52.0, 47.0)


def question_mark():
    """The "?" path of the title art's tile, in title-art coordinates."""
    tree = ET.parse(TITLE_ART)
    for node in tree.iter("{http://www.w3.org/2000/svg}path"):
        if node.get("fill") == INK:
            return node.get("d")
    raise SystemExit("no ink-coloured path (the tile's ?) in " + TITLE_ART)


def transform_path(d, fn):
    """Maps every point of a path of absolute M, L, C, Q and Z commands."""
    out = []
    for command, args in re.findall(r"([MLCQZ])([^MLCQZ]*)", d):
        values = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", args)]
        points = []
        for i in range(0, len(values), 2):
            x, y = fn(values[i], values[i + 1])
            points.append(f"{round(x, 2):g} {round(y, 2):g}")
        out.append(command + " ".join(points))
    return "".join(out)


def rotate(x, y, cx, cy, degrees):
    a = math.radians(degrees)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


def rounded_rect(x, y, w, h, r):
    return (f"M{num(x + r)} {num(y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}"
            f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}"
            f"H{num(x + r)}A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}"
            f"V{num(y + r)}A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)}Z")


class Picture:
    """The drawing's paths, in picture units."""

    def __init__(self):
        base_left, base_right, base_y = BASE
        self.frame = (f"M{num(base_left)} {num(base_y)}H{num(base_right)}"
                      f"M{num(POST_X)} {num(base_y)}V{num(TOP_Y)}H{num(BEAM_END)}"
                      f"M{num(POST_X)} {num(TOP_Y + BRACE)}L{num(POST_X + BRACE)} {num(TOP_Y)}")
        self.pivot = (BEAM_END, TOP_Y)
        top = TOP_Y + ROPE
        self.tile_x, self.tile_y = BEAM_END - TILE / 2, top
        self.rope = f"M{num(BEAM_END)} {num(TOP_Y)}V{num(top + 1)}"
        art_x, art_y, art_size, art_face = ART_TILE
        k = TILE / art_size
        # About the middle of the tile's face, where the title art centres it too.
        face_x, face_y = art_x + art_size / 2, art_y + art_face / 2
        self.mark = transform_path(question_mark(), lambda x, y: (
            self.tile_x + k * (face_x - art_x + MARK * (x - face_x)),
            self.tile_y + k * (face_y - art_y + MARK * (y - face_y))))

    def tile(self, dy=0.0, height=TILE):
        return rounded_rect(self.tile_x, self.tile_y + dy, TILE, height, TILE_RADIUS)

    def tile_rect(self, colour, dy=0.0, height=TILE):
        # SVG Tiny has no arcs in paths, so the SVG draws the tile as a rounded rect.
        return (f'<rect x="{num(self.tile_x)}" y="{num(self.tile_y + dy)}" width="{num(TILE)}" '
                f'height="{num(height)}" rx="{num(TILE_RADIUS)}" fill="{colour}"/>')

    def extent(self):
        """Points that bound the drawn picture: stroke ends with their caps and shadow, tile corners."""
        base_left, base_right, base_y = BASE
        half = STROKE / 2
        points = []
        for x, y in ((base_left, base_y), (base_right, base_y), (POST_X, TOP_Y), (BEAM_END, TOP_Y)):
            points += [(x - half, y - half), (x + half, y + half + SHADOW), (x - half, y + half + SHADOW),
                       (x + half, y - half)]
        for x, y in ((self.tile_x, self.tile_y), (self.tile_x + TILE, self.tile_y),
                     (self.tile_x, self.tile_y + TILE + SHADOW), (self.tile_x + TILE, self.tile_y + TILE + SHADOW)):
            points.append(rotate(x, y, *self.pivot, SWING))
        return points


def placement(points, fit):
    """Centre of the picture's bounding box and the scale that `fit` asks for."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return cx, cy, fit(points, cx, cy, max(xs) - min(xs), max(ys) - min(ys))


def in_circle(points, cx, cy, _w, _h):
    return SAFE_RADIUS / max(math.hypot(x - cx, y - cy) for x, y in points)


def on_square(_points, _cx, _cy, _w, h):
    return DESKTOP_ART / h


# --- SVG -------------------------------------------------------------------

def svg(picture):
    cx, cy, s = placement(picture.extent(), on_square)
    low, high = DESKTOP_BOX
    px, py = picture.pivot
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="512" height="512" viewBox="0 0 {num(GRID)} {num(GRID)}">',
        f'<rect x="{num(low)}" y="{num(low)}" width="{num(high - low)}" height="{num(high - low)}" '
        f'rx="{num(DESKTOP_RADIUS)}" fill="{INK}"/>',
        f'<g transform="translate({num(MIDDLE)} {num(MIDDLE)}) scale({s:.4f}) translate({-cx:.3f} {-cy:.3f})">',
        f'<g fill="none" stroke-linecap="round" stroke-linejoin="round" stroke-width="{num(STROKE)}">',
        f'<path d="{picture.frame}" stroke="{DARK}" transform="translate(0 {num(SHADOW)})"/>',
        f'<path d="{picture.frame}" stroke="{CREAM}"/>',
        '</g>',
        f'<g transform="rotate({num(SWING)} {num(px)} {num(py)})">',
        f'<path d="{picture.rope}" fill="none" stroke="{AMBER}" stroke-width="{num(ROPE_WIDTH)}" '
        'stroke-linecap="round"/>',
        picture.tile_rect(DARK, SHADOW),
        picture.tile_rect(TAN),
        picture.tile_rect(CREAM, 0, TILE - TILE_EDGE),
        f'<path d="{picture.mark}" fill="{INK}"/>',
        '</g>',
        '</g>',
        '</svg>',
    ]
    return "\n".join(lines) + "\n"


# --- Android vector drawables ----------------------------------------------

ANDROID = "http://schemas.android.com/apk/res/android"
ET.register_namespace("android", ANDROID)


def element(tag, parent=None, **attributes):
    attrs = {f"{{{ANDROID}}}{key}": value for key, value in attributes.items()}
    return ET.Element(tag, attrs) if parent is None else ET.SubElement(parent, tag, attrs)


def stroke(parent, path, colour, width):
    element("path", parent, pathData=path, strokeColor=colour, strokeWidth=num(width),
            strokeLineCap="round", strokeLineJoin="round")


def fill(parent, path, colour, even_odd=False):
    extra = {"fillType": "evenOdd"} if even_odd else {}
    element("path", parent, pathData=path, fillColor=colour, **extra)


def placed(parent, picture, fit):
    """A group that puts the picture where `fit` says, and the swinging group inside it."""
    cx, cy, s = placement(picture.extent(), fit)
    group = element("group", parent, pivotX=f"{cx:.3f}", pivotY=f"{cy:.3f}", scaleX=f"{s:.4f}",
                    scaleY=f"{s:.4f}", translateX=f"{MIDDLE - cx:.3f}", translateY=f"{MIDDLE - cy:.3f}")
    px, py = picture.pivot
    return group, lambda: element("group", group, rotation=num(SWING), pivotX=num(px), pivotY=num(py))


def coloured(parent, picture, fit):
    group, swinging = placed(parent, picture, fit)
    stroke(element("group", group, translateY=num(SHADOW)), picture.frame, DARK, STROKE)
    stroke(group, picture.frame, CREAM, STROKE)
    hanging = swinging()
    stroke(hanging, picture.rope, AMBER, ROPE_WIDTH)
    fill(hanging, picture.tile(SHADOW), DARK)
    fill(hanging, picture.tile(), TAN)
    fill(hanging, picture.tile(0, TILE - TILE_EDGE), CREAM)
    fill(hanging, picture.mark, INK)


def vector(comment):
    root = element("vector", width="108dp", height="108dp", viewportWidth=num(GRID), viewportHeight=num(GRID))
    root.append(ET.Comment(f" {comment} Made by tools/make_app_icon.py; do not edit. "))
    return root


def text(root):
    ET.indent(root, space="    ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def foreground(picture):
    root = vector("The adaptive icon's picture, inside the circle every launcher mask keeps.")
    coloured(root, picture, in_circle)
    return text(root)


def monochrome(picture):
    # One colour, shapes only: the tile keeps its "?" as a hole, and the system tints the rest.
    root = vector("The adaptive icon's one-colour form, for themed icons.")
    group, swinging = placed(root, picture, in_circle)
    stroke(group, picture.frame, "#FFFFFFFF", STROKE)
    hanging = swinging()
    stroke(hanging, picture.rope, "#FFFFFFFF", ROPE_WIDTH)
    fill(hanging, picture.tile() + picture.mark, "#FFFFFFFF", even_odd=True)
    return text(root)


def legacy(picture):
    # Before Android 8 a launcher shows the icon as it is: the desktop icon's rounded square.
    root = vector("The whole icon, for launchers before Android 8.")
    low, high = DESKTOP_BOX
    fill(root, rounded_rect(low, low, high - low, high - low, DESKTOP_RADIUS), INK)
    coloured(root, picture, on_square)
    return text(root)


def main():
    parser = argparse.ArgumentParser(description="Generate the app icon files.")
    parser.add_argument("--out", default=ROOT, help="folder to write them under (default: the checkout)")
    out = parser.parse_args().out
    picture = Picture()
    made = {"svg": svg, "foreground": foreground, "monochrome": monochrome, "legacy": legacy}
    for kind, relative in OUTPUTS.items():
        path = os.path.join(out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(made[kind](picture))
        print("wrote", path)


if __name__ == "__main__":
    main()

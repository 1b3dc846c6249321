"""Number formatting shared by the SVG generators: one decimal at most, no trailing .0."""
import re


def num(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def round_path(d):
    return re.sub(r"-?\d+(?:\.\d+)?(?:e-?\d+)?",
                  lambda m: num(float(m.group(0))), d)

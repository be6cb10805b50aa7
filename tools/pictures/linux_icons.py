#!/usr/bin/env python3
"""Draws the program icon for the Linux desktop: the hicolor PNG sizes and the SVG.

Run from anywhere:   python3 tools/pictures/linux_icons.py
Writes into          packaging/icons/   (quarnell-SIZE.png, quarnell.svg)

The shapes are those of the Windows icon (draw.py, draw_icon) on its 48-pixel
grid, scaled to each size, so both icons look alike.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from picturelib import Pic, BLUE, ACCENT  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", ".."))
ICON_DIR = os.path.join(ROOT, "packaging", "icons")
SIZES = (16, 32, 48, 64, 128, 256)
GRID = 48


def draw_png(path, size):
    s = size / GRID
    p = Pic(size, size, "none")
    p.rect(1 * s, 1 * s, 46 * s, 46 * s, fill=BLUE, stroke=None, r=9 * s)
    p.ellipse(23 * s, 22 * s, 12 * s, 12 * s, fill=None, stroke="white", sw=5 * s)
    p.line(28 * s, 28 * s, 39 * s, 39 * s, stroke=ACCENT, sw=6 * s)
    p.save(path)


SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <rect x="1" y="1" width="45" height="45" rx="9" ry="9" fill="{blue}"/>
  <circle cx="23" cy="22" r="12" fill="none" stroke="#FFFFFF" stroke-width="5"/>
  <line x1="28" y1="28" x2="39" y2="39" stroke="{accent}" stroke-width="6"/>
</svg>
"""


def main():
    os.makedirs(ICON_DIR, exist_ok=True)
    for size in SIZES:
        draw_png(os.path.join(ICON_DIR, "quarnell-%d.png" % size), size)
    with open(os.path.join(ICON_DIR, "quarnell.svg"), "w", encoding="utf-8") as out:
        out.write(SVG.format(blue=BLUE, accent=ACCENT))


if __name__ == "__main__":
    main()

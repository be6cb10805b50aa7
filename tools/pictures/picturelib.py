"""Small drawing helpers for the Quarnell sample pictures.

Pictures are described as ImageMagick "MVG" drawing commands and rendered with
/usr/bin/convert.  GIF and PNG files are written by convert itself; BMP, ICO
and CUR files are written here from the raw RGBA pixels that convert returns,
so that no special ImageMagick coder is needed.

Only the Python standard library and /usr/bin/convert are used.
"""

import os
import struct
import subprocess
import tempfile

CONVERT = "/usr/bin/convert"

# Product colour of the header strips (RGB 63, 84, 139).
BLUE = "#3F548B"
DARK_BLUE = "#2B3B66"
LIGHT_BLUE = "#DCE4F5"
ACCENT = "#F2B233"

SANS = "DejaVu-Sans"
SANS_BOLD = "DejaVu-Sans-Bold"
MONO = "DejaVu-Sans-Mono"
MONO_BOLD = "DejaVu-Sans-Mono-Bold"


def _q(text):
    """Quote a text for an MVG 'text' primitive."""
    return "'" + text.replace("\\", "\\\\").replace("'", "\\'") + "'"


def text_width(text, size=12, font=SANS):
    """Width in pixels of a one-line text, measured by ImageMagick."""
    out = subprocess.run(
        [CONVERT, "-font", font, "-pointsize", str(size), "label:" + text,
         "-format", "%w", "info:"],
        check=True, capture_output=True).stdout
    return int(out.decode().strip() or "0")


def wrap_words(text, width, measure):
    """The text broken into lines no wider than width, as measure(line) reckons it."""
    words = text.split()
    lines, cur = [], ""
    for w in words:
        trial = (cur + " " + w).strip()
        if cur and measure(trial) > width:
            lines.append(cur)
            cur = w
        else:
            cur = trial
    if cur:
        lines.append(cur)
    return lines


class Pic:
    """A picture made of MVG drawing commands."""

    def __init__(self, width, height, background="white"):
        self.w = width
        self.h = height
        self.bg = background
        self.cmds = []

    # ---- primitives -------------------------------------------------------
    def _group(self, lines):
        self.cmds.append("push graphic-context")
        self.cmds.extend(lines)
        self.cmds.append("pop graphic-context")

    @staticmethod
    def _paint(fill, stroke, sw, dash):
        lines = ["fill " + ("none" if fill in (None, "none") else "'%s'" % fill)]
        if stroke in (None, "none"):
            lines.append("stroke none")
        else:
            lines.append("stroke '%s'" % stroke)
            lines.append("stroke-width %s" % sw)
        if dash:
            lines.append("stroke-dasharray %s" % " ".join(str(d) for d in dash))
        return lines

    def rect(self, x1, y1, x2, y2, fill="none", stroke="black", sw=1,
             dash=None, r=0):
        lines = self._paint(fill, stroke, sw, dash)
        if r:
            lines.append("roundrectangle %s,%s %s,%s %s,%s" % (x1, y1, x2, y2, r, r))
        else:
            lines.append("rectangle %s,%s %s,%s" % (x1, y1, x2, y2))
        self._group(lines)

    def line(self, x1, y1, x2, y2, stroke="black", sw=2, dash=None):
        lines = self._paint(None, stroke, sw, dash)
        lines.append("line %s,%s %s,%s" % (x1, y1, x2, y2))
        self._group(lines)

    def polyline(self, points, stroke="black", sw=2):
        lines = self._paint(None, stroke, sw, None)
        lines.append("polyline " + " ".join("%s,%s" % p for p in points))
        self._group(lines)

    def polygon(self, points, fill="black", stroke="none", sw=1):
        lines = self._paint(fill, stroke, sw, None)
        lines.append("polygon " + " ".join("%s,%s" % p for p in points))
        self._group(lines)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke="black", sw=1,
                start=0, end=360):
        lines = self._paint(fill, stroke, sw, None)
        lines.append("ellipse %s,%s %s,%s %s,%s" % (cx, cy, rx, ry, start, end))
        self._group(lines)

    def arc(self, cx, cy, rx, ry, start, end, stroke="black", sw=2):
        self.ellipse(cx, cy, rx, ry, fill=None, stroke=stroke, sw=sw,
                     start=start, end=end)

    def text(self, x, y, s, size=12, color="black", font=SANS, anchor="start"):
        """Text with its base line at y; anchor start, middle or end."""
        self._group([
            "font '%s'" % font,
            "font-size %s" % size,
            "fill '%s'" % color,
            "stroke none",
            "text-anchor %s" % anchor,
            "text %s,%s %s" % (x, y, _q(s)),
        ])

    def arrow(self, x1, y1, x2, y2, color="black", sw=2, head=9):
        """A line with an arrow head at (x2, y2)."""
        import math
        ang = math.atan2(y2 - y1, x2 - x1)
        bx = x2 - head * math.cos(ang)
        by = y2 - head * math.sin(ang)
        self.line(x1, y1, round(bx, 1), round(by, 1), stroke=color, sw=sw)
        left = (round(bx + head * 0.5 * math.sin(ang), 1),
                round(by - head * 0.5 * math.cos(ang), 1))
        right = (round(bx - head * 0.5 * math.sin(ang), 1),
                 round(by + head * 0.5 * math.cos(ang), 1))
        self.polygon([(x2, y2), left, right], fill=color)

    # ---- output -----------------------------------------------------------
    def mvg(self):
        return "\n".join(self.cmds)

    def _convert(self, out, extra=()):
        bg = "none" if self.bg in (None, "none") else self.bg
        args = [CONVERT, "-size", "%dx%d" % (self.w, self.h), "xc:" + bg]
        if self.cmds:
            args += ["-draw", self.mvg()]
        args += list(extra) + [out]
        return subprocess.run(args, check=True, capture_output=True).stdout

    def save(self, path):
        """Write a GIF or PNG file (by extension)."""
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        extra = []
        if path.lower().endswith(".gif"):
            extra = ["+dither", "-colors", "255"]
        self._convert(path, extra)

    def rgba(self, size=None):
        """Raw RGBA bytes, top row first; optionally resized to size x size."""
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, "p.png")
            self._convert(png)
            args = [CONVERT, png]
            if size:
                args += ["-resize", "%dx%d!" % (size, size)]
            args += ["-depth", "8", "rgba:-"]
            return subprocess.run(args, check=True, capture_output=True).stdout


# ---- writers for formats that are written here -------------------------------

def write_bmp(path, width, height, rgba):
    """24-bit uncompressed Windows bitmap."""
    row = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            i = (y * width + x) * 4
            r, g, b = rgba[i], rgba[i + 1], rgba[i + 2]
            line += bytes((b, g, r))
        line += b"\0" * (row - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def _dib(size, rgba):
    """Icon/cursor image: 32-bit BGRA XOR bitmap plus 1-bit AND mask."""
    xor = bytearray()
    mask = bytearray()
    mask_row = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):
        bits = bytearray(mask_row)
        for x in range(size):
            i = (y * size + x) * 4
            r, g, b, a = rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]
            xor += bytes((b, g, r, a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(mask)


def write_icon(path, images, cursor_hotspot=None):
    """images: list of (size, rgba).  A cursor when cursor_hotspot=(x, y)."""
    kind = 2 if cursor_hotspot else 1
    dibs = [_dib(s, px) for s, px in images]
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for (size, _), dib in zip(images, dibs):
        if cursor_hotspot:
            p1, p2 = cursor_hotspot
        else:
            p1, p2 = 1, 32
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, p1, p2,
                           len(dib), offset)
        offset += len(dib)
    with open(path, "wb") as f:
        f.write(out + b"".join(dibs))

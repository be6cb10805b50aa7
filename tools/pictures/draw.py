#!/usr/bin/env python3
"""Draws every picture of the Quarnell Exam Simulator sample content.

Run from anywhere:   python3 tools/pictures/draw.py
Writes into          sample/images/productimages/   (program pictures)
                     sample/Images/QuestionImage/    (question pictures)

The coordinates of hot-spot rectangles and drag-and-drop target areas used by
the question bank are defined here (HOTSPOTS, DRAGDROPS) together with the
pictures they belong to, so that picture and question always agree.  The
texts of the text drag-and-drop tables (TEXTDRAGS) are kept here for the same
reason.  Only the Python standard library and /usr/bin/convert are used.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The picture modules of the bank (bank/*.py) import this file as "draw"; run as a
# script it must be that same module, so their layouts land in the tables here.
sys.modules.setdefault("draw", sys.modules[__name__])

from picturelib import (Pic, BLUE, DARK_BLUE, LIGHT_BLUE, ACCENT, SANS,  # noqa: E402
                        SANS_BOLD, MONO, MONO_BOLD, write_bmp, write_icon,
                        text_width, wrap_words)

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", ".."))
PRODUCT_DIR = os.path.join(ROOT, "sample", "images", "productimages")
QUESTION_DIR = os.path.join(ROOT, "sample", "Images", "QuestionImage")

# =============================================================================
# Header strips and their links.  Edges in pixels; the Product file holds
# them in twips (pixels * 15).
# =============================================================================

LINK_LABELS = ["Home", "CCNA Exam", "Exam Topics", "Community", "Support"]

LARGE_HEADER = {"size": (800, 70), "left": 400, "width": 78}     # 400..790
SMALL_HEADER = {"size": (580, 48), "left": 262, "width": 62}     # 262..572


def link_edges(header):
    """Left edges of the five regions and the right edge of the last one."""
    lefts = [header["left"] + k * header["width"] for k in range(5)]
    return lefts, header["left"] + 5 * header["width"]


# =============================================================================
# Network device symbols
# =============================================================================

ROUTER_BLUE = "#2F6DB5"
SWITCH_BLUE = "#3B7FC4"


def router(p, cx, cy, label=None, scale=1.0):
    rx, ry, hh = 26 * scale, 9 * scale, 12 * scale
    p.rect(cx - rx, cy - hh / 2, cx + rx, cy + hh / 2, fill=ROUTER_BLUE,
           stroke=None)
    p.ellipse(cx, cy + hh / 2, rx, ry, fill=ROUTER_BLUE, stroke="#1D4A80")
    p.line(cx - rx, cy - hh / 2, cx - rx, cy + hh / 2, stroke="#1D4A80", sw=1)
    p.line(cx + rx, cy - hh / 2, cx + rx, cy + hh / 2, stroke="#1D4A80", sw=1)
    p.ellipse(cx, cy - hh / 2, rx, ry, fill="#5A92D6", stroke="#1D4A80")
    # four arrows on the top face
    top = cy - hh / 2
    a = 11 * scale
    p.arrow(cx - a, top - 4 * scale, cx - 3 * scale, top - 1 * scale,
            color="white", sw=1.6, head=4 * scale)
    p.arrow(cx + a, top + 4 * scale, cx + 3 * scale, top + 1 * scale,
            color="white", sw=1.6, head=4 * scale)
    p.arrow(cx - 3 * scale, top + 2 * scale, cx - a, top + 5 * scale,
            color="white", sw=1.6, head=4 * scale)
    p.arrow(cx + 3 * scale, top - 2 * scale, cx + a, top - 5 * scale,
            color="white", sw=1.6, head=4 * scale)
    if label:
        p.text(cx, cy + hh / 2 + ry + 14 * scale, label, size=12 * scale,
               font=SANS_BOLD, anchor="middle")


def switch(p, cx, cy, label=None, scale=1.0):
    w, h, d = 30 * scale, 10 * scale, 8 * scale
    p.polygon([(cx - w, cy - h), (cx - w + d, cy - h - d), (cx + w + d, cy - h - d),
               (cx + w, cy - h)], fill="#6FA3DE", stroke="#1D4A80")
    p.polygon([(cx + w, cy - h), (cx + w + d, cy - h - d), (cx + w + d, cy + h - d),
               (cx + w, cy + h)], fill="#24589A", stroke="#1D4A80")
    p.rect(cx - w, cy - h, cx + w, cy + h, fill=SWITCH_BLUE, stroke="#1D4A80")
    s = scale
    p.arrow(cx - 16 * s, cy - 4 * s, cx + 16 * s, cy - 4 * s, color="white",
            sw=1.6, head=5 * s)
    p.arrow(cx + 16 * s, cy + 4 * s, cx - 16 * s, cy + 4 * s, color="white",
            sw=1.6, head=5 * s)
    if label:
        p.text(cx, cy + h + 16 * scale, label, size=12 * scale, font=SANS_BOLD,
               anchor="middle")


def pc(p, cx, cy, label=None, scale=1.0, label_size=11):
    s = scale
    p.rect(cx - 17 * s, cy - 15 * s, cx + 17 * s, cy + 9 * s, fill="#D9D9D9",
           stroke="#555555", r=2)
    p.rect(cx - 13 * s, cy - 11 * s, cx + 13 * s, cy + 5 * s, fill="#9CC3EE",
           stroke="#555555")
    p.rect(cx - 4 * s, cy + 9 * s, cx + 4 * s, cy + 13 * s, fill="#AAAAAA",
           stroke=None)
    p.rect(cx - 12 * s, cy + 13 * s, cx + 12 * s, cy + 16 * s, fill="#888888",
           stroke=None)
    if label:
        p.text(cx, cy + 30 * s, label, size=label_size, anchor="middle")


def server(p, cx, cy, label=None, scale=1.0):
    s = scale
    p.rect(cx - 14 * s, cy - 22 * s, cx + 14 * s, cy + 22 * s, fill="#C9CED6",
           stroke="#444444", r=2)
    for k in range(4):
        y = cy - 16 * s + k * 9 * s
        p.rect(cx - 10 * s, y, cx + 10 * s, y + 5 * s, fill="#7F8A99", stroke=None)
    p.ellipse(cx + 7 * s, cy + 17 * s, 2 * s, 2 * s, fill="#30C030", stroke=None)
    if label:
        p.text(cx, cy + 38 * s, label, size=11, anchor="middle")


def firewall(p, cx, cy, label=None, scale=1.0):
    s = scale
    x1, y1, x2, y2 = cx - 24 * s, cy - 16 * s, cx + 24 * s, cy + 16 * s
    p.rect(x1, y1, x2, y2, fill="#B5482E", stroke="#5E1F10")
    rows = 4
    for r in range(1, rows):
        y = y1 + r * (y2 - y1) / rows
        p.line(x1, y, x2, y, stroke="#F0D0C0", sw=1)
    for r in range(rows):
        ya, yb = y1 + r * (y2 - y1) / rows, y1 + (r + 1) * (y2 - y1) / rows
        off = 0 if r % 2 == 0 else 8 * s
        x = x1 + 12 * s + off
        while x < x2 - 1:
            p.line(x, ya, x, yb, stroke="#F0D0C0", sw=1)
            x += 16 * s
    if label:
        p.text(cx, y2 + 16 * s, label, size=11, anchor="middle")


def cloud(p, cx, cy, label=None, scale=1.0):
    s = scale
    for dx, dy, rx, ry in [(-26, 4, 20, 14), (-8, -8, 22, 16), (16, -6, 22, 16),
                           (30, 6, 18, 13), (2, 10, 30, 14)]:
        p.ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, fill="#E8EEF7",
                  stroke="#7D8FAF")
    for dx, dy, rx, ry in [(-26, 4, 19, 13), (-8, -8, 21, 15), (16, -6, 21, 15),
                           (30, 6, 17, 12), (2, 10, 29, 13)]:
        p.ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, fill="#E8EEF7",
                  stroke=None)
    if label:
        p.text(cx + 2 * s, cy + 8 * s, label, size=11 * s, font=SANS_BOLD,
               anchor="middle", color="#33415C")


def access_point(p, cx, cy, label=None, scale=1.0):
    s = scale
    p.ellipse(cx, cy, 18 * s, 8 * s, fill="#E6E6E6", stroke="#555555")
    p.ellipse(cx, cy - 2 * s, 4 * s, 2 * s, fill="#30A030", stroke=None)
    for r in (8, 14, 20):
        p.arc(cx, cy - 6 * s, r * s, r * s * 0.8, 225, 315, stroke="#3B7FC4", sw=2)
    if label:
        p.text(cx, cy + 24 * s, label, size=11, anchor="middle")


def hub(p, cx, cy, label=None, scale=1.0):
    s = scale
    p.rect(cx - 28 * s, cy - 8 * s, cx + 28 * s, cy + 8 * s, fill="#8FB8E8",
           stroke="#1D4A80")
    for k in range(6):
        x = cx - 22 * s + k * 9 * s
        p.rect(x, cy - 3 * s, x + 5 * s, cy + 3 * s, fill="#1D4A80", stroke=None)
    if label:
        p.text(cx, cy + 24 * s, label, size=11, anchor="middle")


def caption(p, s, size=13, y=20):
    p.text(10, y, s, size=size, font=SANS_BOLD, color=DARK_BLUE)


# =============================================================================
# Program pictures
# =============================================================================

def logo(p, x, y, size):
    """The 'Q' product mark: a rounded square with a Q and a link dot."""
    p.rect(x, y, x + size, y + size, fill="white", stroke=None, r=size * 0.22)
    p.ellipse(x + size * 0.48, y + size * 0.47, size * 0.27, size * 0.27,
              fill=None, stroke=BLUE, sw=size * 0.11)
    p.line(x + size * 0.58, y + size * 0.6, x + size * 0.82, y + size * 0.84,
           stroke=ACCENT, sw=size * 0.12)


def draw_header(path, header, subtitle):
    w, h = header["size"]
    large = w >= 700
    p = Pic(w, h, BLUE)
    p.rect(0, h - 4, w, h, fill=DARK_BLUE, stroke=None)
    p.rect(0, h - 4, header["left"] - 20, h, fill=ACCENT, stroke=None)
    ls = 46 if large else 32
    logo(p, 12 if large else 8, (h - 4 - ls) // 2, ls)
    tx = 72 if large else 48
    if large:
        p.text(tx, 33, "Quarnell Exam Simulator", size=20, font=SANS_BOLD,
               color="white")
        p.text(tx + 2, 54, subtitle, size=12, color="#D6DEF0")
    else:
        p.text(tx, 22, "Quarnell Exam Simulator", size=14, font=SANS_BOLD,
               color="white")
        p.text(tx + 1, 38, subtitle, size=9, color="#D6DEF0")
    lefts, end = link_edges(header)
    size = 11 if large else 8.5
    base = 40 if large else 28
    for k, label in enumerate(LINK_LABELS):
        x1 = lefts[k]
        x2 = lefts[k + 1] if k < 4 else end
        if k:
            p.line(x1, base - (16 if large else 12), x1, base + (6 if large else 4),
                   stroke="#8EA0CC", sw=1)
        p.text((x1 + x2) / 2, base, label, size=size, color="white",
               anchor="middle")
        p.line((x1 + x2) / 2 - 14, base + (6 if large else 4),
               (x1 + x2) / 2 + 14, base + (6 if large else 4), stroke=ACCENT, sw=1)
    p.save(path)


def draw_splash(path):
    w, h = 480, 300
    p = Pic(w, h, BLUE)
    # soft bands
    for k in range(12):
        y = 150 + k * 14
        p.rect(0, y, w, y + 14, fill="#%02X%02X%02X" % (63 - k * 2, 84 - k * 3,
                                                       139 - k * 4), stroke=None)
    p.rect(0, 0, w, 6, fill=ACCENT, stroke=None)
    logo(p, 30, 34, 72)
    p.text(118, 68, "Quarnell", size=34, font=SANS_BOLD, color="white")
    p.text(120, 96, "Exam Simulator", size=20, color="#D6DEF0")
    p.text(32, 140, "CCNA 200-301 Mock Exams", size=16, font=SANS_BOLD,
           color=ACCENT)
    # a small network
    pts = [(300, 205), (380, 175), (440, 225), (330, 260), (410, 262)]
    for a, b in [(0, 1), (1, 2), (0, 3), (2, 4), (3, 4), (1, 4)]:
        p.line(pts[a][0], pts[a][1], pts[b][0], pts[b][1], stroke="#8EA0CC", sw=2)
    for x, y in pts:
        p.ellipse(x, y, 9, 9, fill="white", stroke=ACCENT, sw=3)
    p.text(32, 200, "Practice exams, quizzes, hot spots,", size=12,
           color="white")
    p.text(32, 218, "drag and drop and router simulations", size=12,
           color="white")
    p.text(32, 288, "Version 5.2", size=10, color="#AFBBD9")
    px = p.rgba()
    write_bmp(path, w, h, px)


def draw_icon(path):
    p = Pic(48, 48, "none")
    p.rect(1, 1, 46, 46, fill=BLUE, stroke=None, r=9)
    p.ellipse(23, 22, 12, 12, fill=None, stroke="white", sw=5)
    p.line(28, 28, 39, 39, stroke=ACCENT, sw=6)
    write_icon(path, [(16, p.rgba(16)), (32, p.rgba(32)), (48, p.rgba(48))])


def draw_flag(path, marked):
    p = Pic(16, 16, "#F0F0F0")
    p.line(3, 1, 3, 15, stroke="#404040", sw=2)
    if marked:
        p.polygon([(4, 2), (14, 5), (4, 9)], fill="#D02020", stroke="#801010")
    else:
        p.polygon([(4, 2), (14, 5), (4, 9)], fill="#FFFFFF", stroke="#808080")
    write_bmp(path, 16, 16, p.rgba())


def draw_move_cursor(path):
    p = Pic(32, 32, "none")
    pts = [(16, 1), (21, 7), (18, 7), (18, 14), (25, 14), (25, 11), (31, 16),
           (25, 21), (25, 18), (18, 18), (18, 25), (21, 25), (16, 31), (11, 25),
           (14, 25), (14, 18), (7, 18), (7, 21), (1, 16), (7, 11), (7, 14),
           (14, 14), (14, 7), (11, 7)]
    p.polygon(pts, fill="black", stroke="white", sw=1)
    write_icon(path, [(32, p.rgba())], cursor_hotspot=(16, 16))


def draw_hand_cursor(path):
    p = Pic(32, 32, "none")
    # index finger pointing up, hot spot at its tip (11, 1)
    pts = [(9, 3), (11, 1), (13, 3), (13, 12), (15, 11), (17, 12), (17, 13),
           (19, 12), (21, 13), (21, 14), (23, 13), (25, 15), (25, 23), (22, 29),
           (12, 29), (5, 20), (5, 17), (7, 16), (9, 18)]
    p.polygon(pts, fill="white", stroke="black", sw=1.2)
    for x in (13, 17, 21):
        p.line(x, 13, x, 19, stroke="black", sw=1)
    write_icon(path, [(32, p.rgba())], cursor_hotspot=(11, 1))


# =============================================================================
# Simulation topology (program picture of the simulator window).
# Host hot zones of the simulator in pixels (twips / 15):
#   Host_1 x 13-67  y 257-324     Host_2 x 101-155 y 257-324
#   Host_3 x 177-230 y 157-224    Host_4 x 250-304 y 157-224
#   Host_5 x 330-384 y 257-324    Host_6 x 410-464 y 257-324
# =============================================================================

HOST_CENTRES = {1: (40, 280), 2: (128, 280), 3: (204, 180), 4: (277, 180),
                5: (357, 280), 6: (437, 280)}
ROUTER_POS = {1: (84, 190), 2: (240, 72), 3: (397, 190)}


def draw_topology(path):
    p = Pic(480, 340, "white")
    p.text(240, 18, "Network topology", size=13, font=SANS_BOLD,
           anchor="middle", color=DARK_BLUE)
    r1, r2, r3 = ROUTER_POS[1], ROUTER_POS[2], ROUTER_POS[3]
    p.line(r1[0], r1[1], r2[0], r2[1], sw=2)
    p.line(r2[0], r2[1], r3[0], r3[1], sw=2)
    for h, r in [(1, 1), (2, 1), (3, 2), (4, 2), (5, 3), (6, 3)]:
        hx, hy = HOST_CENTRES[h]
        rx, ry = ROUTER_POS[r]
        p.line(rx, ry, hx, hy - 15, stroke="#555555", sw=1.5)
    # interface and subnet labels
    def tag(x, y, s, anchor="middle", color="#333333"):
        w = text_width(s, 10) + 6
        x1 = {"start": x - 3, "middle": x - w / 2, "end": x - w + 3}[anchor]
        p.rect(x1, y - 11, x1 + w, y + 3, fill="white", stroke=None)
        p.text(x, y, s, size=10, anchor=anchor, color=color)
    tag(96, 160, "Gi0/1 .1", "end")
    tag(204, 84, "Gi0/1 .2", "end")
    tag(276, 84, "Gi0/2 .2", "start")
    tag(386, 160, "Gi0/1 .3", "start")
    tag(150, 126, "10.0.12.0/24", "end", "#1D4A80")
    tag(330, 126, "10.0.23.0/24", "start", "#1D4A80")
    tag(84, 238, "Gi0/0 .1", color="#333333")
    tag(84, 251, "192.168.1.0/24", color="#1D4A80")
    tag(397, 238, "Gi0/0 .1", color="#333333")
    tag(397, 251, "192.168.3.0/24", color="#1D4A80")
    tag(240, 244, "Gi0/0 .1  192.168.2.0/24", color="#1D4A80")
    for r, (x, y) in ROUTER_POS.items():
        router(p, x, y, None)
        if r == 2:
            p.text(x + 34, y - 4, "R2", size=12, font=SANS_BOLD)
        else:
            p.text(x, y + 30, "R%d" % r, size=12, font=SANS_BOLD, anchor="middle")
    for h, (x, y) in HOST_CENTRES.items():
        pc(p, x, y, None, scale=0.95)
        p.text(x, y + 29, "Host_%d" % h, size=10, font=SANS_BOLD, anchor="middle")
        p.text(x, y + 41, ".%d" % (10 + (h - 1) % 2), size=9, anchor="middle",
               color="#555555")
    p.save(path)


def draw_solution(path, router_no, title, lines):
    """Answer picture of a simulation: topology strip plus the command list."""
    width = 620
    line_h = 15
    body = 34 + line_h * len(lines) + 12
    height = 190 + body
    p = Pic(width, height, "white")
    p.rect(0, 0, width, 30, fill=BLUE, stroke=None)
    p.text(12, 21, title, size=14, font=SANS_BOLD, color="white")
    # compact topology
    xs = {1: 130, 2: 310, 3: 490}
    p.line(130, 80, 490, 80, sw=2)
    for r, x in xs.items():
        if r == router_no:
            p.rect(x - 40, 48, x + 40, 122, fill="#FFF3C4", stroke=ACCENT, sw=2, r=6)
        router(p, x, 80, "R%d" % r)
    p.text(220, 72, "10.0.12.0/24", size=10, anchor="middle", color="#1D4A80")
    p.text(400, 72, "10.0.23.0/24", size=10, anchor="middle", color="#1D4A80")
    for r, x in xs.items():
        p.line(x, 120, x, 140, stroke="#555555", sw=1.5)
        p.text(x, 154, "192.168.%d.0/24" % r, size=10, anchor="middle",
               color="#1D4A80")
        p.text(x, 168, "Host_%d  Host_%d" % (2 * r - 1, 2 * r), size=10,
               anchor="middle", color="#333333")
    y0 = 184
    p.rect(10, y0, width - 10, y0 + body, fill="#101820", stroke="#444444", r=4)
    p.text(22, y0 + 20, "Commands that complete the task:", size=11,
           font=SANS_BOLD, color=ACCENT)
    for k, s in enumerate(lines):
        p.text(22, y0 + 40 + k * line_h, s, size=12, font=MONO, color="#E6F0E6")
    p.save(path)


# =============================================================================
# Hot-spot pictures.  HOTSPOTS[name] = (X, Y, width, height) in pixels.
# The answer picture is the name with "." replaced by "1.".
# =============================================================================

HOTSPOTS = {}


def answer_name(name):
    return name.replace(".", "1.")


def save_hotspot(name, p, rect, tag="above"):
    """Question picture plus answer picture with the rectangle outlined."""
    HOTSPOTS[name] = rect
    p.save(os.path.join(QUESTION_DIR, name))
    x, y, w, h = rect
    p.rect(x - 2, y - 2, x + w + 2, y + h + 2, fill=None, stroke="#E01010", sw=3)
    if tag == "above":
        tx, ty = x, y - 20
    elif tag == "left":
        tx, ty = x - 124, y + h / 2 - 8
    else:  # inside, at the right end of the rectangle
        tx, ty = x + w - 124, y + h / 2 - 8
    p.rect(tx, ty, tx + 118, ty + 16, fill="#E01010", stroke=None, r=3)
    p.text(tx + 59, ty + 12, "Correct answer", size=11, font=SANS_BOLD,
           color="white", anchor="middle")
    p.save(os.path.join(QUESTION_DIR, answer_name(name)))


def hs_devices():
    p = Pic(580, 280, "white")
    caption(p, "Refer to the network below.")
    pc(p, 60, 80)
    p.text(60, 112, "A", size=12, font=SANS_BOLD, anchor="middle")
    pc(p, 60, 210)
    p.text(60, 242, "B", size=12, font=SANS_BOLD, anchor="middle")
    switch(p, 200, 80)
    p.text(200, 112, "C", size=12, font=SANS_BOLD, anchor="middle")
    hub(p, 200, 210)
    p.text(200, 238, "D", size=12, font=SANS_BOLD, anchor="middle")
    router(p, 350, 145)
    p.text(350, 186, "E", size=12, font=SANS_BOLD, anchor="middle")
    cloud(p, 500, 145, "Internet")
    server(p, 500, 235)
    p.text(532, 240, "F", size=12, font=SANS_BOLD)
    p.line(78, 80, 168, 80, sw=2)
    p.line(78, 210, 172, 210, sw=2)
    p.line(232, 80, 324, 140, sw=2)
    p.line(228, 210, 324, 150, sw=2)
    p.line(376, 145, 460, 145, sw=2)
    p.line(372, 156, 486, 214, sw=2)
    # clickable answer: the router (E)
    save_hotspot("hs_devices.gif", p, (318, 122, 64, 48))


def hs_frame():
    fields = [("Preamble", 7), ("SFD", 1), ("Destination|MAC", 6),
              ("Source|MAC", 6), ("802.1Q|Tag", 4), ("Type", 2),
              ("Data|(46-1500)", 20), ("FCS", 4)]
    widths = [62, 40, 92, 92, 72, 52, 150, 52]
    p = Pic(640, 150, "white")
    caption(p, "Ethernet II frame with an 802.1Q tag (sizes in bytes)")
    x = 10
    target = None
    for (label, size), w in zip(fields, widths):
        fill = "#E9EEF8" if label != "802.1Q|Tag" else "#FCEBC4"
        p.rect(x, 50, x + w, 110, fill=fill, stroke="#1D4A80", sw=1.5)
        parts = label.split("|")
        for k, part in enumerate(parts):
            p.text(x + w / 2, 78 + k * 16 - (len(parts) - 1) * 8, part, size=12,
                   anchor="middle")
        p.text(x + w / 2, 128, str(size) if label != "Data|(46-1500)" else "",
               size=11, anchor="middle", color="#555555")
        if label == "Source|MAC":
            target = (x, 50, w, 60)
        x += w
    save_hotspot("hs_frame.gif", p, target)


def hs_route():
    lines = [
        "R1# show ip route",
        "Codes: C - connected, S - static, O - OSPF, L - local",
        "Gateway of last resort is 10.0.12.2 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 10.0.12.2",
        "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
        "C        10.0.12.0/24 is directly connected, GigabitEthernet0/1",
        "L        10.0.12.1/32 is directly connected, GigabitEthernet0/1",
        "O     192.168.3.0/24 [110/3] via 10.0.12.2, 00:12:31, GigabitEthernet0/1",
        "      192.168.1.0/24 is variably subnetted, 2 subnets, 2 masks",
        "C        192.168.1.0/24 is directly connected, GigabitEthernet0/0",
        "L        192.168.1.1/32 is directly connected, GigabitEthernet0/0",
    ]
    p = Pic(640, 268, "#FFFFFF")
    p.rect(4, 4, 636, 264, fill="#F7F7F2", stroke="#999999", r=4)
    for k, s in enumerate(lines):
        p.text(14, 26 + k * 20, s, size=11, font=MONO)
    y = 26 + 8 * 20
    save_hotspot("hs_route.gif", p, (8, y - 15, 624, 20), tag="inside")


def hs_tcp():
    p = Pic(600, 270, "white")
    caption(p, "TCP header (each row is 32 bits)")
    p.text(14, 44, "0", size=10, color="#555555")
    p.text(300, 44, "16", size=10, color="#555555", anchor="middle")
    p.text(586, 44, "31", size=10, color="#555555", anchor="end")
    rows = [
        [("Source Port", 2), ("Destination Port", 2)],
        [("Sequence Number", 4)],
        [("Acknowledgment Number", 4)],
        [("Offset", 0.5), ("Res.", 0.5), ("Flags", 1), ("Window", 2)],
        [("Checksum", 2), ("Urgent Pointer", 2)],
        [("Options (if any)", 4)],
    ]
    y = 50
    target = None
    for row in rows:
        x = 10
        for label, quarters in row:
            w = 580 * quarters / 4
            p.rect(x, y, x + w, y + 34, fill="#EEF2FA", stroke="#1D4A80", sw=1.5)
            p.text(x + w / 2, y + 22, label, size=12, anchor="middle")
            if label == "Sequence Number":
                target = (int(x), y, int(w), 34)
            x += w
        y += 34
    save_hotspot("hs_tcp.gif", p, target, tag="inside")


def hs_stp():
    p = Pic(620, 280, "white")
    caption(p, "All links are 1 Gbps (STP cost 4). Rapid PVST+, VLAN 1.", size=12)
    sw = {1: (310, 70), 2: (110, 210), 3: (510, 210)}
    info = {1: ["SW1", "Priority 4097", "MAC 0011.1111.1111"],
            2: ["SW2", "Priority 32769", "MAC 0022.2222.2222"],
            3: ["SW3", "Priority 32769", "MAC 0033.3333.3333"]}
    p.line(sw[1][0], sw[1][1], sw[2][0], sw[2][1], sw=2)
    p.line(sw[1][0], sw[1][1], sw[3][0], sw[3][1], sw=2)
    p.line(sw[2][0], sw[2][1], sw[3][0], sw[3][1], sw=2)
    for k, (x, y) in sw.items():
        switch(p, x, y)
    p.text(372, 48, info[1][0], size=12, font=SANS_BOLD)
    p.text(372, 63, info[1][1], size=10)
    p.text(372, 76, info[1][2], size=10)
    for k in (2, 3):
        x, y = sw[k]
        p.text(x, y + 30, info[k][0], size=12, font=SANS_BOLD, anchor="middle")
        p.text(x, y + 44, info[k][1], size=10, anchor="middle")
        p.text(x, y + 57, info[k][2], size=10, anchor="middle")

    ports = {
        "SW1 Gi0/1": (240, 96), "SW1 Gi0/2": (336, 96),
        "SW2 Gi0/1": (132, 166), "SW2 Gi0/2": (160, 218),
        "SW3 Gi0/1": (442, 166), "SW3 Gi0/2": (414, 218),
    }
    target = None
    for name, (x, y) in ports.items():
        label = name.split()[1]
        p.rect(x, y, x + 44, y + 18, fill="#FFFFFF", stroke="#1D4A80", r=3)
        p.text(x + 22, y + 13, label, size=10, anchor="middle")
        if name == "SW3 Gi0/2":
            target = (x, y, 44, 18)
    save_hotspot("hs_stp.gif", p, target, tag="left")


def hs_syslog():
    parts = [("*Mar  1 00:01:32.123:", "#EEF2FA"), ("%OSPF", "#EEF2FA"),
             ("-5-", "#EEF2FA"), ("ADJCHG:", "#EEF2FA"),
             ("Process 1, Nbr 2.2.2.2 on Gi0/1 from LOADING to FULL", "#EEF2FA")]
    p = Pic(640, 150, "white")
    caption(p, "A syslog message received from router R1")
    x = 10
    y = 50
    target = None
    for k, (s, fill) in enumerate(parts):
        if k == 4:
            x, y = 10, 100
        w = text_width(s, 13, MONO) + 16
        p.rect(x, y, x + w, y + 32, fill=fill, stroke="#1D4A80", sw=1.2, r=3)
        p.text(x + 8, y + 21, s, size=13, font=MONO)
        if s == "-5-":
            target = (x, y, w, 32)
        x += w + 8
    save_hotspot("hs_syslog.gif", p, target)


# =============================================================================
# Diagram drag and drop.  DRAGDROPS[name] = {"pieces": [(ident, file, text)],
# "areas": [(ident, x1, y1, x2, y2)]}.  Every piece is exactly the size of its
# target area, so a piece that snaps fills its slot.  The answer picture is
# the diagram name with "." replaced by "1.".
# =============================================================================

DRAGDROPS = {}


def piece_picture(path, text, w, h):
    p = Pic(w, h, "#FFF6D5")
    p.rect(0, 0, w - 1, h - 1, fill=None, stroke="#B88A00", sw=1)
    p.text(w / 2, h / 2 + 5, text, size=12, font=SANS_BOLD, anchor="middle",
           color="#3A2A00")
    p.save(path)


def slot(p, x1, y1, x2, y2):
    p.rect(x1, y1, x2, y2, fill="#F4F6FB", stroke="#7D8FAF", sw=1.2, dash=(4, 3))


def save_dragdrop(name, p, slots, w, h):
    """slots: list of (piece ident, text, x1, y1) in piece order."""
    stem = name.rsplit(".", 1)[0]
    pieces, areas = [], []
    for k, (ident, text, x1, y1) in enumerate(slots, start=1):
        slot(p, x1, y1, x1 + w, y1 + h)
        fname = "%s_p%d.gif" % (stem, k)
        piece_picture(os.path.join(QUESTION_DIR, fname), text, w, h)
        pieces.append((ident, fname, text))
        areas.append((ident, x1, y1, x1 + w, y1 + h))
    DRAGDROPS[name] = {"pieces": pieces, "areas": areas, "size": (p.w, p.h)}
    p.save(os.path.join(QUESTION_DIR, name))
    for ident, text, x1, y1 in slots:
        p.rect(x1, y1, x1 + w, y1 + h, fill="#FFF6D5", stroke="#B88A00")
        p.text(x1 + w / 2, y1 + h / 2 + 5, text, size=12, font=SANS_BOLD,
               anchor="middle", color="#3A2A00")
    p.save(os.path.join(QUESTION_DIR, answer_name(name)))


def dd_tcpip():
    p = Pic(440, 250, "white")
    caption(p, "TCP/IP model")
    p.text(230, 44, "PDU", size=11, font=SANS_BOLD, color="#555555")
    p.text(310, 44, "Examples", size=11, font=SANS_BOLD, color="#555555")
    rows = [("Data", "HTTP, DNS, SSH"), ("Segment", "TCP, UDP"),
            ("Packet", "IPv4, IPv6, ICMP"), ("Frame", "Ethernet, 802.11")]
    names = ["Application", "Transport", "Internet", "Network Access"]
    slots = []
    for k, (pdu, ex) in enumerate(rows):
        y = 56 + k * 46
        p.rect(14, y - 6, 426, y + 38, fill="#EEF2FA", stroke="#C5CEE0")
        p.text(230, y + 21, pdu, size=12)
        p.text(310, y + 21, ex, size=12)
        slots.append(("P%d" % (k + 1), names[k], 30, y))
    save_dragdrop("dd_tcpip.gif", p, slots, 160, 32)


def dd_cables():
    p = Pic(560, 300, "white")
    caption(p, "Which cable belongs to each link? (no Auto-MDIX)")
    slots = []
    # row 1: PC - switch
    pc(p, 60, 80)
    p.text(60, 112, "PC1 (NIC)", size=11, anchor="middle")
    switch(p, 470, 80, None)
    p.text(470, 112, "SW1 Fa0/1", size=11, anchor="middle")
    p.line(80, 80, 190, 80, sw=2)
    p.line(340, 80, 438, 80, sw=2)
    slots.append(("P1", "Straight-through", 195, 66))
    # row 2: switch - switch
    switch(p, 60, 170, None)
    p.text(60, 202, "SW1 Gi0/1", size=11, anchor="middle")
    switch(p, 470, 170, None)
    p.text(470, 202, "SW2 Gi0/1", size=11, anchor="middle")
    p.line(92, 170, 190, 170, sw=2)
    p.line(340, 170, 438, 170, sw=2)
    slots.append(("P2", "Crossover", 195, 156))
    # row 3: PC serial - router console
    pc(p, 60, 250)
    p.text(60, 282, "PC2 (COM port)", size=11, anchor="middle")
    router(p, 470, 250)
    p.text(470, 290, "R1 console", size=11, anchor="middle")
    p.line(80, 250, 190, 250, sw=2, dash=(6, 3))
    p.line(340, 250, 442, 250, sw=2, dash=(6, 3))
    slots.append(("P3", "Rollover", 195, 236))
    save_dragdrop("dd_cables.gif", p, slots, 145, 28)


def dd_vlans():
    p = Pic(560, 300, "white")
    caption(p, "Configure the switch ports of SW1")
    switch(p, 280, 150, None)
    p.text(280, 186, "SW1", size=12, font=SANS_BOLD, anchor="middle")
    pc(p, 60, 70)
    p.text(60, 102, "Sales PC", size=11, anchor="middle")
    p.text(60, 116, "VLAN 10", size=10, anchor="middle", color="#1D4A80")
    pc(p, 60, 230)
    p.text(60, 262, "HR PC", size=11, anchor="middle")
    p.text(60, 276, "VLAN 20", size=10, anchor="middle", color="#1D4A80")
    switch(p, 500, 150, None)
    p.text(500, 186, "SW2", size=12, font=SANS_BOLD, anchor="middle")
    p.text(500, 202, "VLANs 10 and 20", size=10, anchor="middle", color="#1D4A80")
    p.line(80, 72, 250, 140, sw=2)
    p.line(80, 228, 250, 160, sw=2)
    p.line(312, 150, 468, 150, sw=2)
    p.text(232, 124, "Fa0/1", size=10)
    p.text(232, 186, "Fa0/2", size=10)
    p.text(316, 170, "Gi0/1", size=10)
    slots = [("P1", "Access VLAN 10", 101, 92),
             ("P2", "Access VLAN 20", 101, 180),
             ("P3", "802.1Q trunk", 326, 136)]
    save_dragdrop("dd_vlans.gif", p, slots, 128, 28)


def dd_ad():
    p = Pic(420, 270, "white")
    caption(p, "Default administrative distance")
    rows = ["Directly connected", "Static route", "EIGRP (internal)", "OSPF",
            "RIP"]
    values = ["0", "1", "90", "110", "120"]
    slots = []
    for k, name in enumerate(rows):
        y = 42 + k * 44
        p.rect(14, y, 406, y + 38, fill="#EEF2FA" if k % 2 == 0 else "#F8FAFE",
               stroke="#C5CEE0")
        p.text(30, y + 24, name, size=13)
        slots.append(("P%d" % (k + 1), values[k], 300, y + 5))
    save_dragdrop("dd_ad.gif", p, slots, 70, 28)


def dd_dora():
    p = Pic(540, 320, "white")
    caption(p, "DHCP address assignment")
    pc(p, 70, 70)
    p.text(70, 102, "DHCP client", size=11, anchor="middle")
    server(p, 470, 66)
    p.text(470, 106, "DHCP server", size=11, anchor="middle")
    p.line(70, 110, 70, 306, stroke="#999999", sw=1, dash=(4, 3))
    p.line(470, 116, 470, 306, stroke="#999999", sw=1, dash=(4, 3))
    slots = []
    names = ["DHCPDISCOVER", "DHCPOFFER", "DHCPREQUEST", "DHCPACK"]
    for k in range(4):
        y = 150 + k * 44
        if k % 2 == 0:
            p.arrow(72, y, 468, y, sw=2)
        else:
            p.arrow(468, y, 72, y, sw=2)
        p.text(80 if k % 2 == 0 else 460, y + 14, "step %d" % (k + 1), size=10,
               color="#555555", anchor="start" if k % 2 == 0 else "end")
        slots.append(("P%d" % (k + 1), names[k], 195, y - 32))
    save_dragdrop("dd_dora.gif", p, slots, 150, 28)


def dd_security():
    p = Pic(600, 280, "white")
    caption(p, "Security terms")
    texts = [
        ["A weakness in a system or its design that", "could be used to compromise it"],
        ["Any potential danger to an asset, such as", "an attacker who could use a weakness"],
        ["Code or a method that takes advantage of", "a weakness to carry out an attack"],
        ["A countermeasure that reduces the", "likelihood or impact of an attack"],
    ]
    names = ["Vulnerability", "Threat", "Exploit", "Mitigation"]
    slots = []
    for k, lines in enumerate(texts):
        y = 40 + k * 58
        p.rect(14, y, 586, y + 50, fill="#EEF2FA", stroke="#C5CEE0")
        for j, s in enumerate(lines):
            p.text(180, y + 21 + j * 17, s, size=12)
        slots.append(("P%d" % (k + 1), names[k], 26, y + 11))
    save_dragdrop("dd_security.gif", p, slots, 140, 28)


# =============================================================================
# Text drag and drop tables.  TEXTDRAGS[stem] = {"title", "rows":
# [(statement, [answers...])], "selections": [...]}.  The question picture is
# stem + ".gif" (table with empty boxes), the answer picture stem + "a.gif".
# =============================================================================

TEXTDRAGS = {
    "tdd1005": {
        "title": "Transport protocol of each application",
        "rows": [("HTTPS web browsing", ["TCP"]),
                 ("TFTP file transfer", ["UDP"]),
                 ("SSH remote management", ["TCP"]),
                 ("SNMP polling of a device", ["UDP"])],
        "selections": ["TCP", "UDP"],
    },
    "tdd2006": {
        "title": "Layer 2 threat and the feature that mitigates it",
        "rows": [("A rogue DHCP server is connected to an access port", ["DHCP snooping"]),
                 ("An attacker sends forged ARP replies to redirect traffic",
                  ["Dynamic ARP Inspection"]),
                 ("An attacker floods the switch CAM table with fake MAC addresses",
                  ["Port security"]),
                 ("An unknown laptop plugs into a wall port and must log in first",
                  ["IEEE 802.1X"])],
        "selections": ["DHCP snooping", "Dynamic ARP Inspection", "Port security",
                       "IEEE 802.1X", "Root guard"],
    },
    "tdd3106": {
        "title": "Protocol data unit of each OSI layer",
        "rows": [("Layer 4 - Transport", ["Segment"]),
                 ("Layer 3 - Network", ["Packet"]),
                 ("Layer 2 - Data Link", ["Frame"]),
                 ("Layer 1 - Physical", ["Bits"])],
        "selections": ["Segment", "Packet", "Frame", "Bits", "Message"],
    },
    "tdd3206": {
        "title": "Well-known port of each service",
        "rows": [("SSH", ["TCP 22"]),
                 ("DNS queries", ["UDP 53"]),
                 ("SNMP agent (polling)", ["UDP 161"]),
                 ("HTTPS", ["TCP 443"])],
        "selections": ["TCP 22", "TCP 23", "UDP 53", "UDP 161", "TCP 443"],
    },
    "tdd3306": {
        "title": "Plane of each device function",
        "rows": [("Running OSPF and building the routing table", ["Control plane"]),
                 ("Forwarding a frame out of the port learned in the MAC table",
                  ["Data plane"]),
                 ("An administrator connecting to the device with SSH",
                  ["Management plane"])],
        "selections": ["Control plane", "Data plane", "Management plane"],
    },
    "tdd4005": {
        "title": "Lightweight access point modes",
        "rows": [("Serves clients and tunnels all their traffic to the WLC through CAPWAP",
                  ["Local"]),
                 ("Serves clients and can switch their traffic locally if the WLC link fails",
                  ["FlexConnect"]),
                 ("Does not serve clients; scans all channels for rogue devices",
                  ["Monitor"]),
                 ("Captures 802.11 frames and forwards them to a packet analyser",
                  ["Sniffer"])],
        "selections": ["Local", "FlexConnect", "Monitor", "Sniffer", "Bridge"],
    },
}


def wrap(text, size, width, font=SANS):
    return wrap_words(text, width, lambda line: text_width(line, size, font))


def draw_textdrag(stem, table):
    rows = table["rows"]
    wrapped = [wrap(s, 12, 330) for s, _ in rows]
    heights = [max(36, 14 + 17 * len(w)) for w in wrapped]
    height = 48 + sum(heights) + 10
    for answered in (False, True):
        p = Pic(600, height, "white")
        caption(p, table["title"])
        p.text(14, 40, "Statement", size=11, font=SANS_BOLD, color="#555555")
        p.text(380, 40, "Answer", size=11, font=SANS_BOLD, color="#555555")
        y = 48
        for k, ((statement, answers), lines, h) in enumerate(zip(rows, wrapped, heights)):
            p.rect(10, y, 590, y + h, fill="#EEF2FA" if k % 2 == 0 else "#F8FAFE",
                   stroke="#C5CEE0")
            for j, s in enumerate(lines):
                p.text(18, y + 22 + j * 17 - (len(lines) - 1) * 8 + (h - 36) / 2,
                       s, size=12)
            bx, by = 376, y + h / 2 - 12
            if answered:
                p.rect(bx, by, 584, by + 24, fill="#FFF6D5", stroke="#B88A00")
                p.text(bx + 8, by + 17, " / ".join(answers), size=12,
                       font=SANS_BOLD, color="#3A2A00")
            else:
                p.rect(bx, by, 584, by + 24, fill="white", stroke="#7D8FAF",
                       dash=(4, 3))
            y += h
        p.save(os.path.join(QUESTION_DIR, stem + ("a.gif" if answered else ".gif")))


# =============================================================================
# Exhibits of choice questions
# =============================================================================

def console_pic(title, lines, width=640, size=12):
    """A console window with the lines in it; the text of line k has its base
    line at 54 + k * (size + 6) and starts at x = 16."""
    line_h = size + 6
    height = 44 + line_h * len(lines) + 10
    p = Pic(width, height, "white")
    p.rect(0, 0, width, 28, fill=BLUE, stroke=None)
    p.text(10, 19, title, size=12, font=SANS_BOLD, color="white")
    p.rect(6, 34, width - 6, height - 6, fill="#101820", stroke="#444444", r=4)
    for k, s in enumerate(lines):
        p.text(16, 54 + k * line_h, s, size=size, font=MONO, color="#E6F0E6")
    return p


def console_picture(name, title, lines, width=640, size=12):
    console_pic(title, lines, width, size).save(os.path.join(QUESTION_DIR, name))


def osi_model():
    layers = [(7, "Application", "Data", "HTTP, DNS, SMTP"),
              (6, "Presentation", "Data", "TLS, JPEG, ASCII"),
              (5, "Session", "Data", "NetBIOS, RPC"),
              (4, "Transport", "Segment", "TCP, UDP"),
              (3, "Network", "Packet", "IPv4, IPv6, routers"),
              (2, "Data Link", "Frame", "Ethernet, switches"),
              (1, "Physical", "Bits", "Cables, hubs, radio")]
    p = Pic(500, 360, "white")
    caption(p, "The OSI reference model")
    p.text(120, 44, "Layer", size=11, font=SANS_BOLD, color="#555555",
           anchor="middle")
    p.text(270, 44, "PDU", size=11, font=SANS_BOLD, color="#555555")
    p.text(350, 44, "Examples", size=11, font=SANS_BOLD, color="#555555")
    colours = ["#2B3B66", "#34477A", "#3F548B", "#4E64A0", "#6179B5", "#7A90C6",
               "#95A8D6"]
    for k, (num, name, pdu, ex) in enumerate(layers):
        y = 52 + k * 42
        p.rect(14, y, 226, y + 36, fill=colours[k], stroke=None, r=4)
        p.text(30, y + 24, str(num), size=15, font=SANS_BOLD, color=ACCENT)
        p.text(130, y + 24, name, size=14, font=SANS_BOLD, color="white",
               anchor="middle")
        p.text(270, y + 24, pdu, size=12)
        p.text(350, y + 24, ex, size=12)
        p.line(236, y + 36 + 3, 490, y + 36 + 3, stroke="#E0E4EE", sw=1)
    p.save(os.path.join(QUESTION_DIR, "osi_model.gif"))


def ex_stp():
    p = Pic(560, 300, "white")
    caption(p, "Bridge IDs of the switches in VLAN 1 (all links 1 Gbps)")
    pos = {"SW1": (110, 110), "SW2": (450, 110), "SW3": (280, 230)}
    for a, b in [("SW1", "SW2"), ("SW1", "SW3"), ("SW2", "SW3")]:
        p.line(pos[a][0], pos[a][1], pos[b][0], pos[b][1], sw=2)
    data = {"SW1": ("32769", "0011.1111.1111"), "SW2": ("24577", "0022.2222.2222"),
            "SW3": ("24577", "0000.0c33.3333")}
    for n, (x, y) in pos.items():
        switch(p, x, y)
        p.rect(x - 78, y + 18, x + 78, y + 66, fill="#F4F6FB", stroke="#C5CEE0", r=4)
        p.text(x, y + 34, n, size=12, font=SANS_BOLD, anchor="middle")
        p.text(x, y + 48, "Priority " + data[n][0], size=11, anchor="middle")
        p.text(x, y + 61, "MAC " + data[n][1], size=11, anchor="middle")
    p.save(os.path.join(QUESTION_DIR, "ex_stp.gif"))


def ex_hostcfg():
    p = Pic(640, 260, "white")
    caption(p, "Host A cannot reach its default gateway")
    pc(p, 80, 100)
    p.text(80, 132, "Host A", size=12, font=SANS_BOLD, anchor="middle")
    switch(p, 310, 100)
    router(p, 540, 100, "R1")
    p.line(100, 100, 278, 100, sw=2)
    p.line(342, 100, 514, 100, sw=2)
    p.text(480, 88, "Gi0/0", size=10)
    p.rect(10, 160, 292, 250, fill="#F4F6FB", stroke="#C5CEE0", r=4)
    for k, s in enumerate(["IP address:      192.168.10.70",
                           "Subnet mask:     255.255.255.192",
                           "Default gateway: 192.168.10.1"]):
        p.text(20, 188 + k * 22, s, size=12, font=MONO)
    p.rect(302, 160, 632, 250, fill="#101820", stroke="#444444", r=4)
    for k, s in enumerate(["R1# show running-config interface g0/0",
                           "interface GigabitEthernet0/0",
                           " ip address 192.168.10.1 255.255.255.192",
                           " no shutdown"]):
        p.text(312, 184 + k * 19, s, size=11, font=MONO, color="#E6F0E6")
    p.save(os.path.join(QUESTION_DIR, "ex_hostcfg.gif"))


def ex_etherchannel():
    p = Pic(600, 250, "white")
    caption(p, "EtherChannel between SW1 and SW2")
    switch(p, 120, 80, "SW1")
    switch(p, 480, 80, "SW2")
    p.line(152, 74, 448, 74, sw=2)
    p.line(152, 86, 448, 86, sw=2)
    p.ellipse(300, 80, 26, 18, fill=None, stroke="#E07000", sw=2)
    p.text(300, 62, "Po1", size=11, anchor="middle", color="#E07000")
    p.rect(14, 130, 300, 240, fill="#101820", stroke="#444444", r=4)
    for k, s in enumerate(["SW1(config)# interface range",
                           "           g0/1 - 2",
                           "SW1(config-if-range)#",
                           "  channel-group 1 mode passive"]):
        p.text(22, 152 + k * 20, s, size=11, font=MONO, color="#E6F0E6")
    p.rect(310, 130, 586, 240, fill="#101820", stroke="#444444", r=4)
    for k, s in enumerate(["SW2(config)# interface range",
                           "           g0/1 - 2",
                           "SW2(config-if-range)#",
                           "  channel-group 1 mode ?"]):
        p.text(318, 152 + k * 20, s, size=11, font=MONO, color="#E6F0E6")
    p.save(os.path.join(QUESTION_DIR, "ex_etherchannel.gif"))


def bank_modules():
    """The picture modules of the bank, one per group of exam topics, each with
    a draw_pictures() that draws (and records the layouts of) its pictures."""
    import importlib
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bank")
    names = sorted(f[:-3] for f in os.listdir(folder)
                   if f.endswith(".py") and not f.startswith("_"))
    return [importlib.import_module("bank." + name) for name in names]


def main():
    os.makedirs(PRODUCT_DIR, exist_ok=True)
    os.makedirs(QUESTION_DIR, exist_ok=True)

    # program pictures
    draw_header(os.path.join(PRODUCT_DIR, "header.gif"), LARGE_HEADER,
                "CCNA 200-301 Mock Exams")
    draw_header(os.path.join(PRODUCT_DIR, "header_small.gif"), SMALL_HEADER,
                "CCNA 200-301 Mock Exams")
    draw_header(os.path.join(PRODUCT_DIR, "info_header.gif"), SMALL_HEADER,
                "Information and exam settings")
    draw_splash(os.path.join(PRODUCT_DIR, "splash.bmp"))
    draw_icon(os.path.join(PRODUCT_DIR, "icon.ico"))
    draw_flag(os.path.join(PRODUCT_DIR, "marked.bmp"), True)
    draw_flag(os.path.join(PRODUCT_DIR, "unmarked.bmp"), False)
    draw_move_cursor(os.path.join(PRODUCT_DIR, "hmove.cur"))
    draw_hand_cursor(os.path.join(PRODUCT_DIR, "HAND-L.CUR"))
    draw_topology(os.path.join(PRODUCT_DIR, "topology.gif"))

    # question pictures
    osi_model()
    ex_stp()
    ex_hostcfg()
    ex_etherchannel()
    for f in QUESTION_PICTURES:
        f()
    for stem, table in TEXTDRAGS.items():
        draw_textdrag(stem, table)
    for name, (router_no, title, lines) in SOLUTIONS.items():
        draw_solution(os.path.join(QUESTION_DIR, name), router_no, title, lines)
    for module in bank_modules():
        module.draw_pictures()
    print("pictures written to", PRODUCT_DIR, "and", QUESTION_DIR)


def ex_routetable():
    console_picture("ex_routetable.gif", "Exhibit - routing table of R1", [
        "R1# show ip route",
        "Codes: C - connected, S - static, O - OSPF, D - EIGRP, L - local",
        "Gateway of last resort is 192.168.15.5 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 192.168.15.5",
        "      10.0.0.0/8 is variably subnetted, 3 subnets, 3 masks",
        "S        10.1.0.0/16 [1/0] via 192.168.12.2",
        "O        10.1.1.0/24 [110/30] via 192.168.13.3, 00:05:12, Gi0/2",
        "D        10.1.1.64/27 [90/3072] via 192.168.14.4, 00:07:40, Gi0/3",
    ])


def ex_trunk():
    console_picture("ex_trunk.gif", "Exhibit - trunk between SW1 and SW2", [
        "SW1# show interfaces trunk",
        "Port      Mode   Encapsulation  Status     Native vlan",
        "Gi0/1     on     802.1q         trunking   1",
        "",
        "SW2# show interfaces trunk",
        "Port      Mode   Encapsulation  Status     Native vlan",
        "Gi0/1     on     802.1q         trunking   99",
        "",
        "SW1#",
        "%CDP-4-NATIVE_VLAN_MISMATCH: Native VLAN mismatch discovered",
        "  on GigabitEthernet0/1 (1), with SW2 GigabitEthernet0/1 (99).",
    ])


QUESTION_PICTURES = [hs_devices, hs_frame, hs_route, hs_tcp, hs_stp, hs_syslog,
                     dd_tcpip, dd_cables, dd_vlans, dd_ad, dd_dora, dd_security,
                     ex_routetable, ex_trunk]

# =============================================================================
# Router command tracks of the simulation questions, by item ident:
# (router number, answer picture, title, [(prompt, command, router output)]).
# In the output "|" stands for a line break.  The answer picture lists the
# prompts and commands.
# =============================================================================

CONFIG_MSG = "Enter configuration commands, one per line.  End with CNTL/Z."
END_MSG = "%SYS-5-CONFIG_I: Configured from console by console"

SIM_TRACKS = {
    1007: (1, "sim1007.gif", "R1 - secure privileged access", [
        ("R1>", "enable", ""),
        ("R1#", "configure terminal", CONFIG_MSG),
        ("R1(config)#", "enable secret Sup3rS3cret", ""),
        ("R1(config)#", "service password-encryption", ""),
        ("R1(config)#", "banner motd #Authorized access only#", ""),
        ("R1(config)#", "end", END_MSG),
    ]),
    2008: (2, "sim2008.gif", "R2 - DHCP server for the 192.168.2.0/24 LAN", [
        ("R2>", "enable", ""),
        ("R2#", "configure terminal", CONFIG_MSG),
        ("R2(config)#", "ip dhcp excluded-address 192.168.2.1 192.168.2.20", ""),
        ("R2(config)#", "ip dhcp pool LAN2", ""),
        ("R2(dhcp-config)#", "network 192.168.2.0 255.255.255.0", ""),
        ("R2(dhcp-config)#", "default-router 192.168.2.1", ""),
        ("R2(dhcp-config)#", "dns-server 192.168.2.5", ""),
        ("R2(dhcp-config)#", "end", END_MSG),
    ]),
    3108: (1, "sim3108.gif", "R1 - address and enable the LAN interface", [
        ("R1>", "enable", ""),
        ("R1#", "configure terminal", CONFIG_MSG),
        ("R1(config)#", "interface GigabitEthernet0/0", ""),
        ("R1(config-if)#", "ip address 192.168.1.1 255.255.255.0", ""),
        ("R1(config-if)#", "no shutdown",
         "%LINK-3-UPDOWN: Interface GigabitEthernet0/0, changed state to up|"
         "%LINEPROTO-5-UPDOWN: Line protocol on Interface GigabitEthernet0/0, "
         "changed state to up"),
        ("R1(config-if)#", "end", END_MSG),
    ]),
    3208: (2, "sim3208.gif", "R2 - static routes to the LANs of R1 and R3", [
        ("R2>", "enable", ""),
        ("R2#", "configure terminal", CONFIG_MSG),
        ("R2(config)#", "ip route 192.168.1.0 255.255.255.0 10.0.12.1", ""),
        ("R2(config)#", "ip route 192.168.3.0 255.255.255.0 10.0.23.3", ""),
        ("R2(config)#", "end", END_MSG),
    ]),
    3308: (3, "sim3308.gif", "R3 - single-area OSPF", [
        ("R3>", "enable", ""),
        ("R3#", "configure terminal", CONFIG_MSG),
        ("R3(config)#", "router ospf 1", ""),
        ("R3(config-router)#", "router-id 3.3.3.3", ""),
        ("R3(config-router)#", "network 10.0.23.0 0.0.0.255 area 0",
         "%OSPF-5-ADJCHG: Process 1, Nbr 2.2.2.2 on GigabitEthernet0/1 "
         "from LOADING to FULL, Loading Done"),
        ("R3(config-router)#", "network 192.168.3.0 0.0.0.255 area 0", ""),
        ("R3(config-router)#", "passive-interface GigabitEthernet0/0", ""),
        ("R3(config-router)#", "end", END_MSG),
    ]),
    4007: (1, "sim4007.gif", "R1 - SSH version 2 for remote management", [
        ("R1>", "enable", ""),
        ("R1#", "configure terminal", CONFIG_MSG),
        ("R1(config)#", "ip domain-name quarnell.local", ""),
        ("R1(config)#", "crypto key generate rsa modulus 2048",
         "The name for the keys will be: R1.quarnell.local|"
         "% The key modulus size is 2048 bits|"
         "% Generating 2048 bit RSA keys, keys will be non-exportable...|"
         "[OK] (elapsed time was 2 seconds)|"
         "%SSH-5-ENABLED: SSH 2.0 has been enabled"),
        ("R1(config)#", "ip ssh version 2", ""),
        ("R1(config)#", "username netadmin secret Adm1nPass", ""),
        ("R1(config)#", "line vty 0 4", ""),
        ("R1(config-line)#", "login local", ""),
        ("R1(config-line)#", "transport input ssh", ""),
        ("R1(config-line)#", "end", END_MSG),
    ]),
}

SOLUTIONS = {pic: (r, title, [p + c for p, c, _ in steps])
             for r, pic, title, steps in SIM_TRACKS.values()}

if __name__ == "__main__":
    main()

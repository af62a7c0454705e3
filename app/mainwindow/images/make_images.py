#!/usr/bin/env python3
"""Draws the main window's pictures under app/mainwindow/images/ with the shape kit of
resources/images/make_images.py (Python 3 standard library only).

Run once after changing a picture and keep the written files with the sources:
    python3 app/mainwindow/images/make_images.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
KIT = os.path.join(HERE, "..", "..", "..", "resources", "images", "make_images.py")

spec = importlib.util.spec_from_file_location("kv_image_kit", KIT)
kit = importlib.util.module_from_spec(spec)
spec.loader.exec_module(kit)
kit.HERE = HERE  # write_png writes below this directory

Canvas, paint, circle, ring, rrect, stroke, polygon = (kit.Canvas, kit.paint, kit.circle, kit.ring, kit.rrect,
                                                       kit.stroke, kit.polygon)
BLUE, WHITE, DARK = kit.BLUE, kit.WHITE, kit.DARK
GREY = (112, 112, 112)
ORANGE = (255, 170, 0)

# Letters the kit's stroke font lacks, on its 4 x 6 grid.
kit.GLYPHS.update({
    "M": [[(0, 6), (0, 0), (2, 4), (4, 0), (4, 6)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "W": [[(0, 0), (1, 6), (2, 2.5), (3, 6), (4, 0)]],
    "P": [[(0, 6), (0, 0), (2.5, 0)] + [(2.5 + 1.5 * math.sin(math.radians(a)), 1.5 - 1.5 * math.cos(math.radians(a)))
                                         for a in range(0, 181, 15)] + [(0, 3)]],
    "Q": [[(2 + 2 * math.sin(math.radians(a)), 3 - 3 * math.cos(math.radians(a))) for a in range(0, 361, 15)],
          [(2.5, 4.5), (4, 6)]],
    "C": [[(2 + 2 * math.sin(math.radians(a)), 3 - 3 * math.cos(math.radians(a))) for a in range(30, 331, 15)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    " ": [],
})


def button_disc(color, draw, size=40, ring_color=None):
    c = Canvas(size, size)
    s = size / 40.0
    paint(c, circle(20 * s, 20 * s, 18.5 * s), color)
    if ring_color:
        paint(c, ring(20 * s, 20 * s, 18.5 * s, 2 * s), ring_color)
    draw(c, s)
    return c


def draw_link(c, s):
    paint(c, stroke([(12 * s, 26 * s), (20 * s, 14 * s), (28 * s, 26 * s)], 3 * s), WHITE)
    paint(c, circle(20 * s, 14 * s, 3 * s), WHITE)


def draw_arrow(down):
    def draw(c, s):
        paint(c, stroke([(11 * s, 24 * s), (11 * s, 29 * s), (29 * s, 29 * s), (29 * s, 24 * s)], 3 * s), WHITE)
        if down:
            paint(c, stroke([(20 * s, 9 * s), (20 * s, 23 * s)], 3 * s), WHITE)
            paint(c, stroke([(15 * s, 18 * s), (20 * s, 23 * s), (25 * s, 18 * s)], 3 * s), WHITE)
        else:
            paint(c, stroke([(20 * s, 10 * s), (20 * s, 24 * s)], 3 * s), WHITE)
            paint(c, stroke([(15 * s, 15 * s), (20 * s, 10 * s), (25 * s, 15 * s)], 3 * s), WHITE)
    return draw


def draw_chip(c, s):
    paint(c, rrect(12 * s, 12 * s, 28 * s, 28 * s, 2 * s), WHITE)
    paint(c, rrect(15 * s, 15 * s, 25 * s, 25 * s, 1 * s), BLUE)


def draw_check(c, s):
    paint(c, stroke([(12 * s, 21 * s), (18 * s, 27 * s), (29 * s, 14 * s)], 3.5 * s), WHITE)


def draw_cross(c, s):
    paint(c, stroke([(13 * s, 13 * s), (27 * s, 27 * s)], 3.5 * s), WHITE)
    paint(c, stroke([(27 * s, 13 * s), (13 * s, 27 * s)], 3.5 * s), WHITE)


def minimise(color, size=20):
    c = Canvas(size, size)
    paint(c, stroke([(5, 10), (15, 10)], 2), color)
    return c


def vehicle_icon(kind, color, size=55):
    """Top views of the three airframes: multirotor, fixed wing, quad-plane (and a helicopter)."""
    c = Canvas(size, size)
    s = size / 55.0
    paint(c, ring(27.5 * s, 27.5 * s, 26 * s, 2 * s), color)
    if kind in ("MR", "QP"):
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            paint(c, stroke([(27.5 * s, 27.5 * s), ((27.5 + 11 * dx) * s, (27.5 + 11 * dy) * s)], 2 * s), color)
            paint(c, ring((27.5 + 13 * dx) * s, (27.5 + 13 * dy) * s, 5 * s, 1.5 * s), color)
    if kind in ("FW", "QP"):
        paint(c, stroke([(27.5 * s, 10 * s), (27.5 * s, 45 * s)], 3 * s), color)
        paint(c, stroke([(10 * s, 25 * s), (45 * s, 25 * s)], 3 * s), color)
        paint(c, stroke([(20 * s, 42 * s), (35 * s, 42 * s)], 2.5 * s), color)
    if kind == "HC":
        paint(c, stroke([(12 * s, 27.5 * s), (43 * s, 27.5 * s)], 2 * s), color)
        paint(c, circle(27.5 * s, 27.5 * s, 5 * s), color)
    if kind == "MR":
        paint(c, circle(27.5 * s, 27.5 * s, 4 * s), color)
    return c


def word(text, w, h, color):
    """The kit's word mark, its letters made smaller where the word would not fit the width."""
    unit = min(h / 9.0, (w - 2) / (6.0 * len(text) - 2))
    if unit * 9.0 >= h:
        return kit.word_mark(text, w, h, color)
    c = Canvas(w, h)
    advance = 6 * unit
    x = (w - (len(text) * advance - 2 * unit)) / 2.0
    top = (h - 6 * unit) / 2.0
    for ch in text:
        for line in kit.GLYPHS[ch]:
            paint(c, stroke([(x + px * unit, top + py * unit) for px, py in line], 1.1 * unit), color)
        x += advance
    return c


def background(w=40, h=28):
    c = Canvas(w, h)
    paint(c, rrect(0, 0, w, h, 0), kit.vgradient((250, 250, 250), (232, 236, 241), 0, h))
    paint(c, rrect(0, 0, w, 2.2, 0), (204, 204, 204))
    return c


def main():
    write = kit.write_png
    normal, streak, select = BLUE, (60, 170, 250), (10, 100, 180)
    for name, draw in (("comcfg", draw_link), ("downloadallpara", draw_arrow(True)),
                       ("uploadallpara", draw_arrow(False))):
        write(button_disc(normal, draw), "mainwindow/btn-%s-normal.png" % name)
        write(button_disc(streak, draw), "mainwindow/btn-%s-streak.png" % name)
        write(button_disc(select, draw), "mainwindow/btn-%s-select.png" % name)
    write(button_disc(normal, draw_chip), "mainwindow/btn-gnc-savectrlpara-normal.png")
    write(button_disc(select, draw_chip), "mainwindow/btn-gnc-savectrlpara-select.png")
    write(button_disc((40, 170, 60), draw_check), "mainwindow/btn-gnc-savectrlpara-Success.png")
    write(button_disc((215, 50, 50), draw_cross), "mainwindow/btn-gnc-savectrlpara-Failed.png")
    write(minimise((120, 120, 120)), "mainwindow/small-normal.png")
    write(minimise(BLUE), "mainwindow/small-streak.png")
    write(minimise(select), "mainwindow/small-select.png")
    write(word("KELDROVANE", 110, 18, GREY), "mainwindow/logo-small.png")
    for state, color in (("normal", GREY), ("streak", streak), ("select", select)):
        write(kit.badge(color, kit.sym_question, 24), "mainwindow/btn-help-%s.png" % state)
    write(background(), "mainwindow/mainWindowGround.png")
    # One word mark per vehicle family; the Chinese and English pictures differ in colour only.
    for suffix, caption in (("", "KELDROVANE MR"), ("_fw", "KELDROVANE FW"), ("_qp", "KELDROVANE QP")):
        write(word(caption, 290, 30, DARK), "mainwindow/keldrovane%s_en_US.png" % suffix)
        write(word(caption, 290, 30, (0, 58, 175)), "mainwindow/keldrovane%s_zh_CN.png" % suffix)
    for kind in ("MR", "FW", "QP", "HC"):
        write(vehicle_icon(kind, (150, 150, 150)), "login/%sFlight_HL.png" % kind)
        write(vehicle_icon(kind, BLUE), "login/%sFlight_GHL.png" % kind)


if __name__ == "__main__":
    main()

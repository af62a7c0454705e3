#!/usr/bin/env python3
"""Draws the widget pictures under resources/images/ (Python 3 standard library only).

Run once after changing a picture and keep the written files with the sources:
    python3 resources/images/make_images.py
Every picture is made of a few antialiased shapes (4 x 4 samples per pixel).
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # samples per pixel along each axis

BLUE = (22, 148, 241)
DARK = (60, 60, 60)
WHITE = (255, 255, 255)


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[c / 255.0 for c in bg] for _ in range(w * h)]

    def fill(self, inside, color, bbox=None, alpha=1.0):
        """Paints color over every pixel in proportion to the samples that inside() accepts.

        color is an (r, g, b) tuple or a function (x, y) -> (r, g, b)."""
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        step = 1.0 / SS
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for sy in range(SS):
                    y = py + (sy + 0.5) * step
                    for sx in range(SS):
                        if inside(px + (sx + 0.5) * step, y):
                            hits += 1
                if not hits:
                    continue
                a = alpha * hits / (SS * SS)
                c = color(px + 0.5, py + 0.5) if callable(color) else color
                self._blend(py * self.w + px, c, a)

    def _blend(self, i, c, a):
        dst = self.px[i]
        da = dst[3]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        rgb = [(c[k] / 255.0 * a + dst[k] * da * (1 - a)) / oa for k in range(3)]
        self.px[i] = rgb + [oa]

    def rgba_rows(self):
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                row.extend(int(round(v * 255)) for v in self.px[y * self.w + x])
            yield bytes(row)


# --- shapes: functions (x, y) -> bool plus their bounding boxes ---------------------------------

def circle(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), (cx - r, cy - r, cx + r, cy + r)


def ring(cx, cy, r, width):
    lo, hi = (r - width / 2) ** 2, (r + width / 2) ** 2
    rr = r + width / 2
    return (lambda x, y: lo <= (x - cx) ** 2 + (y - cy) ** 2 <= hi), (cx - rr, cy - rr, cx + rr, cy + rr)


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside, (x0, y0, x1, y1)


def segment_distance(x, y, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = ((x - ax) * vx + (y - ay) * vy) / float(vx * vx + vy * vy or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(x - (ax + t * vx), y - (ay + t * vy))


def stroke(points, width):
    """A polyline with round caps and joins."""
    half = width / 2.0
    segs = list(zip(points, points[1:])) or [(points[0], points[0])]

    def inside(x, y):
        return any(segment_distance(x, y, a[0], a[1], b[0], b[1]) <= half for a, b in segs)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return inside, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half)


def polygon(points):
    def inside(x, y):
        odd = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                odd = not odd
            j = i
        return odd
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return inside, (min(xs), min(ys), max(xs), max(ys))


def arc_points(cx, cy, r, start_deg, end_deg, n=24):
    """Points of a circle arc, angles in degrees, 0 to the right, growing clockwise on screen."""
    return [(cx + r * math.cos(math.radians(start_deg + (end_deg - start_deg) * i / n)),
             cy + r * math.sin(math.radians(start_deg + (end_deg - start_deg) * i / n))) for i in range(n + 1)]


def paint(canvas, shape, color, alpha=1.0):
    inside, bbox = shape
    canvas.fill(inside, color, bbox, alpha)


def vgradient(top, bottom, y0, y1):
    def color(x, y):
        t = max(0.0, min(1.0, (y - y0) / float(y1 - y0)))
        return tuple(top[k] + (bottom[k] - top[k]) * t for k in range(3))
    return color


# --- file writers ------------------------------------------------------------------------------

def write_png(canvas, relpath):
    path = os.path.join(HERE, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + row for row in canvas.rgba_rows())

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def lzw_encode(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bitbuf = bitcount = 0

    def emit(code, size):
        nonlocal bitbuf, bitcount
        bitbuf |= code << bitcount
        bitcount += size
        while bitcount >= 8:
            out.append(bitbuf & 0xFF)
            bitbuf >>= 8
            bitcount -= 8

    def reset():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1
    table, next_code, size = reset()
    emit(clear, size)
    w = ()
    for k in indices:
        wk = w + (k,)
        if wk in table:
            w = wk
            continue
        emit(table[w], size)
        if next_code < 4096:
            table[wk] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, next_code, size = reset()
        w = (k,)
    if w:
        emit(table[w], size)
    emit(end, size)
    if bitcount:
        out.append(bitbuf & 0xFF)
    return bytes(out)


def write_gif(frames, relpath, tint, delay_cs, loop=True):
    """Writes frames (canvases drawn in tint over white) with a palette from white to tint."""
    path = os.path.join(HERE, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    w, h = frames[0].w, frames[0].h
    palette = bytearray()
    for i in range(256):
        t = i / 255.0
        palette.extend(int(round(255 + (tint[k] - 255) * t)) for k in range(3))
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF7, 0, 0) + palette)
    if loop:
        out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        indices = []
        for i, p in enumerate(frame.px):
            # Composite over white, then find the blend amount towards the tint.
            r = (p[0] * p[3] + (1 - p[3])) * 255
            t = (255 - r) / float(255 - tint[0]) if tint[0] != 255 else p[3]
            if tint[0] == 255:
                g = (p[1] * p[3] + (1 - p[3])) * 255
                t = (255 - g) / float(255 - tint[1])
            indices.append(max(0, min(255, int(round(t * 255)))))
        out += b"\x21\xF9\x04\x04" + struct.pack("<H", delay_cs) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0) + b"\x08"
        data = lzw_encode(indices, 8)
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out += bytes([len(block)]) + block
        out += b"\x00"
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(out)


# --- pictures ----------------------------------------------------------------------------------

def badge(color, symbol, size=64):
    """A filled disc with a white symbol drawn by symbol(canvas, size)."""
    c = Canvas(size, size)
    s = size / 64.0
    paint(c, circle(32 * s, 32 * s, 30 * s), color)
    symbol(c, s)
    return c


def sym_more(c, s):
    """Three dots in a row: more about the group."""
    for x in (19, 32, 45):
        paint(c, circle(x * s, 32 * s, 5 * s), WHITE)


def sym_info(c, s):
    paint(c, circle(32 * s, 18 * s, 4.5 * s), WHITE)
    paint(c, stroke([(32 * s, 28 * s), (32 * s, 47 * s)], 8 * s), WHITE)


def sym_cross(c, s, color=WHITE, width=7):
    paint(c, stroke([(21 * s, 21 * s), (43 * s, 43 * s)], width * s), color)
    paint(c, stroke([(43 * s, 21 * s), (21 * s, 43 * s)], width * s), color)


def sym_check(c, s):
    paint(c, stroke([(18 * s, 33 * s), (28 * s, 43 * s), (46 * s, 22 * s)], 7 * s), WHITE)


def sym_question(c, s):
    pts = arc_points(32 * s, 24 * s, 9 * s, 180, 405, 30)
    paint(c, stroke(pts + [(32 * s, 35 * s), (32 * s, 38 * s)], 6.5 * s), WHITE)
    paint(c, circle(32 * s, 47 * s, 4 * s), WHITE)


def warning(size=64):
    c = Canvas(size, size)
    s = size / 64.0
    tri = [(32 * s, 6 * s), (60 * s, 56 * s), (4 * s, 56 * s)]
    paint(c, stroke(tri + [tri[0]], 6 * s), (245, 190, 0))
    paint(c, polygon(tri), (245, 190, 0))
    paint(c, stroke([(32 * s, 22 * s), (32 * s, 39 * s)], 6 * s), DARK)
    paint(c, circle(32 * s, 48 * s, 3.5 * s), DARK)
    return c


def program_icon(size=64):
    """A quadcopter seen from above."""
    c = Canvas(size, size)
    s = size / 64.0
    paint(c, stroke([(16 * s, 16 * s), (48 * s, 48 * s)], 5 * s), BLUE)
    paint(c, stroke([(48 * s, 16 * s), (16 * s, 48 * s)], 5 * s), BLUE)
    for cx, cy in ((14, 14), (50, 14), (14, 50), (50, 50)):
        paint(c, ring(cx * s, cy * s, 10 * s, 3.5 * s), BLUE)
    paint(c, rrect(24 * s, 24 * s, 40 * s, 40 * s, 4 * s), (10, 90, 160))
    return c


def close_cross(size, color, disc=None):
    c = Canvas(size, size)
    s = size / 64.0
    if disc:
        paint(c, circle(32 * s, 32 * s, 30 * s), disc)
    sym_cross(c, s, color, 7 if disc else 8)
    return c


def triangle(w, h, up, color):
    c = Canvas(w, h)
    pts = [(0.5, h - 0.5), (w - 0.5, h - 0.5), (w / 2.0, 0.5)] if up else [(0.5, 0.5), (w - 0.5, 0.5), (w / 2.0, h - 0.5)]
    paint(c, polygon(pts), color)
    return c


def transfer_button(color, download, size=64):
    """A disc with an arrow into (download) or out of (upload) a tray."""
    c = Canvas(size, size)
    s = size / 64.0
    paint(c, circle(32 * s, 32 * s, 30 * s), color)
    paint(c, stroke([(18 * s, 38 * s), (18 * s, 46 * s), (46 * s, 46 * s), (46 * s, 38 * s)], 5 * s), WHITE)
    if download:
        paint(c, stroke([(32 * s, 14 * s), (32 * s, 36 * s)], 5 * s), WHITE)
        paint(c, stroke([(24 * s, 28 * s), (32 * s, 36 * s), (40 * s, 28 * s)], 5 * s), WHITE)
    else:
        paint(c, stroke([(32 * s, 16 * s), (32 * s, 38 * s)], 5 * s), WHITE)
        paint(c, stroke([(24 * s, 24 * s), (32 * s, 16 * s), (40 * s, 24 * s)], 5 * s), WHITE)
    return c


def radio(checked, size=32):
    c = Canvas(size, size)
    s = size / 32.0
    paint(c, circle(16 * s, 16 * s, 14 * s), WHITE)
    paint(c, ring(16 * s, 16 * s, 13 * s, 2.5 * s), BLUE if checked else (150, 150, 150))
    if checked:
        paint(c, circle(16 * s, 16 * s, 7 * s), BLUE)
    return c


def dialog_background(size=64):
    c = Canvas(size, size)
    paint(c, rrect(0, 0, size, size, 0), vgradient((255, 255, 255), (243, 247, 252), 0, size))
    return c


# Stroke font for the word mark, glyphs on a 4 x 6 grid (y downwards).
GLYPHS = {
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.5)], [(1.3, 2.6), (4, 6)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "D": [[(0, 0), (0, 6), (2, 6)] + [(2 + 2 * math.sin(math.radians(a)), 3 + 3 * math.cos(math.radians(a)))
                                       for a in range(0, 181, 15)] + [(0, 0)]],
    "R": [[(0, 6), (0, 0), (2.5, 0)] + [(2.5 + 1.5 * math.sin(math.radians(a)), 1.5 - 1.5 * math.cos(math.radians(a)))
                                         for a in range(0, 181, 15)] + [(0, 3)], [(2, 3), (4, 6)]],
    "O": [[(2 + 2 * math.sin(math.radians(a)), 3 - 3 * math.cos(math.radians(a))) for a in range(0, 361, 15)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
}


def word_mark(text, w, h, color):
    c = Canvas(w, h)
    unit = h / 9.0
    advance = 6 * unit
    x = (w - (len(text) * advance - 2 * unit)) / 2.0
    top = 1.5 * unit
    for ch in text:
        for line in GLYPHS[ch]:
            paint(c, stroke([(x + px * unit, top + py * unit) for px, py in line], 1.1 * unit), color)
        x += advance
    return c


def airplane(size=64, color=(40, 40, 40)):
    c = Canvas(size, size)
    s = size / 64.0
    body = [(32, 4), (35, 10), (35, 24), (60, 34), (60, 39), (35, 34), (35, 50), (43, 56), (43, 60), (32, 57),
            (21, 60), (21, 56), (29, 50), (29, 34), (4, 39), (4, 34), (29, 24), (29, 10)]
    paint(c, polygon([(x * s, y * s) for x, y in body]), color)
    return c


def spinner_frames(count=12, size=64):
    frames = []
    for f in range(count):
        c = Canvas(size, size, (255, 255, 255, 255))
        for i in range(count):
            a = 2 * math.pi * i / count
            cx, cy = size / 2 + 22 * math.sin(a), size / 2 - 22 * math.cos(a)
            age = (f - i) % count
            paint(c, circle(cx, cy, 4.5), BLUE, alpha=1.0 - 0.8 * age / (count - 1))
        frames.append(c)
    return frames


def success_frames(size=64):
    green = (40, 170, 60)
    frames = []
    for step in range(1, 7):
        c = Canvas(size, size, (255, 255, 255, 255))
        paint(c, circle(32, 32, 30), green, alpha=min(1.0, step / 3.0))
        if step > 3:
            sym_check(c, 1.0)
        frames.append(c)
    return frames


# --- compass calibration guide ------------------------------------------------------------------

def vehicle_parts(kind):
    """Top view of a vehicle around (0, 0), about 60 units across: polygons, strokes and discs."""
    polys, strokes, discs = [], [], []
    if kind in ("fw", "qp"):
        body = [(0, -30), (3, -24), (3, -8), (28, 2), (28, 7), (3, 2), (3, 18), (10, 24), (10, 28), (0, 25),
                (-10, 28), (-10, 24), (-3, 18), (-3, 2), (-28, 7), (-28, 2), (-3, -8), (-3, -24)]
        polys.append(body)
    if kind == "qp":
        strokes.append(([(-16, -12), (-16, 18)], 2.5))
        strokes.append(([(16, -12), (16, 18)], 2.5))
        discs += [(-16, -12, 6), (-16, 18, 6), (16, -12, 6), (16, 18, 6)]
    if kind == "mr":
        strokes.append(([(-20, -20), (20, 20)], 4))
        strokes.append(([(20, -20), (-20, 20)], 4))
        discs += [(-20, -20, 9), (20, 20, 9), (20, -20, 9), (-20, 20, 9), (0, 0, 7)]
        polys.append([(0, -14), (4, -7), (-4, -7)])
    return polys, strokes, discs


def draw_vehicle(c, kind, cx, cy, angle, sx, sy, color):
    """The vehicle turned by angle, then squeezed by sx, sy (a tilted view), centred at cx, cy."""
    ca, sa = math.cos(angle), math.sin(angle)

    def t(x, y):
        xr, yr = x * ca - y * sa, x * sa + y * ca
        return cx + xr * sx, cy + yr * sy

    polys, strokes, discs = vehicle_parts(kind)
    for poly in polys:
        paint(c, polygon([t(x, y) for x, y in poly]), color)
    for pts, width in strokes:
        paint(c, stroke([t(x, y) for x, y in pts], width), color)
    for x, y, r in discs:
        px, py = t(x, y)
        paint(c, ring(px, py, r * (sx + sy) / 2, 2.0), color)


def guide_static(kind, size=96):
    c = Canvas(size, size, (255, 255, 255, 255))
    paint(c, ring(size / 2, size / 2, 44, 2), (214, 111, 27))
    draw_vehicle(c, kind, size / 2, size / 2, 0.0, 1.2, 1.2, (60, 60, 60))
    return c


def guide_frames(kind, stage, count=8, size=96):
    """Stage 1 turns the level vehicle, stage 2 turns it nose down, stage 3 on its side."""
    squeeze = {1: (1.2, 1.2), 2: (1.2, 0.45), 3: (0.45, 1.2)}[stage]
    frames = []
    for f in range(count):
        c = Canvas(size, size, (255, 255, 255, 255))
        a = 2 * math.pi * f / count
        draw_vehicle(c, kind, size / 2, size / 2, a, squeeze[0], squeeze[1], (0, 0, 0))
        # A marker travels round the rim with the turn.
        paint(c, circle(size / 2 + 42 * math.sin(a), size / 2 - 42 * math.cos(a), 4), (0, 0, 0))
        for k in range(stage):
            paint(c, circle(8 + 10 * k, 8, 3.5), (0, 0, 0))
        frames.append(c)
    return frames


def calimag_pictures():
    tints = {1: BLUE, 2: (237, 125, 49), 3: (40, 160, 70)}
    for kind, suffix in (("mr", ""), ("fw", "_fw"), ("qp", "_qp")):
        write_png(guide_static(kind), "calimag/static%s.png" % suffix)
        for stage in (1, 2, 3):
            write_gif(guide_frames(kind, stage), "calimag/%d%s.gif" % (stage, suffix), tints[stage], 12)
    c = Canvas(30, 30)
    paint(c, circle(15, 15, 14), (237, 125, 49))
    paint(c, stroke([(15, 7), (15, 17)], 3.5), WHITE)
    paint(c, circle(15, 22.5, 2.2), WHITE)
    write_png(c, "calimag/unnormal.png")
def color_manager_background(w=336, h=259, band=25):
    """White with a light grey title band over the top rows."""
    c = Canvas(w, h, WHITE + (255,))
    paint(c, (lambda x, y: y < band, (0, 0, w, band)), (0xF2, 0xF2, 0xF2))
    return c


def light_modes(flight, w=200, h=150):
    """An aircraft seen from above: navigation lights red, green and white (flight mode) or one
    red light on its tail (state mode)."""
    c = Canvas(w, h)
    body = [(32, 4), (35, 10), (35, 24), (60, 34), (60, 39), (35, 34), (35, 50), (43, 56), (43, 60), (32, 57),
            (21, 60), (21, 56), (29, 50), (29, 34), (4, 39), (4, 34), (29, 24), (29, 10)]
    s = h / 64.0
    dx = (w - 64 * s) / 2
    paint(c, polygon([(dx + x * s, y * s) for x, y in body]), (120, 120, 120))
    red, green = (225, 40, 40), (40, 190, 70)
    if flight:
        paint(c, circle(dx + 5 * s, 36.5 * s, 6), red)
        paint(c, circle(dx + 59 * s, 36.5 * s, 6), green)
        paint(c, circle(dx + 32 * s, 58 * s, 6), (250, 250, 250))
        paint(c, circle(dx + 32 * s, 58 * s, 6), (60, 60, 60), 0.25)
    else:
        paint(c, circle(dx + 32 * s, 58 * s, 7), red)
    return c


def am_device(w=80, h=112):
    """A small box with a connector and a status light."""
    c = Canvas(w, h)
    paint(c, polygon([(8, 14), (72, 14), (72, 104), (8, 104)]), (70, 80, 95))
    paint(c, polygon([(28, 4), (52, 4), (52, 14), (28, 14)]), (150, 150, 150))
    paint(c, circle(22, 28, 5), (40, 200, 90))
    paint(c, polygon([(18, 80), (62, 80), (62, 92), (18, 92)]), BLUE)
    return c


# --- installation page ---------------------------------------------------------------------------

def mount_preset(kind, yaw_deg, size=150):
    """The vehicle from above with the controller's arrow turned by the mounting yaw."""
    c = Canvas(size, size, WHITE + (255,))
    draw_vehicle(c, kind, size / 2, size / 2, 0.0, 2.0, 2.0, (150, 150, 150))
    a = math.radians(yaw_deg)
    ca, sa = math.cos(a), math.sin(a)

    def t(x, y):
        return size / 2 + x * ca - y * sa, size / 2 + x * sa + y * ca

    paint(c, polygon([t(-14, -18), t(14, -18), t(14, 18), t(-14, 18)]), (70, 80, 95))
    paint(c, polygon([t(0, -15), t(8, -2), t(3, -2), t(3, 12), t(-3, 12), t(-3, -2), t(-8, -2)]), BLUE)
    return c


def antenna_tip(kind, with_hla, w=333, h=220):
    """The vehicle from above with its X (forward) and Y (right) axes and an antenna offset;
    with the horizontal angle drawn as an arc."""
    c = Canvas(w, h, WHITE + (255,))
    cx, cy = w / 2 - 20, h / 2 + 10
    draw_vehicle(c, kind, cx, cy, 0.0, 2.6, 2.6, (140, 140, 140))
    red, green = (215, 50, 50), (40, 170, 60)
    paint(c, stroke([(cx, cy), (cx, cy - 95)], 2.5), red)
    paint(c, polygon([(cx, cy - 102), (cx + 6, cy - 90), (cx - 6, cy - 90)]), red)
    paint(c, stroke([(cx, cy), (cx + 120, cy)], 2.5), green)
    paint(c, polygon([(cx + 127, cy), (cx + 115, cy - 6), (cx + 115, cy + 6)]), green)
    paint(c, circle(cx, cy, 4), BLUE)
    ax, ay = cx + 55, cy - 50
    paint(c, stroke([(cx, cy), (ax, cy), (ax, ay)], 1.5), (120, 120, 120), 0.8)
    paint(c, circle(ax, ay, 7), (237, 125, 49))
    if with_hla:
        bx, by = ax + 45, ay - 20
        paint(c, stroke([(ax, ay), (bx, by)], 2), (237, 125, 49))
        paint(c, circle(bx, by, 5), (237, 125, 49))
        paint(c, stroke(arc_points(ax, ay, 22, -90, -24), 1.5), BLUE)
    return c


def step_circle(color, size=18):
    c = Canvas(size, size)
    paint(c, circle(size / 2, size / 2, size / 2 - 1), color)
    paint(c, circle(size / 2, size / 2, size / 4), WHITE)
    return c


def installation_pictures():
    for kind, suffix in (("mr", ""), ("fw", "_Fw"), ("qp", "_Qp")):
        for yaw in (0, 90, 180, 270):
            write_png(mount_preset(kind, yaw), "basic/installangley%dp0r0%s.png" % (yaw, suffix))
        write_png(antenna_tip(kind, False), "basic/GNSSDescTip%s.png" % suffix)
        write_png(antenna_tip(kind, True), "basic/GNSSDescTip%s_HLA.png" % suffix)
    write_png(step_circle((237, 125, 49)), "basic/circle_top.png")
    write_png(step_circle(BLUE), "basic/circle_mid.png")
    write_png(step_circle((40, 170, 60)), "basic/circle_Bottom.png")
# --- actuator channel forms: surfaces, backgrounds and camera edge buttons -----------------------

ORANGE = (255, 170, 0)
SURFACE_BLUE = (40, 120, 200)


def ab_mark(c, letter, x, y, size, color=ORANGE):
    """The letter A or B, size pixels high, top left at (x, y)."""
    u = size / 6.0
    if letter == "A":
        lines = [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]]
    else:
        top = [(0, 0), (2.4, 0)] + [(2.4 + 1.5 * math.sin(math.radians(a)), 1.5 - 1.5 * math.cos(math.radians(a)))
                                    for a in range(0, 181, 20)] + [(0, 3)]
        low = [(0, 3), (2.6, 3)] + [(2.6 + 1.5 * math.sin(math.radians(a)), 4.5 - 1.5 * math.cos(math.radians(a)))
                                    for a in range(0, 181, 20)] + [(0, 6), (0, 0)]
        lines = [top, low]
    for line in lines:
        paint(c, stroke([(x + px * u, y + py * u) for px, py in line], 1.2 * u), color)


def surface_outline(hx, hy, length, thick, angle, sign):
    """Corner points of a tapered control surface hinged at (hx, hy), pointing sign (+1 right,
    -1 left) and turned by angle degrees (positive turns the tip downwards on screen)."""
    a = math.radians(angle)
    pts = [(0, -thick / 2), (length, -1), (length, 1), (0, thick / 2)]
    return [(hx + sign * (x * math.cos(a) - y * math.sin(a)), hy + x * math.sin(a) * 1 + y * math.cos(a)) for x, y in pts]


def dashed(c, points, width, color, dash=8.0, gap=6.0):
    """A closed polyline drawn in dashes."""
    loop = points + [points[0]]
    for (ax, ay), (bx, by) in zip(loop, loop[1:]):
        seg = math.hypot(bx - ax, by - ay)
        t = 0.0
        while t < seg:
            e = min(seg, t + dash)
            paint(c, stroke([(ax + (bx - ax) * t / seg, ay + (by - ay) * t / seg),
                             (ax + (bx - ax) * e / seg, ay + (by - ay) * e / seg)], width), color)
            t = e + gap


def mirrored(points, w):
    return [(w - x, y) for x, y in points]


def wing_section(w, h, hinge, kind, right):
    """A wing section seen from the side with its control surface hinged at hinge: dashed end
    positions up (A) and down (B), or only down for a flap."""
    c = Canvas(w, h)
    hx, hy = hinge
    if kind == "flywing":
        top = [(hx - 150 + 150 * (1 - math.cos(math.radians(t))) / 2, hy - 34 * math.sin(math.radians(t)))
               for t in range(0, 181, 10)]
        body = [(hx - 150, hy)] + [(x, y) for x, y in top] + [(hx, hy + 10), (hx - 120, hy + 16)]
    else:
        top = [(hx - 150 + 150 * t / 18.0, hy - 26 * math.sin(math.radians(10 * t)) - 6 * (t / 18.0))
               for t in range(0, 19)]
        body = top + [(hx, hy - 8), (hx, hy + 8), (hx - 110, hy + 12), (hx - 150, hy + 4)]
    sign = -1 if right else 1
    if right:
        body = mirrored(body, 2 * hx)
    paint(c, polygon(body), SURFACE_BLUE)
    paint(c, circle(hx, hy, 5), WHITE)
    angles = (35,) if kind == "flap" else (-35, 35)
    for ang in angles:
        dashed(c, surface_outline(hx, hy, 150, 16, ang, sign), 2, ORANGE)
    if kind != "flap":
        end_up = surface_outline(hx, hy, 160, 0, -35, sign)[1]
        end_dn = surface_outline(hx, hy, 160, 0, 35, sign)[1]
        ab_mark(c, "A", end_up[0] - 6, end_up[1] - 22, 16)
        ab_mark(c, "B", end_dn[0] - 6, end_dn[1] + 6, 16)
    return c


def tail_side(w, h, hinge, length, fin):
    """A tail seen from the side: the fin in blue, the stabiliser up to the hinge, the moving part
    outlined in white and its dashed end positions A (up) and B (down)."""
    c = Canvas(w, h)
    hx, hy = hinge
    if fin:
        paint(c, polygon([(hx - 110, hy + 10), (hx - 60, hy - 90), (hx - 20, hy - 90), (hx - 5, hy + 10)]), SURFACE_BLUE)
    paint(c, polygon([(hx - 90, hy), (hx - 60, hy - 7), (hx, hy - 6), (hx, hy + 6), (hx - 60, hy + 7)]), SURFACE_BLUE)
    for ang in (-35, 35):
        dashed(c, surface_outline(hx, hy, length, 12, ang, 1), 2, ORANGE, 6, 5)
    paint(c, stroke(surface_outline(hx, hy, length, 12, 0, 1) + [(hx, hy - 6)], 2), WHITE)
    up = surface_outline(hx, hy, length + 8, 0, -35, 1)[1]
    dn = surface_outline(hx, hy, length + 8, 0, 35, 1)[1]
    ab_mark(c, "A", up[0] - 4, up[1] - 20, 14)
    ab_mark(c, "B", dn[0] - 4, dn[1] + 4, 14)
    return c


def top_view_pivot(w, h, pivot, length, nose):
    """Seen from above: a grey nose or fin ahead of a pivot at (px, py), the moving part pointing
    backwards (down) or forwards (up) with dashed end positions left (A) and right (B)."""
    c = Canvas(w, h)
    px, py = pivot
    if nose:
        pts = [(px + 70 * math.sin(math.radians(t)), py + 40 - 130 * math.cos(math.radians(t / 2.0)) + 50)
               for t in range(-180, 181, 10)]
        paint(c, polygon([(px - 70, h), (px - 70, py)] + [(px + 70 * math.cos(math.radians(t)), py - 60 * math.sin(math.radians(t)))
                                                          for t in range(180, -1, -10)] + [(px + 70, h)]), (150, 150, 150))
        direction = -1
    else:
        paint(c, polygon([(px, py - 90), (px + 10, py - 60), (px + 7, py), (px - 7, py), (px - 10, py - 60)]), (150, 150, 150))
        direction = 1

    def part(angle, thick):
        a = math.radians(angle)
        pts = [(-thick / 2, 0), (thick / 2, 0), (thick / 2, length), (-thick / 2, length)]
        return [(px + x * math.cos(a) - direction * y * math.sin(a), py + direction * (x * math.sin(a) + y * math.cos(a)))
                for x, y in pts]
    for ang in (-30, 30):
        dashed(c, part(ang, 16 if nose else 10), 2, ORANGE, 6, 5)
    paint(c, polygon(part(0, 16 if nose else 10)), ORANGE)
    left = part(-30, 0)[2] if direction > 0 else part(30, 0)[2]
    right = part(30, 0)[2] if direction > 0 else part(-30, 0)[2]
    ab_mark(c, "A", min(left[0], right[0]) - 24, left[1] - 8, 16)
    ab_mark(c, "B", max(left[0], right[0]) + 10, right[1] - 8, 16)
    return c


def v_tail(w, h, hinge, right, strut):
    """A V-tail (or tail strut) surface seen from behind with its dashed end positions; the form
    marks them A and B itself."""
    c = Canvas(w, h)
    hx, hy = hinge
    sign = -1 if right else 1
    if strut:
        paint(c, polygon([(hx - sign * 8, 0), (hx + sign * 8, 0), (hx + sign * 8, h), (hx - sign * 8, h)]), (150, 150, 150))
    else:
        paint(c, stroke([(hx - sign * 120, hy + 80), (hx, hy)], 14), (150, 150, 150))
    paint(c, polygon([(hx - sign * 110, hy - 8), (hx, hy - 6), (hx, hy + 6), (hx - sign * 110, hy + 8)]), SURFACE_BLUE)
    for ang in (-30, 30):
        dashed(c, surface_outline(hx, hy, 120, 12, ang, sign), 2, ORANGE, 6, 5)
    return c


def setwing(w, h, color, hinge):
    """A control surface on its own, hinged at the left, the right or the top centre."""
    c = Canvas(w, h)
    if hinge == "top":
        pts = [(w / 2 - w / 2 + 1, 1), (w - 1, 1), (w / 2 + 1.5, h - 1), (w / 2 - 1.5, h - 1)]
        paint(c, polygon(pts), color)
        paint(c, circle(w / 2, min(w / 2, 6), min(w / 2 - 1, 4)), WHITE)
        return c
    pts = [(1, 1), (w - 1, h / 2 - 1.5), (w - 1, h / 2 + 1.5), (1, h - 1)]
    if hinge == "right":
        pts = mirrored(pts, w)
    paint(c, polygon(pts), color)
    hx = 3 if hinge == "left" else w - 3
    paint(c, circle(hx, h / 2, min(h / 2 - 1, 4)), WHITE)
    return c


def edge_photo(rising, size=200):
    """A trigger pulse edge (rising or falling) with its arrow and a small camera."""
    c = Canvas(size, size, WHITE + (255,))
    lo, hi = 150, 60
    a, b = (lo, hi) if rising else (hi, lo)
    paint(c, stroke([(20, a), (100, a), (100, b), (180, b)], 6), BLUE)
    tip = hi - 2 if rising else lo + 2
    d = 1 if rising else -1
    paint(c, polygon([(100, tip - d * 12), (88, tip + d * 8), (112, tip + d * 8)]), ORANGE)
    paint(c, rrect(130, 150, 178, 182, 4), DARK)
    paint(c, circle(154, 166, 9), WHITE)
    paint(c, circle(154, 166, 5), DARK)
    paint(c, rrect(138, 144, 152, 151, 2), DARK)
    return c


def channel_form_pictures():
    for side in ("l", "r"):
        right = side == "r"
        hinge = (398 if right else 162, 121)
        write_png(wing_section(560, 245, hinge, "ail", right), "fwcontrol/act_%s_ail_background.png" % side)
        write_png(wing_section(560, 245, hinge, "flywing", right), "fwcontrol/act_%s_flywing_background.png" % side)
        write_png(wing_section(560, 245, hinge, "flap", right), "fwcontrol/act_%s_flap_background.png" % side)
        write_png(v_tail(345, 245, (230 if not right else 115, 122), right, False), "fwcontrol/act_%s_vtail_background.png" % side)
        write_png(v_tail(345, 245, (230 if not right else 115, 122), right, True), "fwcontrol/act_%s_tstrut_background.png" % side)
    write_png(tail_side(265, 245, (179, 106), 44, True), "fwcontrol/act__htail_background.png")
    write_png(tail_side(265, 245, (99, 126), 140, False), "fwcontrol/act__pitch_background.png")
    write_png(top_view_pivot(457, 200, (228, 95), 60, True), "fwcontrol/act_steerwhell_background.png")
    write_png(top_view_pivot(460, 200, (235, 113), 70, False), "fwcontrol/act_yaw_background.png")
    for state, color in (("normal", SURFACE_BLUE), ("selected", ORANGE)):
        write_png(setwing(150, 24, color, "left"), "fwcontrol/act_setwing_%s.png" % state)
        write_png(setwing(150, 24, color, "right"), "fwcontrol/act_r_setwing_%s.png" % state)
        write_png(setwing(44, 10, color, "left"), "fwcontrol/act_setwing_small_%s.png" % state)
        write_png(setwing(20, 78, color, "top"), "fwcontrol/act_yaw_setwing_%s.png" % state)
    write_png(edge_photo(True), "fwcontrol/risingedgephoto.png")
    write_png(edge_photo(False), "fwcontrol/fallingedge.png")


def double_chevron(color, size=32):
    """Two chevrons pointing down, one above the other (a step of a guide leads to the next)."""
    c = Canvas(size, size)
    for top in (5, 15):
        paint(c, stroke([(7, top), (size / 2.0, top + 10), (size - 7, top)], 3.5), color)
    return c


def main():
    red, green, yellow_blue = (215, 50, 50), (40, 170, 60), (0, 120, 215)
    write_png(badge(yellow_blue, sym_info), "utils/informationblue.png")
    write_png(badge(red, sym_cross), "utils/errorred.png")
    write_png(badge(green, sym_check), "utils/successgreen.png")
    write_png(badge(yellow_blue, sym_question), "utils/questionblue.png")
    write_png(warning(), "utils/warningyellow.png")
    write_png(badge(BLUE, sym_more, 32), "utils/msgMore.png")
    write_png(program_icon(), "utils/keldrovane.png")
    write_png(close_cross(32, (20, 20, 20)), "utils/closebtnblack.png")
    write_png(close_cross(32, WHITE, (120, 120, 120)), "utils/closebtnwhite.png")
    write_png(dialog_background(), "utils/dialogbackground.png")
    write_png(triangle(12, 8, False, DARK), "utils/arrow-down.png")
    write_png(triangle(12, 8, True, DARK), "utils/arrow-up.png")
    write_png(triangle(10, 6, False, DARK), "utils/spinboxArrowDown.png")
    write_png(triangle(10, 6, True, DARK), "utils/spinboxArrowUp.png")
    write_png(triangle(10, 6, False, (190, 190, 190)), "utils/spinboxArrowDownDisable.png")
    write_png(triangle(10, 6, True, (190, 190, 190)), "utils/spinboxArrowUpDisable.png")
    for name, color in (("normal", BLUE), ("hover", (70, 175, 255)), ("press", (10, 105, 185)),
                        ("unable", (175, 175, 175))):
        write_png(transfer_button(color, True), "utils/down-%s.png" % name)
        write_png(transfer_button(color, False), "utils/up-%s.png" % name)
    write_png(radio(True), "basic/rbtClicked.png")
    write_png(radio(False), "basic/rbtUnClicked.png")
    write_png(badge(BLUE, sym_info, 32), "basic/infotips.png")
    write_gif(spinner_frames(), "login/waiting.gif", BLUE, 8)
    write_gif(success_frames(), "login/succ.gif", green, 6, loop=False)
    write_png(badge(red, sym_cross), "login/fail.png")
    write_png(word_mark("KELDROVANE", 300, 40, (10, 90, 160)), "login/logo.png")
    write_png(close_cross(32, (90, 90, 90)), "mainwindow/close-normal.png")
    write_png(close_cross(32, WHITE, (225, 70, 70)), "mainwindow/close-streak.png")
    write_png(close_cross(32, WHITE, (170, 30, 30)), "mainwindow/close-select.png")
    write_png(airplane(), "mainwindow/plane.png")
    calimag_pictures()
    write_png(color_manager_background(), "mainwindow/colormgrbg.png")
    write_png(am_device(), "basic/AM1.png")
    write_png(light_modes(True), "basic/flightlight_flightmode.png")
    write_png(light_modes(False), "basic/flightlight_statemode.png")
    installation_pictures()
    channel_form_pictures()
    write_png(double_chevron((185, 185, 185)), "basic/UnAdjust.png")
    write_png(double_chevron((30, 205, 63)), "basic/Adjust.png")
    frame_pictures()
    layout_pictures()


# --- multirotor frame diagrams ------------------------------------------------------------------

FRAME_GLYPHS = dict(GLYPHS)
FRAME_GLYPHS.update({
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "C": [[(2 - 2 * math.sin(math.radians(a)), 3 - 3 * math.cos(math.radians(a))) for a in range(-40, 221, 15)]],
    "P": [[(0, 6), (0, 0), (2.5, 0)] + [(2.5 + 1.5 * math.sin(math.radians(a)), 1.5 - 1.5 * math.cos(math.radians(a)))
                                         for a in range(0, 181, 15)] + [(0, 3)]],
    "1": [[(1, 1), (2.5, 0), (2.5, 6)], [(1, 6), (4, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2.5), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (2, 2.6), (4, 4), (3, 6), (0, 6)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 2.6), (3, 2.6), (4, 4), (3, 6), (0, 6)]],
    "6": [[(4, 0), (1, 0), (0, 2), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.5), (3, 2.8), (0, 2.8)]],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [[(2, 2.8), (0.5, 2), (0.5, 0.7), (2, 0), (3.5, 0.7), (3.5, 2), (2, 2.8), (0, 4), (0, 5.3), (2, 6), (4, 5.3),
           (4, 4), (2, 2.8)]],
})

# name: (arm angles, counter-clockwise from the front in degrees; motors per arm; first motor's
# rotation, +1 clockwise; coaxial arrangement)
FRAMES = [
    ("FLYTI4", [0, 90, 180, 270], 1, "alt"),
    ("FLYTX4", [-45, 45, 135, 225], 1, "alt"),
    ("FLYTV6", [-30, 30, 90, 150, 210, 270], 1, "alt"),
    ("FLYTI6", [0, 60, 120, 180, 240, 300], 1, "alt"),
    ("FLYTY6", [-60, 60, 180], 2, "alt"),
    ("FLYTIY6", [0, 120, 240], 2, "alt"),
    ("FLYTI8", [0, 45, 90, 135, 180, 225, 270, 315], 1, "alt"),
    ("FLYTV8", [-22.5, 22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5], 1, "alt"),
    ("FLYTX8", [-45, 45, 135, 225], 2, "alt"),
    ("FLYTX8CRP", [-45, 45, 135, 225], 2, "pairs"),
    ("FLYTIX8", [0, 90, 180, 270], 2, "alt"),
]


def small_text(c, text, cx, top, unit, color, width=1.0):
    advance = 6 * unit
    x = cx - (len(text) * advance - 2 * unit) / 2.0
    for ch in text:
        for line in FRAME_GLYPHS[ch]:
            paint(c, stroke([(x + px * unit, top + py * unit) for px, py in line], width * unit), color)
        x += advance


def rotation_arrow(c, cx, cy, r, clockwise, color):
    # An arc over the motor's outer side with its head at the end the rotor turns to.
    start, end = (200, 340) if clockwise else (340, 200)
    pts = arc_points(cx, cy, r, start, end, 16)
    paint(c, stroke(pts, 1.6), color)
    (ex, ey), (px, py) = pts[-1], pts[-2]
    dx, dy = ex - px, ey - py
    n = math.hypot(dx, dy) or 1.0
    dx, dy = dx / n, dy / n
    paint(c, polygon([(ex + 3.5 * dx, ey + 3.5 * dy), (ex - 2 * dx - 3 * dy, ey - 2 * dy + 3 * dx),
                      (ex - 2 * dx + 3 * dy, ey - 2 * dy - 3 * dx)]), color)


def frame_diagram(name, arms, per_arm, arrangement, reversed_, selected, size=115):
    c = Canvas(size, size, (255, 255, 255, 255))
    border = BLUE if selected else (200, 200, 200)
    paint(c, stroke([(1.5, 1.5), (size - 1.5, 1.5), (size - 1.5, size - 1.5), (1.5, size - 1.5), (1.5, 1.5)],
                    4 if selected else 1.5), border)
    cx, cy = size / 2.0, 50.0
    arm = 33.0
    mr = 7.0 if per_arm == 2 else 8.0 if len(arms) > 6 else 9.5
    paint(c, rrect(cx - 7, cy - 7, cx + 7, cy + 7, 3), DARK)
    paint(c, polygon([(cx, cy - 12), (cx - 4, cy - 7), (cx + 4, cy - 7)]), (230, 80, 40))
    for i, a in enumerate(arms):
        x = cx - arm * math.sin(math.radians(a))
        y = cy - arm * math.cos(math.radians(a))
        paint(c, stroke([(cx, cy), (x, y)], 3), (120, 120, 120))
        for layer in range(per_arm):
            number = i + 1 + layer * len(arms)
            if arrangement == "pairs" and per_arm == 2:
                clockwise = (i // 2 + layer) % 2 == 0
            else:
                clockwise = (i + layer) % 2 == 0
            if reversed_:
                clockwise = not clockwise
            # Coaxial motors side by side across the arm, the upper one first.
            side = (layer * 2 - (per_arm - 1)) * 7.0
            mx = x + side * math.cos(math.radians(a))
            my = y - side * math.sin(math.radians(a))
            paint(c, circle(mx, my, mr), (235, 245, 255) if layer == 0 else (225, 235, 250))
            paint(c, ring(mx, my, mr, 1.6), BLUE)
            rotation_arrow(c, mx, my, mr + 2.5, clockwise, (30, 170, 60) if clockwise else (230, 120, 20))
            small_text(c, str(number), mx, my - 3, 1.0, DARK, 1.2)
    small_text(c, name, cx, size - 16, 1.35, DARK, 1.1)
    return c


def frame_pictures():
    for name, arms, per_arm, arrangement in FRAMES:
        for reversed_ in (False, True):
            full = name + ("R" if reversed_ else "")
            if reversed_ and name in ("FLYTX8CRP", "FLYTIX8"):
                continue
            for selected in (False, True):
                write_png(frame_diagram(full, arms, per_arm, arrangement, reversed_, selected),
                          "mrcontrol/%s%s.png" % (full, "_pressed" if selected else ""))



# --- FW/QP flight layouts: layout buttons, matrix views, parachute and photo pictures -------------

FRAME_GLYPHS.update({
    "0": [[(2 + 2 * math.sin(math.radians(a)), 3 - 3 * math.cos(math.radians(a))) for a in range(0, 361, 15)]],
    "9": [[(0, 6), (3, 6), (4, 5), (4, 1), (3, 0), (1, 0), (0, 1), (0, 2.5), (1, 3.2), (4, 3.2)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "S": [[(4, 0.7), (3, 0), (1, 0), (0, 1), (0, 2), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5.3)]],
    "M": [[(0, 6), (0, 0), (2, 3.5), (4, 0), (4, 6)]],
    # 自, 定, 义 on the same grid, a little wider
    "zi": [[(2.6, -0.4), (2.1, 0.6)], [(0.6, 0.8), (0.6, 6.2)], [(0.6, 0.8), (4.6, 0.8), (4.6, 6.2)],
           [(0.6, 2.6), (4.6, 2.6)], [(0.6, 4.4), (4.6, 4.4)], [(0.6, 6.2), (4.6, 6.2)]],
    "ding": [[(2.6, -0.4), (2.6, 0.5)], [(0.2, 1.8), (0.2, 0.8), (5.0, 0.8), (5.0, 1.8)], [(1.0, 2.4), (4.2, 2.4)],
             [(2.6, 2.4), (2.6, 5.4)], [(2.6, 3.9), (4.2, 3.9)], [(1.2, 3.4), (0.6, 6.0)],
             [(0.6, 6.0), (1.8, 5.3), (5.2, 6.2)]],
    "yi": [[(2.0, -0.2), (2.8, 1.0)], [(0.6, 1.4), (5.0, 6.2)], [(4.6, 1.4), (0.2, 6.2)]],
})

LY_BODY = (150, 158, 172)
LY_SURFACE = SURFACE_BLUE
LY_FLAP = (40, 165, 110)
LY_MOTOR = (237, 125, 49)
LY_ROTOR = (110, 110, 110)
LY_OFF = (214, 214, 214)


class Pen:
    """Draws in the 461 x 461 design space of a matrix view, scaled to the canvas."""

    def __init__(self, canvas, scale, tags):
        self.c, self.s, self.tags = canvas, scale, tags

    def pts(self, points):
        return [(x * self.s, y * self.s) for x, y in points]

    def poly(self, points, color):
        paint(self.c, polygon(self.pts(points)), color)

    def line(self, points, width, color):
        paint(self.c, stroke(self.pts(points), width * self.s), color)

    def box(self, x0, y0, x1, y1, r, color):
        s = self.s
        paint(self.c, rrect(x0 * s, y0 * s, x1 * s, y1 * s, r * s), color)

    def disk(self, cx, cy, r, color):
        paint(self.c, circle(cx * self.s, cy * self.s, r * self.s), color)

    def ring(self, cx, cy, r, width, color):
        paint(self.c, ring(cx * self.s, cy * self.s, r * self.s, width * self.s), color)

    def tag(self, cx, cy, number, color):
        """The output number of a surface, in a white disc ringed with the surface's colour."""
        if not self.tags or number is None:
            return
        self.disk(cx, cy, 14, WHITE)
        self.ring(cx, cy, 14, 3, color)
        small_text(self.c, str(number), cx * self.s, (cy - 6.5) * self.s, 2.15 * self.s, DARK, 1.25)


def strip(a, b, t0, t1, depth):
    """A surface hinged on the part t0..t1 of the edge a-b, reaching depth behind it (to the right
    of the direction a->b); returns its corners and its centre."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * depth, dx / n * depth
    p0 = (ax + dx * t0, ay + dy * t0)
    p1 = (ax + dx * t1, ay + dy * t1)
    pts = [p0, p1, (p1[0] + nx, p1[1] + ny), (p0[0] + nx, p0[1] + ny)]
    centre = (sum(p[0] for p in pts) / 4.0, sum(p[1] for p in pts) / 4.0)
    return pts, centre


def propeller(p, cx, cy, half, number):
    p.line([(cx - half, cy), (cx + half, cy)], 6, DARK)
    p.disk(cx, cy, 7, LY_MOTOR)
    p.tag(cx + half + 18, cy, number, LY_MOTOR)


def lift_rotors(p, reverse):
    # Four lift motors on two booms: 1 front right, 2 rear left, 3 front left, 4 rear right; 1 and 2
    # turn counter-clockwise unless reversed.
    p.box(104, 118, 116, 342, 5, LY_BODY)
    p.box(345, 118, 357, 342, 5, LY_BODY)
    for number, (cx, cy) in ((1, (351, 112)), (2, (110, 348)), (3, (110, 112)), (4, (351, 348))):
        clockwise = (number in (3, 4)) != reverse
        p.ring(cx, cy, 40, 3, LY_ROTOR)
        p.disk(cx, cy, 9, LY_ROTOR)
        start, end = (200, 340) if clockwise else (340, 200)
        pts = arc_points(cx, cy, 31, start, end, 16)
        color = (30, 170, 60) if clockwise else (230, 120, 20)
        p.line(pts, 4, color)
        (ex, ey), (qx, qy) = pts[-1], pts[-2]
        dx, dy = ex - qx, ey - qy
        k = math.hypot(dx, dy) or 1.0
        dx, dy = dx / k, dy / k
        p.poly([(ex + 8 * dx, ey + 8 * dy), (ex - 4 * dx - 7 * dy, ey - 4 * dy + 7 * dx),
                (ex - 4 * dx + 7 * dy, ey - 4 * dy - 7 * dx)], color)
        p.tag(cx + (55 if cx > 230 else -55), cy, number, LY_ROTOR)


def straight_wing(p, ail, flaps, flaps_on):
    lead, trail = 196, 236
    p.poly([(40, lead + 6), (230, lead - 4), (421, lead + 6), (421, trail - 2), (230, trail), (40, trail - 2)],
           LY_BODY)
    left, right = ((40, trail - 2), (230, trail)), ((230, trail), (421, trail - 2))
    for (a, b), t0, t1, number in ((left, 0.02, 0.42, ail[0]), (right, 0.58, 0.98, ail[-1])):
        pts, (cx, cy) = strip(a, b, t0, t1, -18)
        p.poly(pts, LY_SURFACE)
        p.tag(cx, cy + 26, number, LY_SURFACE)
    if flaps:
        for (a, b), t0, t1, number in ((left, 0.48, 0.9, flaps[0]), (right, 0.1, 0.52, flaps[1])):
            pts, (cx, cy) = strip(a, b, t0, t1, -15)
            p.poly(pts, LY_FLAP if flaps_on else LY_OFF)
            if flaps_on:
                p.tag(cx, cy + 26, number, LY_FLAP)


def flying_wing(p, elevons):
    nose, left_tip, right_tip = (230, 120), (48, 300), (412, 300)
    p.poly([nose, right_tip, (404, 318), (230, 262), (56, 318), left_tip], LY_BODY)
    for a, b, number in (((56, 318), (230, 262), elevons[0]), ((230, 262), (404, 318), elevons[1])):
        t0, t1 = (0.08, 0.7) if a[0] < 200 else (0.3, 0.92)
        pts, (cx, cy) = strip(a, b, t0, t1, -16)
        p.poly(pts, LY_SURFACE)
        p.tag(cx, cy + 28, number, LY_SURFACE)


def tail(p, kind, numbers, twin):
    if kind == "conv":
        elevator, rudder = numbers
        p.poly([(160, 352), (230, 344), (301, 352), (301, 366), (160, 366)], LY_BODY)
        p.box(166, 366, 295, 380, 3, LY_SURFACE)
        p.tag(150, 386, elevator, LY_SURFACE)
        p.box(225, 322, 236, 384, 4, LY_BODY)
        p.box(226, 384, 235, 404, 3, LY_SURFACE)
        p.tag(258, 404, rudder, LY_SURFACE)
    elif kind == "v" and not twin:
        for sign, number in ((-1, numbers[0]), (1, numbers[1])):
            root_l, root_t = (230, 344), (230, 376)
            tip_l, tip_t = (230 + sign * 86, 358), (230 + sign * 86, 376)
            p.poly([root_l, tip_l, tip_t, root_t], LY_BODY)
            pts, (cx, cy) = strip(root_t, tip_t, 0.1, 0.95, -14 * sign)
            p.poly(pts, LY_SURFACE)
            p.tag(cx + sign * 8, cy + 26, number, LY_SURFACE)
    elif kind == "v":
        # inverted V between the two tail booms
        for sign, number in ((-1, numbers[0]), (1, numbers[1])):
            tip_l, tip_t = (230 + sign * 62, 356), (230 + sign * 62, 374)
            p.poly([(230, 366), tip_l, tip_t, (230, 384)], LY_BODY)
            pts, (cx, cy) = strip((230, 384), tip_t, 0.05, 0.9, -13 * sign)
            p.poly(pts, LY_SURFACE)
            p.tag(cx + sign * 30, cy + 24, number, LY_SURFACE)
    else:
        # H-tail: stabilizer with its elevator between the booms, a rudder on each boom
        left_r, right_r, elevator = numbers
        p.box(168, 352, 292, 370, 3, LY_BODY)
        p.box(172, 370, 288, 383, 3, LY_SURFACE)
        p.tag(230, 400, elevator, LY_SURFACE)
        for x, number in ((168, left_r), (292, right_r)):
            p.box(x - 5, 336, x + 5, 384, 4, LY_BODY)
            p.box(x - 4, 384, x + 4, 402, 3, LY_SURFACE)
            p.tag(x + (-24 if x < 230 else 24), 406, number, LY_SURFACE)


# code: wing, ailerons or elevons, flaps, tail kind and outputs, motors, steering wheel, lift motors
LAYOUT_DRAWINGS = {
    256: ("straight", (1, 2), (6, 7), ("conv", (3, 4)), (5,), None, False),
    257: ("straight", (1, 2), (7, 8), ("conv", (3, 4)), (5, 6), None, False),
    258: ("straight", (1, 2), (6, 7), ("v", (3, 4)), (5,), None, False),
    259: ("straight", (1, 2), (7, 8), ("v", (3, 4)), (5, 6), None, False),
    260: ("delta", (1, 2), None, None, (3,), None, False),
    261: ("delta", (1, 2), None, None, (3, 4), None, False),
    262: ("twin", (1, 2), (7, 8), ("v", (3, 4)), (5,), 10, False),
    512: ("straight", (5, 6), (11, 12), ("conv", (7, 8)), (9,), None, True),
    513: ("straight", (5, 6), (11, 12), ("conv", (7, 8)), (9, 10), None, True),
    514: ("straight", (5, 6), (11, 12), ("v", (7, 8)), (9,), None, True),
    515: ("straight", (5, 6), (11, 12), ("v", (7, 8)), (9, 10), None, True),
    516: ("delta", (5, 6), None, None, (7,), None, True),
    517: ("delta", (5, 6), None, None, (7, 8), None, True),
    518: ("twin", (5, 6), (11, 12), ("v", (7, 8)), (9,), None, True),
}
# The older controllers' numbering of 514 and 515 (one aileron output, the tail and motors move up).
OLD_DRAWINGS = {
    514: ("straight", (5, 6), None, ("v", (7, 8)), (9,), None, True),
    515: ("straight", (5, 5), None, ("v", (6, 7)), (8, 9), None, True),
}


def layout_drawing(spec, size, tags, flaps_on=True, steer_on=True, htail=False, reverse=False):
    wing, ail, flaps, tail_spec, motors, steer, lift = spec
    c = Canvas(size, size, (255, 255, 255, 255) if tags else (0, 0, 0, 0))
    p = Pen(c, size / 461.0, tags)
    if lift:
        lift_rotors(p, reverse)
    twin = wing == "twin"
    if wing == "delta":
        p.box(216, 150, 244, 272, 12, LY_BODY)
        flying_wing(p, ail)
    else:
        fuselage_end = 300 if twin else 392
        p.box(217, 96, 244, fuselage_end, 13, LY_BODY)
        if twin:
            p.box(163, 210, 173, 386, 5, LY_BODY)
            p.box(287, 210, 297, 386, 5, LY_BODY)
        straight_wing(p, ail, flaps, flaps_on)
    if tail_spec:
        kind, numbers = tail_spec
        if twin and htail:
            tail(p, "h", (numbers[0], numbers[1], 6 if numbers[0] == 3 else 10), True)
        else:
            tail(p, kind, numbers, twin)
    if wing == "delta":
        if len(motors) == 1:
            propeller(p, 230, 282, 26, motors[0])
        else:
            for x, number in ((150, motors[0]), (310, motors[1])):
                p.box(x - 9, 246, x + 9, 286, 6, LY_MOTOR)
                propeller(p, x, 292, 22, number)
    elif len(motors) == 1:
        if twin:
            propeller(p, 230, 308, 30, motors[0])
        else:
            propeller(p, 230, 86, 32, motors[0])
    else:
        for x, number in ((150, motors[0]), (310, motors[1])):
            p.box(x - 10, 172, x + 10, 222, 7, LY_MOTOR)
            propeller(p, x, 166, 26, number)
    if steer:
        p.box(224, 112, 237, 140, 5, DARK if steer_on else LY_OFF)
        if steer_on:
            p.tag(262, 126, steer, DARK)
    return c


def customize_button(language, size=100):
    c = Canvas(size, size)
    for i in range(4):
        paint(c, stroke([(18, 14 + i * 14), (82, 14 + i * 14)], 2.2), BLUE)
        paint(c, stroke([(18 + i * 64 / 3.0, 14), (18 + i * 64 / 3.0, 56)], 2.2), BLUE)
    paint(c, stroke([(60, 50), (80, 30)], 6), LY_MOTOR)
    paint(c, polygon([(55, 55), (57, 47), (63, 53)]), DARK)
    if language == "en_us":
        small_text(c, "CUSTOM", size / 2.0, 70, 2.3, DARK, 1.3)
    else:
        x = size / 2.0 - 3 * 6 * 2.6 / 2.0
        for glyph in ("zi", "ding", "yi"):
            for line in FRAME_GLYPHS[glyph]:
                paint(c, stroke([(x + px * 2.6, 69 + py * 2.6) for px, py in line], 2.3), DARK)
            x += 6 * 2.6
    return c


def parachute_picture(enabled, size=25):
    c = Canvas(size, size)
    color = LY_MOTOR if enabled else (175, 175, 175)
    s = size / 25.0
    paint(c, polygon([(x * s, y * s) for x, y in arc_points(12.5, 11, 10.5, 270, 450, 20)]
                     + [(23 * s, 11 * s), (2 * s, 11 * s)]), color)
    for x in (2.5, 9, 16, 22.5):
        paint(c, stroke([(x * s, 11 * s), (12.5 * s, 19.5 * s)], 1.1 * s), DARK)
    paint(c, rrect(10 * s, 19 * s, 15 * s, 24 * s, 1 * s), DARK)
    return c


def photo_picture(enabled, size=25):
    c = Canvas(size, size)
    color = BLUE if enabled else (175, 175, 175)
    s = size / 25.0
    paint(c, rrect(1.5 * s, 7 * s, 23.5 * s, 22 * s, 2.5 * s), color)
    paint(c, rrect(7 * s, 4 * s, 14 * s, 8 * s, 1 * s), color)
    paint(c, circle(12.5 * s, 14.5 * s, 5.5 * s), WHITE)
    paint(c, circle(12.5 * s, 14.5 * s, 3.5 * s), DARK if enabled else (120, 120, 120))
    return c


def _layout_job(job):
    kind, args, relpath = job
    if kind == "button":
        c = layout_drawing(LAYOUT_DRAWINGS[args], 100, False)
    elif kind == "matrix":
        spec, flaps_on, steer_on, htail, reverse = args
        c = layout_drawing(spec, 461, True, flaps_on, steer_on, htail, reverse)
    elif kind == "custom":
        c = customize_button(args)
    elif kind == "prcht":
        c = parachute_picture(args)
    else:
        c = photo_picture(args)
    write_png(c, relpath)


def layout_jobs():
    names = {256: "a2e1r2t2c2f2s2", 257: "a2e1r1t2c1f2s1", 258: "a2e2r2t1c1f2s1_er03", 259: "a2e2r2t2c1f2s1_er03",
             260: "a2e2r0t1c1f0s1_ae00", 261: "a2e2r0t2c1f0s1_ae00", 262: "dt1", 512: "tt1", 513: "tt2",
             514: "vtt1", 515: "vtt2", 516: "ft1", 517: "ft2", 518: "dt1"}
    jobs = []
    for code, name in sorted(names.items()):
        base = ("ly_fw_" if code < 512 else "ly_qp_") + name
        jobs.append(("button", code, "fwcontrol/%s.png" % base))
        m = "fwcontrol/%s.png" % base.replace("_fw_", "_fw_m_").replace("_qp_", "_qp_m_")
        spec = LAYOUT_DRAWINGS[code]
        if code in (256, 257, 258, 259):
            jobs.append(("matrix", (spec, True, False, False, False), m))
            jobs.append(("matrix", (spec, False, False, False, False), m.replace(".png", "_noflap.png")))
        elif code in (260, 261):
            jobs.append(("matrix", (spec, False, False, False, False), m))
        elif code in (262, 518):
            for flap in (True, False):
                for second in (True, False):
                    for third in (True, False):
                        if code == 262:
                            suffix = "%s%s%s" % ("_flap" if flap else "_noflap",
                                                 "_steerwheel" if second else "_nosteerwheel",
                                                 "_htail" if third else "_nohtail")
                            args = (spec, flap, second, third, False)
                        else:
                            suffix = "%s%s%s" % ("_flap" if flap else "_noflap", "_htail" if second else "_nohtail",
                                                 "_mrres" if third else "_nomrres")
                            args = (spec, flap, False, second, third)
                        jobs.append(("matrix", args, m.replace(".png", suffix + ".png")))
        else:
            for reverse in (False, True):
                x4r = "_x4r" if reverse else ""
                if code in (516, 517):
                    jobs.append(("matrix", (spec, False, False, False, reverse), m.replace(".png", x4r + ".png")))
                    continue
                jobs.append(("matrix", (spec, True, False, False, reverse), m.replace(".png", x4r + ".png")))
                jobs.append(("matrix", (spec, False, False, False, reverse), m.replace(".png", x4r + "_noflap.png")))
                if code in OLD_DRAWINGS:
                    jobs.append(("matrix", (OLD_DRAWINGS[code], False, False, False, reverse),
                                 m.replace(".png", "_old" + x4r + "_noflap.png")))
    for language in ("zh_cn", "en_us"):
        jobs.append(("custom", language, "fwcontrol/ly_fw_customize_%s.png" % language))
    for enabled in (True, False):
        state = "enable" if enabled else "disable"
        jobs.append(("prcht", enabled, "fwcontrol/prcht%s.png" % state))
        jobs.append(("photo", enabled, "fwcontrol/photo%s.png" % state))
    return jobs


def layout_pictures():
    import multiprocessing
    with multiprocessing.Pool() as pool:
        pool.map(_layout_job, layout_jobs())


if __name__ == "__main__":
    main()

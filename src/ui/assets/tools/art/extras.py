"""Small interface glyphs (pause, continue, player limits, voice, away, chat...) and the tournament
pictures: the result dialog's digit pictures and backgrounds, and the three medals."""

import math

from . import glyphs
from .svg import circle, defs, document, g, linear, path, polygon, radial, rect

INK = glyphs.INK

# one-colour glyphs in a 100 x 100 box
UI_GLYPHS = {
    "pause": [rect(24, 18, 18, 64, rx=6), rect(58, 18, 18, 64, rx=6)],
    "play": [path("M30,18 Q30,12 36,15 L82,45 Q88,50 82,55 L36,85 Q30,88 30,82 Z")],
    # barred from entering: a door with an arrow going in
    "limit_enter": [path("M46,12 H84 A4,4 0 0 1 88,16 V84 A4,4 0 0 1 84,88 H46 V78 H78 V22 H46 Z"),
                    path("M10,50 H56 M42,34 L58,50 L42,66", fill="none", stroke=INK, stroke_width=9,
                         stroke_linecap="round", stroke_linejoin="round")],
    # barred from sitting: a chair
    "limit_seat": [rect(28, 8, 44, 38, rx=9), rect(32, 44, 8, 8), rect(60, 44, 8, 8),
                   rect(18, 50, 64, 13, rx=5), rect(24, 61, 9, 31, rx=3), rect(67, 61, 9, 31, rx=3)],
    # barred from talking: a speech bubble
    "limit_talk": [path("M50,12 C74,12 92,26 92,44 C92,62 74,76 50,76 C45,76 40,75 36,74 L16,88 L21,68 "
                        "C13,62 8,53 8,44 C8,26 26,12 50,12 Z")],
    "voice": [path("M12,38 H30 L52,18 V82 L30,62 H12 Z"),
              path("M64,34 Q72,50 64,66 M74,24 Q88,50 74,76", fill="none", stroke=INK, stroke_width=7,
                   stroke_linecap="round")],
    # the away marker: a raised open hand
    "away": [rect(26, 22, 11, 42, rx=5.5), rect(39, 12, 11, 50, rx=5.5), rect(52, 14, 11, 48, rx=5.5),
             rect(65, 24, 11, 40, rx=5.5),
             path("M26,52 H76 V66 C76,82 66,92 52,92 C38,92 30,86 24,76 L12,58 C9,53 15,48 20,52 L26,58 Z")],
    "chat": [path("M50,12 C74,12 92,26 92,44 C92,62 74,76 50,76 C45,76 40,75 36,74 L16,88 L21,68 "
                  "C13,62 8,53 8,44 C8,26 26,12 50,12 Z M30,38 A6,6 0 1 0 30,50 A6,6 0 1 0 30,38 Z "
                  "M50,38 A6,6 0 1 0 50,50 A6,6 0 1 0 50,38 Z M70,38 A6,6 0 1 0 70,50 A6,6 0 1 0 70,38 Z",
                  fill_rule="evenodd")],
    "mic": [rect(36, 8, 28, 52, rx=14),
            path("M22,46 C22,64 34,74 50,74 C66,74 78,64 78,46 M50,74 V90 M34,90 H66", fill="none", stroke=INK,
                 stroke_width=7, stroke_linecap="round")],
    "smile": [path("M50,6 A44,44 0 1 0 50.01,6 Z M36,32 A7,7 0 1 0 36.01,32 Z M64,32 A7,7 0 1 0 64.01,32 Z "
                   "M28,56 Q50,84 72,56 Q50,70 28,56 Z", fill_rule="evenodd")],
    "menu": [rect(14, 20, 72, 10, rx=5), rect(14, 45, 72, 10, rx=5), rect(14, 70, 72, 10, rx=5)],
    "close": [path("M22,22 L78,78 M78,22 L22,78", fill="none", stroke=INK, stroke_width=11, stroke_linecap="round")],
    "back": [path("M64,14 L30,50 L64,86", fill="none", stroke=INK, stroke_width=11, stroke_linecap="round",
                  stroke_linejoin="round")],
}

# digit centre lines in the 40 x 56 rank box: 2..9 are the rank glyphs, 0 and 1 drawn here
DIGITS = {
    0: ("M20,3.75 C30,3.75 35.5,13 35.5,28 C35.5,43 30,52.25 20,52.25 C10,52.25 4.5,43 4.5,28 "
        "C4.5,13 10,3.75 20,3.75 Z", {}),
    1: ("M11,12 L21,3.75 V52.25 M11,52.25 H31", {}),
}


def _digit_path(d):
    if d in DIGITS:
        return DIGITS[d]
    centre, _, extra = glyphs.RANK_STROKES[d]
    return centre, extra


def digit_svg(d):
    """A large gold digit with a dark outline, for the tournament result's place."""
    centre, extra = _digit_path(d)
    line = dict(fill="none", stroke_linecap="round", stroke_linejoin="round", **extra)
    return document(56, 72, [
        # a turned digit (9) turns its gradient too, so it is laid the other way round
        defs([linear("gold", [(0, "#fff3b0"), (0.45, "#ffd028"), (1, "#c77d00")], units="userSpaceOnUse",
                     x1=0, y1=60 if extra else 4, x2=0, y2=4 if extra else 60)]),
        g([g([path(centre)], stroke="#3a2300", stroke_width=13, **line),
           g([path(centre)], stroke="url(#gold)", stroke_width=7.5, **line)], transform="translate(8,8)"),
    ])


def _rays(cx, cy, r, count, colour, opacity):
    pts = []
    for k in range(count):
        a0 = math.radians(k * 360 / count)
        a1 = math.radians(k * 360 / count + 360 / count / 2)
        pts.append(f"M{cx},{cy} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} "
                   f"L{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f} Z")
    return path(" ".join(pts), fill=colour, opacity=opacity)


def _sparkles(cx, cy, colour):
    """Four-pointed glints scattered round the place number."""
    spots = [(-190, -60, 14), (-150, 70, 9), (-230, 20, 7), (185, -70, 12), (160, 60, 10), (235, 5, 7),
             (-60, -120, 8), (70, -125, 9)]
    shapes = []
    for dx, dy, r in spots:
        x, y = cx + dx, cy + dy
        shapes.append(path(f"M{x},{y - r} Q{x},{y} {x + r},{y} Q{x},{y} {x},{y + r} Q{x},{y} {x - r},{y} "
                           f"Q{x},{y} {x},{y - r} Z"))
    return g(shapes, fill=colour)


def result_bg_svg(prize):
    w, h = 640, 420
    cx, cy = w / 2, 170
    if prize:
        top, bottom, glow, rays = "#5b2c0c", "#1c0e04", "#ffd028", 0.12
    else:
        top, bottom, glow, rays = "#2b3a4a", "#101820", "#90a4ae", 0.05
    parts = [
        defs([linear("panel", [(0, top), (1, bottom)]),
              radial("glow", [(0, glow, 0.45), (1, glow, 0)], r=0.5)]),
        rect(2, 2, w - 4, h - 4, rx=28, fill="url(#panel)", stroke=glow, stroke_opacity=0.6, stroke_width=3),
        _rays(cx, cy, 165, 24, glow, rays),
        rect(2, 2, w - 4, h - 4, rx=28, fill="none", stroke="#000000", stroke_opacity=0.3, stroke_width=1),
        circle(cx, cy, 150, fill="url(#glow)"),
    ]
    if prize:
        parts.append(_sparkles(cx, cy, "#fff3b0"))
    return document(w, h, parts)


MEDALS = {1: ("#fff3b0", "#ffc107", "#b07800"), 2: ("#ffffff", "#cfd8dc", "#78909c"),
          3: ("#ffe0c2", "#d08a4a", "#8a4f1c")}


def medal_svg(place):
    light, mid, dark = MEDALS[place]
    centre, extra = _digit_path(place)
    return document(64, 80, [
        defs([radial("disc", [(0, light), (0.7, mid), (1, dark)], cx=0.4, cy=0.35, r=0.7)]),
        polygon([(18, 0), (30, 0), (38, 30), (26, 30)], fill="#1e63c8"),
        polygon([(46, 0), (34, 0), (26, 30), (38, 30)], fill="#d32f2f"),
        circle(32, 50, 26, fill="url(#disc)", stroke=dark, stroke_width=2),
        circle(32, 50, 20, fill="none", stroke=light, stroke_width=1.5, opacity=0.8),
        g([path(centre)], transform="translate(23.5,38) scale(0.42)", fill="none", stroke=dark, stroke_width=9,
          stroke_linecap="round", stroke_linejoin="round", **extra),
    ])


def write_all(out):
    for name, shapes in UI_GLYPHS.items():
        out.write(f"glyphs/{name}.svg", document(100, 100, [g(shapes, fill=INK)]))
    for d in range(10):
        out.write(f"match/digit_{d}.svg", digit_svg(d))
    out.write("match/result_bg_prize.svg", result_bg_svg(True))
    out.write("match/result_bg_out.svg", result_bg_svg(False))
    for place in MEDALS:
        out.write(f"match/medal_{place}.svg", medal_svg(place))

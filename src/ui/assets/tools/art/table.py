"""Table backgrounds for the 750 x 1334 portrait canvas, chips, the dealer button and the pot plate.

"table" is the blue theme (table-background setting 0), "table_green" the green one (1),
"table_purple" the purple one (2). The seats
stand on the rail of a portrait racetrack; the bottom of the canvas is left dark for the action
panel, the top for the header texts.
"""

import math

from . import glyphs
from .svg import circle, defs, document, ellipse, g, linear, path, radial, rect, rounded_rect_path

W, H = 750, 1334
# the racetrack: outer edge of the rail
TX, TY, TW, TH = 38, 196, 674, 952

THEMES = {
    "table": {
        "room": ("#13263d", "#070f1a"),
        "felt": ("#2f79c4", "#1b548f", "#0f3563"),
        "line": "#8fc3f5",
        "rail": ("#3b2a1f", "#1e140e"),
    },
    "table_green": {
        "room": ("#112a1d", "#06120b"),
        "felt": ("#3a9a5c", "#23713f", "#134526"),
        "line": "#9fe0b4",
        "rail": ("#3b2a1f", "#1e140e"),
    },
    "table_purple": {
        "room": ("#231838", "#0d0817"),
        "felt": ("#8458c0", "#5d3a93", "#361f5c"),
        "line": "#d2bdf5",
        "rail": ("#3b2a1f", "#1e140e"),
    },
}


def _stadium(x, y, w, h):
    return rounded_rect_path(x, y, w, h, w / 2)


def _room_pattern(colour):
    """A faint diamond grid on the room walls, so the surround is not a flat fill."""
    lines = []
    step = 46
    for k in range(-H // step, W // step + H // step + 2):
        x = k * step
        lines.append(f"M{x},0 L{x + H},{H}")
        lines.append(f"M{x},0 L{x - H},{H}")
    return path(" ".join(lines), fill="none", stroke=colour, stroke_width=1, opacity=0.05)


def _emblem(colour):
    """Four suits round a ring, printed faintly in the middle of the felt."""
    cx, cy = W / 2, TY + TH / 2
    parts = [circle(cx, cy, 62, fill="none", stroke=colour, stroke_width=3),
             circle(cx, cy, 52, fill="none", stroke=colour, stroke_width=1.2)]
    s = 0.26
    for block, angle in enumerate((-90, 0, 90, 180)):
        a = math.radians(angle)
        x, y = cx + 27 * math.cos(a), cy + 27 * math.sin(a)
        parts.append(g([glyphs.suit_group(block, colour)],
                       transform=f"translate({x - 50 * s:.1f},{y - 50 * s:.1f}) scale({s})"))
    return g(parts, opacity=0.16)


def table_svg(name):
    t = THEMES[name]
    rail_w = 24
    fx, fy, fw, fh = TX + rail_w, TY + rail_w, TW - 2 * rail_w, TH - 2 * rail_w
    return document(W, H, [
        defs([
            linear("room", [(0, t["room"][0]), (1, t["room"][1])]),
            radial("felt", [(0, t["felt"][0]), (0.6, t["felt"][1]), (1, t["felt"][2])], r=0.62, cy=0.48),
            linear("rail", [(0, t["rail"][0]), (0.5, "#5a4230"), (1, t["rail"][1])]),
            linear("railEdge", [(0, "#d9b382"), (1, "#8a6640")]),
            radial("vignette", [(0.55, "#000000", 0), (1, "#000000", 0.55)], r=0.75),
        ]),
        rect(0, 0, W, H, fill="url(#room)"),
        _room_pattern(t["line"]),
        # soft shadow under the table
        ellipse(W / 2, TY + TH / 2 + 18, TW / 2 + 16, TH / 2 + 14, fill="#000000", opacity=0.35),
        path(_stadium(TX, TY, TW, TH), fill="url(#rail)"),
        path(_stadium(TX + 3, TY + 3, TW - 6, TH - 6), fill="none", stroke="url(#railEdge)", stroke_width=2,
             opacity=0.55),
        path(_stadium(fx, fy, fw, fh), fill="url(#felt)"),
        path(_stadium(fx, fy, fw, fh), fill="none", stroke="#000000", stroke_width=6, opacity=0.25),
        # the betting line
        path(_stadium(fx + 46, fy + 46, fw - 92, fh - 92), fill="none", stroke=t["line"], stroke_width=2.5,
             opacity=0.28),
        _emblem(t["line"]),
        rect(0, 0, W, H, fill="url(#vignette)"),
    ])


CHIPS = {
    # denomination: (base, inserts, centre)
    1: ("#eceff1", "#1e88e5", "#ffffff"),
    5: ("#d32f2f", "#ffffff", "#e57373"),
    10: ("#1e63c8", "#ffffff", "#64a0f0"),
    25: ("#2e8b45", "#ffffff", "#6cc486"),
    100: ("#262626", "#f5c542", "#4a4a4a"),
    500: ("#7b2fa6", "#ffffff", "#b57ad6"),
    1000: ("#f2b632", "#3b2a10", "#ffd978"),
    5000: ("#ef6c00", "#ffffff", "#ffa55a"),
}


def _ring_sector(cx, cy, r0, r1, a0, a1):
    a0, a1 = math.radians(a0), math.radians(a1)
    p = lambda r, a: f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}"
    return (f"M{p(r1, a0)} A{r1},{r1} 0 0 1 {p(r1, a1)} L{p(r0, a1)} A{r0},{r0} 0 0 0 {p(r0, a0)} Z")


def chip_svg(denomination):
    base, insert, centre = CHIPS[denomination]
    c = 32
    sectors = " ".join(_ring_sector(c, c, 21, 30, k * 45 - 10, k * 45 + 10) for k in range(8))
    dots = " ".join(_ring_sector(c, c, 17.5, 19, k * 22.5 - 5, k * 22.5 + 5) for k in range(16))
    return document(64, 64, [
        defs([radial("gloss", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], cx=0.35, cy=0.3, r=0.7)]),
        circle(c, c + 1.5, 30.5, fill="#000000", opacity=0.3),
        circle(c, c, 30.5, fill=base, stroke="#000000", stroke_opacity=0.25, stroke_width=1),
        path(sectors, fill=insert),
        circle(c, c, 20, fill=centre),
        path(dots, fill=insert, opacity=0.8),
        circle(c, c, 14, fill=base),
        circle(c, c, 30.5, fill="url(#gloss)"),
    ])


def dealer_svg():
    return document(64, 64, [
        defs([radial("ivory", [(0, "#ffffff"), (1, "#dcd6c8")], cx=0.4, cy=0.35, r=0.7)]),
        circle(32, 33.5, 29, fill="#000000", opacity=0.3),
        circle(32, 32, 29, fill="url(#ivory)", stroke="#9e9684", stroke_width=1.5),
        circle(32, 32, 24, fill="none", stroke="#c9a646", stroke_width=2),
        path("M24,19 V45 H31 C39.5,45 44.5,39.5 44.5,32 C44.5,24.5 39.5,19 31,19 Z", fill="none",
             stroke="#1c1c1c", stroke_width=5, stroke_linejoin="round"),
    ])


def pot_plate_svg():
    """The rounded plate behind a pot amount (stretched sideways as the text needs)."""
    return document(160, 44, [rect(1, 1, 158, 42, rx=21, fill="#000000", fill_opacity=0.45, stroke="#ffffff",
                                   stroke_opacity=0.12, stroke_width=1.5)])


def write_all(out):
    for name in THEMES:
        out.write(f"table/{name}.svg", table_svg(name))
    for d in CHIPS:
        out.write(f"chips/chip_{d}.svg", chip_svg(d))
    out.write("table/dealer.svg", dealer_svg())
    out.write("table/pot_bg.svg", pot_plate_svg())

"""Seat frame, avatar placeholder, turn ring, action tab, buttons and the game-type icons.

Game-type icons exist twice: as one-colour glyphs (glyphs/<type>.svg, tinted like the rest of the
icon set) and as full-colour badges (icons/<type>.svg).
"""

import math

from . import glyphs
from .svg import circle, defs, document, g, linear, path, polygon, radial, rect

# Button themes: (background, border) of the table-background setting, plus the fixed kinds.
BUTTONS = {
    "button_blue": ("#2196F3", "#4FC3F7"),
    "button_green": ("#3fa360", "#5fce83"),
    "button_orange": ("#f08c00", "#ffb74d"),
    "button_dark": ("#37474f", "#78909c"),
    "button_disabled": ("#5f6368", "#9aa0a6"),
}


def button_svg(fill, border):
    w, h = 240, 80
    return document(w, h, [
        defs([linear("gloss", [(0, "#ffffff", 0.28), (0.5, "#ffffff", 0.05), (1, "#000000", 0.12)])]),
        rect(2, 4, w - 4, h - 6, rx=(h - 6) / 2, fill="#000000", opacity=0.25),
        rect(2, 2, w - 4, h - 6, rx=(h - 6) / 2, fill=fill, stroke=border, stroke_width=3),
        rect(2, 2, w - 4, h - 6, rx=(h - 6) / 2, fill="url(#gloss)"),
    ])


def round_button_svg(fill, border):
    return document(96, 96, [
        defs([linear("gloss", [(0, "#ffffff", 0.3), (1, "#000000", 0.12)])]),
        circle(48, 50, 44, fill="#000000", opacity=0.25),
        circle(48, 48, 44, fill=fill, stroke=border, stroke_width=3),
        circle(48, 48, 44, fill="url(#gloss)"),
    ])


def seat_frame_svg():
    """The ring round a seated player's avatar (avatar drawn 124 units inside a 140 frame)."""
    return document(140, 140, [
        defs([linear("ring", [(0, "#f6e3a1"), (0.5, "#c9a646"), (1, "#8a6d22")])]),
        circle(70, 72, 68, fill="#000000", opacity=0.3),
        circle(70, 70, 66, fill="none", stroke="url(#ring)", stroke_width=6),
        circle(70, 70, 62.5, fill="none", stroke="#000000", stroke_opacity=0.35, stroke_width=1.5),
    ])


def name_plate_svg():
    """The plate under the avatar holding the name and the chip count."""
    return document(168, 64, [
        defs([linear("plate", [(0, "#1d2733", 0.92), (1, "#0b1118", 0.92)])]),
        rect(1, 1, 166, 62, rx=14, fill="url(#plate)", stroke="#ffffff", stroke_opacity=0.14, stroke_width=1.5),
        path("M16,32 H152", stroke="#ffffff", stroke_opacity=0.1, stroke_width=1),
    ])


def voice_bar_svg():
    """Over the chip count while the player's voice message plays: a speaker and its levels."""
    levels = (8, 14, 20, 12, 18, 10, 16, 8, 12)
    bars = [rect(44 + 8 * i, 15 - h / 2, 4, h, rx=2, fill="#ffffff") for i, h in enumerate(levels)]
    return document(128, 30, [
        rect(1, 1, 126, 28, rx=14, fill="#00a86b", stroke="#7df0b8", stroke_width=1.5),
        g([path("M12,38 H30 L52,18 V82 L30,62 H12 Z", fill="#ffffff"),
           path("M64,34 Q72,50 64,66", fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round")],
          transform="translate(10,3) scale(0.24)"),
    ] + bars)


def empty_seat_svg():
    return document(124, 124, [
        circle(62, 62, 58, fill="#000000", fill_opacity=0.35, stroke="#ffffff", stroke_opacity=0.45, stroke_width=3,
               stroke_dasharray="9 7"),
        path("M62,40 V84 M40,62 H84", fill="none", stroke="#ffffff", stroke_opacity=0.85, stroke_width=7,
             stroke_linecap="round"),
    ])


def empty_ring_svg():
    # The sit-down button's dashed ring (Seat.qml), as a picture: a path item would bring the
    # shapes module into the table's start.
    return document(112, 112, [
        circle(56, 56, 53, fill="#000000", fill_opacity=0.35, stroke="#ffffff", stroke_opacity=0.45, stroke_width=3,
               stroke_dasharray="9 7.2"),
    ])


def avatar_default_svg():
    return document(124, 124, [
        defs([linear("bg", [(0, "#607d8b"), (1, "#37474f")]),
              linear("body", [(0, "#eceff1"), (1, "#b0bec5")])]),
        circle(62, 62, 62, fill="url(#bg)"),
        circle(62, 48, 21, fill="url(#body)"),
        path("M22,106 C26,84 42,74 62,74 C82,74 98,84 102,106 C92,116 78,122 62,122 C46,122 32,116 22,106 Z",
             fill="url(#body)"),
    ])


def turn_ring_svg():
    """The full turn ring; the view draws the part still left of it."""
    return document(140, 140, [
        defs([linear("ring", [(0, "#69f0ae"), (1, "#00c853")])]),
        circle(70, 70, 65, fill="none", stroke="url(#ring)", stroke_width=9),
    ])


def turn_ring_track_svg():
    return document(140, 140, [circle(70, 70, 65, fill="none", stroke="#000000", stroke_opacity=0.45, stroke_width=9)])


def action_tab_svg():
    """The action badge's tab, pointing left towards the avatar; white so it can be tinted."""
    return document(104, 44, [path("M14,2 H94 A8,8 0 0 1 102,10 V34 A8,8 0 0 1 94,42 H14 L2,22 Z", fill="#ffffff")])


def win_banner_svg():
    return document(220, 60, [
        defs([linear("banner", [(0, "#000000", 0), (0.2, "#3a2a05", 0.85), (0.8, "#3a2a05", 0.85), (1, "#000000", 0)],
                     x2=1, y2=0)]),
        rect(0, 6, 220, 48, fill="url(#banner)"),
        rect(0, 6, 220, 2, fill="#fad028", opacity=0.6),
        rect(0, 52, 220, 2, fill="#fad028", opacity=0.6),
    ])


# --- game types: one pictogram each, in a 100 x 100 box ---------------------------------------

def _card(x, y, angle, style, w=34, h=46):
    """One card of a fan, pivoting on its bottom centre. On a badge the cards are filled and ringed
    in the badge colour, so each stands apart from the one behind; as a one-colour glyph they are
    outlines."""
    if style["gap"]:
        body = rect(-w / 2, -h, w, h, rx=5, fill=style["ink"], stroke=style["gap"], stroke_width=4)
    else:
        body = rect(-w / 2 + 2.5, -h + 2.5, w - 5, h - 5, rx=4, fill="none", stroke=style["ink"], stroke_width=5)
    return g([body], transform=f"translate({x},{y}) rotate({angle})")


def _crown(x, y, s):
    return path("M-24,12 L-24,-10 L-12,2 L0,-16 L12,2 L24,-10 L24,12 Z", transform=f"translate({x},{y}) scale({s})")


def _trophy(x, y, s):
    return g([
        path("M-20,-30 H20 V-12 C20,2 11,10 0,10 C-11,10 -20,2 -20,-12 Z"),
        path("M-20,-24 H-31 C-31,-10 -25,-4 -17,-3 M20,-24 H31 C31,-10 25,-4 17,-3", fill="none", stroke_width=5,
             stroke_linecap="round"),
        rect(-4, 9, 8, 10),
        rect(-14, 18, 28, 7, rx=2),
    ], transform=f"translate({x},{y}) scale({s})")


def _star(x, y, r):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return polygon(pts)


def pictogram(kind, style):
    if kind == "king_three":
        return [_card(34, 92, -18, style), _card(50, 90, 0, style), _card(66, 92, 18, style), _crown(50, 24, 1.0)]
    if kind == "omaha":
        return [_card(28, 92, -27, style), _card(42, 88, -9, style), _card(58, 88, 9, style),
                _card(72, 92, 27, style)]
    if kind == "sng":
        return [_trophy(50, 54, 1.25)]
    if kind == "mtt":
        return [_trophy(50, 60, 1.05), _star(22, 22, 9), _star(50, 12, 9), _star(78, 22, 9)]
    if kind == "six_plus":
        six = g([glyphs.rank_group(6, style["ink"])], transform="translate(2,15) scale(1.25)")
        return [six, path("M74,36 V70 M57,53 H91", fill="none", stroke_width=9, stroke_linecap="round")]
    raise ValueError(kind)


GAME_TYPES = {
    # glyph name: badge colours (top, bottom)
    "king_three": ("#9c4dcc", "#5e1f8a"),
    "mtt": ("#ff9f43", "#d35400"),
    "sng": ("#26b5a4", "#00796b"),
    "omaha": ("#4a90e2", "#1b4f9c"),
    "six_plus": ("#ef5350", "#a31515"),
}


def _pictogram_group(kind, colour, gap=None):
    style = {"ink": colour, "gap": gap}
    return g(pictogram(kind, style), fill=colour, stroke=colour, stroke_width=0)


def game_glyph_svg(kind):
    return document(100, 100, [_pictogram_group(kind, glyphs.INK)])


def game_badge_svg(kind):
    top, bottom = GAME_TYPES[kind]
    return document(120, 120, [
        defs([linear("badge", [(0, top), (1, bottom)]),
              radial("shine", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], cx=0.3, cy=0.2, r=0.8)]),
        rect(4, 7, 112, 110, rx=26, fill="#000000", opacity=0.3),
        rect(4, 4, 112, 110, rx=26, fill="url(#badge)", stroke="#ffffff", stroke_opacity=0.35, stroke_width=2),
        rect(4, 4, 112, 110, rx=26, fill="url(#shine)"),
        g([_pictogram_group(kind, "#ffffff", gap=bottom)], transform="translate(16,14) scale(0.88)"),
    ])


def write_all(out):
    for name, (fill, border) in BUTTONS.items():
        out.write(f"buttons/{name}.svg", button_svg(fill, border))
        out.write(f"buttons/{name.replace('button_', 'round_')}.svg", round_button_svg(fill, border))
    out.write("seat/frame.svg", seat_frame_svg())
    out.write("seat/name_plate.svg", name_plate_svg())
    out.write("seat/voice_bar.svg", voice_bar_svg())
    out.write("seat/empty.svg", empty_seat_svg())
    out.write("seat/empty_ring.svg", empty_ring_svg())
    out.write("seat/avatar_default.svg", avatar_default_svg())
    out.write("seat/turn_ring.svg", turn_ring_svg())
    out.write("seat/turn_ring_track.svg", turn_ring_track_svg())
    out.write("seat/action_tab.svg", action_tab_svg())
    out.write("seat/win_banner.svg", win_banner_svg())
    for kind in GAME_TYPES:
        out.write(f"glyphs/{kind}.svg", game_glyph_svg(kind))
        out.write(f"icons/{kind}.svg", game_badge_svg(kind))

"""Card faces (52 display indices x three colour schemes), the back, and the card overlays.

Design size 126 x 172 (shown 63 units wide on the table). Layout of a face: the rank top left,
a small suit under it, and the large suit (or, in the classic scheme, the jack/queen/king
picture) in the lower right.

Schemes, by the card-colour setting:
  0 classic     white face, red hearts/diamonds, black spades/clubs, pictures on J/Q/K
  1 fourcolor   white face, one colour per suit, glyphs on every rank
  2 colorblock  face filled with the suit's four-colour value, white glyphs
"""

from . import figures, glyphs
from .svg import circle, defs, document, g, linear, path, radial, rect

W, H = 126, 172
SCHEMES = ("classic", "fourcolor", "colorblock")
RED = "#d32f2f"
BLACK = "#000000"
FOUR_COLOUR = {0: "#000000", 1: "#d32f2f", 2: "#388e3c", 3: "#1976d2"}
# a lighter edge for the filled faces, so their rim still reads on the felt
FOUR_COLOUR_EDGE = {0: "#4a4a4a", 1: "#ef6c6c", 2: "#66bb6a", 3: "#64b5f6"}


def face_number(index):
    n = (index + 1) % 13
    return 13 if n == 0 else n


def glyph_colour(block, scheme):
    if scheme == 0:
        return RED if block in (1, 3) else BLACK
    if scheme == 1:
        return FOUR_COLOUR[block]
    return "#ffffff"


def _face_background(block, scheme):
    if scheme == 2:
        return [
            defs([linear("shade", [(0, "#ffffff", 0.18), (1, "#000000", 0.12)])]),
            rect(1, 1, W - 2, H - 2, rx=10, fill=FOUR_COLOUR[block], stroke=FOUR_COLOUR_EDGE[block],
                 stroke_width=2),
            rect(1, 1, W - 2, H - 2, rx=10, fill="url(#shade)"),
        ]
    return [rect(1, 1, W - 2, H - 2, rx=10, fill="#ffffff", stroke="#b9bec4", stroke_width=2)]


def face_svg(index, scheme):
    n = face_number(index)
    block = index // 13
    colour = glyph_colour(block, scheme)
    parts = _face_background(block, scheme)
    parts.append(g([glyphs.rank_group(n, colour)], transform="translate(9,9) scale(1.05)"))
    parts.append(g([glyphs.suit_group(block, colour)], transform="translate(12,74) scale(0.34)"))
    if scheme == 0 and n >= 11:
        parts.append(g([figures.figure_group(block * 3 + n - 11)], transform="translate(45,59)"))
    else:
        parts.append(g([glyphs.suit_group(block, colour)], transform="translate(50,94) scale(0.68)"))
    return document(W, H, parts)


def _lattice(x0, y0, x1, y1, step):
    """Diagonal lines both ways, clipped by hand to the rectangle (Svg Tiny has no clip paths)."""
    lines = []
    w, h = x1 - x0, y1 - y0
    c = -h
    while c < w:
        # line x = c + t, y = t (t along the height) for the first family, mirrored for the second
        t0, t1 = max(0, -c), min(h, w - c)
        if t1 > t0:
            lines.append(f"M{x0 + c + t0:.1f},{y0 + t0:.1f} L{x0 + c + t1:.1f},{y0 + t1:.1f}")
            lines.append(f"M{x1 - c - t0:.1f},{y0 + t0:.1f} L{x1 - c - t1:.1f},{y0 + t1:.1f}")
        c += step
    return path(" ".join(lines), fill="none", stroke="#ffffff", stroke_width=1.2, opacity=0.16)


def back_svg():
    cx, cy = W / 2, H / 2
    emblem = [circle(cx, cy, 27, fill="#0c2344", stroke="#e3c77a", stroke_width=2.5),
              circle(cx, cy, 21.5, fill="none", stroke="#e3c77a", stroke_width=1, opacity=0.7)]
    for block, (dx, dy) in enumerate(((0, -11), (11, 0), (0, 11), (-11, 0))):
        s = 0.13
        emblem.append(g([glyphs.suit_group(block, "#e3c77a")],
                        transform=f"translate({cx + dx - 50 * s:.2f},{cy + dy - 50 * s:.2f}) scale({s})"))
    return document(W, H, [
        defs([radial("back", [(0, "#1f4f8f"), (1, "#0d2a52")], r=0.75)]),
        rect(1, 1, W - 2, H - 2, rx=10, fill="#ffffff", stroke="#b9bec4", stroke_width=2),
        rect(7, 7, W - 14, H - 14, rx=6, fill="url(#back)"),
        _lattice(7, 7, W - 7, H - 7, 12),
        rect(12, 12, W - 24, H - 24, rx=4, fill="none", stroke="#e3c77a", stroke_width=1.5, opacity=0.85),
        *emblem,
    ])


def face_blank_svg(colour):
    return document(W, H, [rect(1, 1, W - 2, H - 2, rx=10, fill=colour, stroke="#b9bec4", stroke_width=2)])


def highlight_svg():
    return document(W + 12, H + 12, [
        rect(3, 3, W + 6, H + 6, rx=13, fill="none", stroke="#ffd028", stroke_width=6, opacity=0.35),
        rect(5, 5, W + 2, H + 2, rx=11.5, fill="none", stroke="#ffd028", stroke_width=3.5),
    ])


def darken_svg():
    return document(W, H, [rect(0, 0, W, H, rx=10, fill="#000000", opacity=0.5)])


def slot_svg():
    return document(W, H, [rect(2, 2, W - 4, H - 4, rx=10, fill="#ffffff", fill_opacity=0.06, stroke="#ffffff",
                                stroke_opacity=0.35, stroke_width=2.5, stroke_dasharray="10 7")])


def mini_back_svg():
    """The small face-down stack shown beside an opponent (two overlapping backs)."""
    def one(x, y, angle):
        return g([rect(0, 0, 42, 58, rx=5, fill="#ffffff", stroke="#b9bec4", stroke_width=1.2),
                  rect(3, 3, 36, 52, rx=3, fill="#174178"),
                  rect(6, 6, 30, 46, rx=2, fill="none", stroke="#e3c77a", stroke_width=1)],
                 transform=f"translate({x},{y}) rotate({angle})")
    return document(72, 72, [one(8, 10, -10), one(26, 6, 10)])


def write_all(out):
    for scheme, name in enumerate(SCHEMES):
        for index in range(52):
            out.write(f"cards/{name}/{index}.svg", face_svg(index, scheme))
    out.write("cards/back.svg", back_svg())
    out.write("cards/face.svg", face_blank_svg("#ffffff"))
    out.write("cards/highlight.svg", highlight_svg())
    out.write("cards/darken.svg", darken_svg())
    out.write("cards/slot.svg", slot_svg())
    out.write("cards/mini_back.svg", mini_back_svg())
    figures.write_all(out)

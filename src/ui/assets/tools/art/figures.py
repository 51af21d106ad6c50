"""The twelve jack, queen and king pictures of the classic card face, Figures[block * 3 + k]
with k = 0 jack, 1 queen, 2 king. Flat, stylised busts in an 80 x 110 framed panel; each
wears the emblem of its suit, so the suit reads even without the suit glyph.
"""

from . import glyphs
from .svg import circle, document, ellipse, g, path, rect

BOX = (80, 110)

GOLD = "#f2b632"
GOLD_DARK = "#c98a12"
SKIN = "#f7d7b5"
PANEL = "#fdf6e8"
EYE = "#3a2a20"

# block -> (robe, robe trim, hair, frame)
PALETTES = {
    0: ("#2c3a4f", "#5b7aa6", "#3e2723", "#1f2a38"),
    1: ("#c62828", "#ef9a9a", "#8d3b1f", "#b71c1c"),
    2: ("#2e3b2f", "#6a9a6e", "#1f1a17", "#22302a"),
    3: ("#d84315", "#ffcc80", "#b7802b", "#bf360c"),
}


def _panel(frame):
    return rect(1.5, 1.5, 77, 107, rx=8, fill=PANEL, stroke=frame, stroke_width=2.5)


def _robe(robe):
    return path("M3,101 C3,86 17,77 40,77 C63,77 77,86 77,101 A6,6 0 0 1 71,107 H9 A6,6 0 0 1 3,101 Z",
                fill=robe)


def _emblem(block, colour):
    # the suit glyph (100 x 100) shrunk to 15 units on the chest
    return g([glyphs.suit_group(block, colour)], transform="translate(32.5,89.5) scale(0.15)")


def _face(mouth):
    parts = [
        path("M34,64 H46 V80 Q40,84 34,80 Z", fill=SKIN),
        ellipse(40, 52, 14.5, 16.5, fill=SKIN),
        circle(34.5, 51, 1.7, fill=EYE),
        circle(45.5, 51, 1.7, fill=EYE),
        path("M31.5,46.5 Q34.5,44.8 37.5,46.5 M42.5,46.5 Q45.5,44.8 48.5,46.5", fill="none", stroke=EYE,
             stroke_width=1.1, stroke_linecap="round"),
        circle(31.5, 57, 2.6, fill="#f28b82", opacity=0.45),
        circle(48.5, 57, 2.6, fill="#f28b82", opacity=0.45),
    ]
    if mouth:
        parts.append(mouth)
    return parts


def jack(block):
    robe, trim, hair, frame = PALETTES[block]
    return [
        _panel(frame),
        _robe(robe),
        path("M27,79 L40,91 L53,79 L49,77 L40,85 L31,77 Z", fill="#ffffff"),
        _emblem(block, GOLD),
        *_face(path("M36,59 Q40,62.2 44,59", fill="none", stroke="#a0522d", stroke_width=1.4,
                    stroke_linecap="round")),
        path("M25.5,53 C24.5,40 31,35 40,35 C49,35 55.5,40 54.5,53 C53,46.5 50,44.5 46,44.5 L34,44.5 "
             "C30,44.5 27,46.5 25.5,53 Z", fill=hair),
        # beret with a feather
        path("M53,31 C59,20 66,15 72,12.5 C69,21 63,28 55,34 Z", fill="#ffffff", stroke=trim, stroke_width=1.2),
        path("M21,41 C21,30 31,23.5 42,23.5 C54,23.5 60.5,30.5 58.5,41 Q40,35.5 21,41 Z", fill=robe,
             stroke=frame, stroke_width=1),
        path("M21,41 Q40,35.5 58.5,41 L58.5,44.5 Q40,39 21,44.5 Z", fill=GOLD),
        circle(28, 34, 2.2, fill=GOLD),
    ]


def queen(block):
    robe, trim, hair, frame = PALETTES[block]
    return [
        _panel(frame),
        path("M22,56 C20,38 28,30 40,30 C52,30 60,38 58,56 C59,68 62,76 65,83 L52,81 C54,71 52,63 50,57 "
             "L30,57 C28,63 26,71 28,81 L15,83 C18,76 21,68 22,56 Z", fill=hair),
        _robe(robe),
        path("M12,92 Q24,84 30,80 M68,92 Q56,84 50,80", fill="none", stroke=trim, stroke_width=3, stroke_linecap="round"),
        *_face(path("M37,59.5 Q40,61.3 43,59.5 Q40,63.2 37,59.5 Z", fill="#d9534f")),
        path("M25,49 C26,39 33,34.5 40,34.5 C47,34.5 54,39 55,49 C50,42.5 45,41 40,43 C35,41 30,42.5 25,49 Z",
             fill=hair),
        path("M32,80.5 Q40,86 48,80.5", fill="none", stroke=GOLD, stroke_width=1.8),
        _emblem(block, GOLD),
        # tiara
        path("M28,37 L32.5,27 L36.5,32.5 L40,23 L43.5,32.5 L47.5,27 L52,37 Q40,32.5 28,37 Z", fill=GOLD,
             stroke=GOLD_DARK, stroke_width=0.8, stroke_linejoin="round"),
        circle(40, 30.5, 1.9, fill=trim),
    ]


def king(block):
    robe, trim, hair, frame = PALETTES[block]
    ermine = [ellipse(40, 80, 25, 5.5, fill="#ffffff")]
    for x in (22, 31, 40, 49, 58):
        ermine.append(path(f"M{x},78.5 l1.3,2.6 h-2.6 Z", fill="#212121"))
    return [
        _panel(frame),
        _robe(robe),
        *ermine,
        _emblem(block, GOLD),
        path("M24.5,53 C24,38 31,33.5 40,33.5 C49,33.5 56,38 55.5,53 L53,53 C52,47 48,44 40,44 "
             "C32,44 28,47 27,53 Z", fill=hair),
        *_face(None),
        # beard and moustache
        path("M25.5,53 C26.5,68 33,75.5 40,75.5 C47,75.5 53.5,68 54.5,53 C51,61.5 46.5,64 40,64 "
             "C33.5,64 29,61.5 25.5,53 Z", fill=hair),
        path("M33,60.5 Q36.5,57.2 40,59 Q43.5,57.2 47,60.5 Q40,62.2 33,60.5 Z", fill=hair),
        # crown
        path("M23.5,41 L23.5,22.5 L32,31 L40,17.5 L48,31 L56.5,22.5 L56.5,41 Z", fill=GOLD, stroke=GOLD_DARK,
             stroke_width=0.9, stroke_linejoin="round"),
        rect(23.5, 36, 33, 6, fill=GOLD_DARK),
        circle(40, 39, 2.1, fill=trim),
        circle(31, 39, 1.4, fill="#ffffff"),
        circle(49, 39, 1.4, fill="#ffffff"),
        circle(23.5, 22.5, 2, fill=GOLD),
        circle(40, 17.5, 2.2, fill=GOLD),
        circle(56.5, 22.5, 2, fill=GOLD),
    ]


MAKERS = (jack, queen, king)


def figure_group(index):
    """The drawing of Figures[index] (80 x 110 units, at the origin)."""
    block, k = divmod(index, 3)
    return g(MAKERS[k](block))


def write_all(out):
    w, h = BOX
    for i in range(12):
        out.write(f"cards/figures/figure_{i}.svg", document(w, h, [figure_group(i)]))

"""Rank glyphs "poker_1".."poker_13" and suit glyphs "pattern_0".."pattern_3".

Ranks are drawn as bold strokes along hand-placed centre lines in a 40 x 56 box, so they stay
legible when a card is shown 63 units wide. Suits are filled outlines in a 100 x 100 box.
Display blocks: 0 spades, 1 hearts, 2 clubs, 3 diamonds.
"""

from .svg import circle, document, g, path

RANK_BOX = (40, 56)
SUIT_BOX = (100, 100)
# The one colour every glyph is drawn in; tinting replaces it.
INK = "#000000"

_SIX = ("M31.5,7.5 C28.5,4.8 24.5,3.75 21,3.75 C11,3.75 5,13 5,28.5 C5,44 11,52.25 20.5,52.25 "
        "C29,52.25 35,46 35,37 C35,28 29,22 20.5,22 C12.5,22 6.5,27 5.2,33")

# face number -> (centre line, stroke width, extra group attributes)
RANK_STROKES = {
    1: ("M4,52.25 L20,3.75 L36,52.25 M10.5,36.5 H29.5", 7.5, {}),
    2: ("M5.5,15 C5.5,7.5 12,3.75 20,3.75 C28,3.75 34,8.5 34,16 C34,25 25,31 5,52.25 H35", 7.5, {}),
    3: ("M6,10 C9,5.5 14,3.75 20,3.75 C28,3.75 33,8 33,14.5 C33,21.5 27.5,26 18,26 "
        "C28.5,26 35,30.5 35,38.5 C35,47.5 28.5,52.25 20,52.25 C13,52.25 7.5,49.5 5,44", 7.5, {}),
    4: ("M27,52.25 V3.75 L4,37.5 H36.5", 7.5, {}),
    5: ("M33,3.75 H10 L7.5,25 C11,22 15,21 20,21 C29,21 35,26.5 35,36 C35,46 28.5,52.25 19.5,52.25 "
        "C12.5,52.25 7.5,49.5 5,44.5", 7.5, {}),
    6: (_SIX, 7.5, {}),
    7: ("M4.5,3.75 H35.5 C26,17 19,33 16,52.25", 7.5, {}),
    8: ("M20,26 C12,26 7,21.5 7,15 C7,8.5 12.5,3.75 20,3.75 C27.5,3.75 33,8.5 33,15 C33,21.5 28,26 20,26 "
        "C11,26 5,31 5,39 C5,47 11.5,52.25 20,52.25 C28.5,52.25 35,47 35,39 C35,31 29,26 20,26 Z", 7.5, {}),
    9: (_SIX, 7.5, {"transform": "rotate(180 20 28)"}),
    10: ("M3.5,11.5 L10.5,3.75 V52.25 M28.5,3.75 C34,3.75 37,12 37,28 C37,44 34,52.25 28.5,52.25 "
         "C23,52.25 20,44 20,28 C20,12 23,3.75 28.5,3.75 Z", 6.5, {}),
    11: ("M14,3.75 H34 M28,3.75 V37 C28,46.5 23.5,52.25 16,52.25 C9.5,52.25 5.5,48 4.5,42", 7.5, {}),
    12: ("M20,3.75 C29.5,3.75 35.5,13 35.5,27 C35.5,41.5 29.5,50 20,50 C10.5,50 4.5,41.5 4.5,27 "
         "C4.5,13 10.5,3.75 20,3.75 Z M23,39 L35.5,52.25", 7.5, {}),
    13: ("M7,3.75 V52.25 M34,3.75 L8,32 M16.5,23 L35,52.25", 7.5, {}),
}

SUIT_SHAPES = {
    # spade: an upturned heart on a flared stem
    0: [path("M50,5 C44,20 6,38 6,62 C6,75 16,83 28,83 C37,83 43,79 47,73 C46,83 42,90 33,95 H67 "
             "C58,90 54,83 53,73 C57,79 63,83 72,83 C84,83 94,75 94,62 C94,38 56,20 50,5 Z")],
    1: [path("M50,92 C22,68 5,51 5,31 C5,16 16,7 29,7 C39,7 46,13 50,23 C54,13 61,7 71,7 "
             "C84,7 95,16 95,31 C95,51 78,68 50,92 Z")],
    2: [circle(50, 29, 21), circle(27, 58, 21), circle(73, 58, 21),
        path("M40,40 H60 L62,60 H38 Z"),
        path("M47,58 C46,77 42,88 32,95 H68 C58,88 54,77 53,58 Z")],
    3: [path("M50,3 C59,21 72,37 91,50 C72,63 59,79 50,97 C41,79 28,63 9,50 C28,37 41,21 50,3 Z")],
}


def rank_group(n, colour):
    d, width, extra = RANK_STROKES[n]
    return g([path(d)], fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
             stroke_linejoin="round", **extra)


def suit_group(block, colour):
    return g(SUIT_SHAPES[block], fill=colour)


def rank_svg(n):
    w, h = RANK_BOX
    return document(w, h, [rank_group(n, INK)])


def suit_svg(block):
    w, h = SUIT_BOX
    return document(w, h, [suit_group(block, INK)])


def write_all(out):
    for n in range(1, 14):
        out.write(f"glyphs/poker_{n}.svg", rank_svg(n))
    for b in range(4):
        out.write(f"glyphs/pattern_{b}.svg", suit_svg(b))

"""The social pictures: the speech bubble's pointer, the thrown emoticons, and the faces a
player shows over their seat (expressions) with the little effect each face gives off."""

import math

from .svg import circle, defs, document, ellipse, g, path, polygon, radial, rect


def bubble_arrow_svg():
    # the pointer under a speech bubble, the bubble's colour with its thin rim
    return document(28, 18, [path("M0,0 H28 L16,16 Q14,18 12,16 Z", fill="#FFFFFF", fill_opacity=0.9,
                                  stroke="#000000", stroke_opacity=0.2, stroke_width=1)])




# The thrown emoticons, by number: what each shows, drawn in a 120 x 120 box.
def _tomato():
    return [circle(60, 66, 44, fill="#E53935"), ellipse(46, 52, 12, 8, fill="#FFFFFF", fill_opacity=0.35),
            path("M60,24 L48,14 L58,26 L44,28 L60,32 L76,28 L62,26 L72,14 Z", fill="#43A047")]


def _rose():
    petals = [circle(60 + 16 * dx, 50 + 16 * dy, 18, fill="#EC407A") for dx, dy in
              ((0, -1), (1, -0.2), (0.6, 0.9), (-0.6, 0.9), (-1, -0.2))]
    return [rect(57, 62, 6, 52, rx=3, fill="#2E7D32"), ellipse(78, 92, 14, 6, fill="#43A047")] + petals + [
        circle(60, 52, 12, fill="#AD1457")]


def _lips():
    return [path("M10,60 C30,30 50,38 60,48 C70,38 90,30 110,60 C90,96 30,96 10,60 Z", fill="#E91E63"),
            path("M16,60 C40,66 80,66 104,60", fill="none", stroke="#880E4F", stroke_width=4)]


def _bomb():
    return [circle(56, 70, 40, fill="#263238"), ellipse(42, 56, 10, 7, fill="#FFFFFF", fill_opacity=0.3),
            rect(72, 22, 18, 16, rx=3, fill="#546E7A", transform="rotate(40 81 30)"),
            path("M86,24 Q96,10 108,14", fill="none", stroke="#8D6E63", stroke_width=4),
            circle(108, 14, 7, fill="#FFB300")]


def _dagger():
    return [path("M14,106 L24,96 L30,102 L20,112 Z", fill="#6D4C41"), rect(22, 86, 26, 8, rx=3, fill="#FBC02D",
                                                                              transform="rotate(-45 35 90)"),
            path("M34,86 L100,12 L108,20 L42,94 Z", fill="#CFD8DC", stroke="#78909C", stroke_width=2)]


def _dog():
    return [ellipse(26, 44, 14, 26, fill="#6D4C41"), ellipse(94, 44, 14, 26, fill="#6D4C41"),
            circle(60, 64, 40, fill="#A1887F"), circle(46, 56, 6, fill="#212121"), circle(74, 56, 6, fill="#212121"),
            ellipse(60, 76, 10, 7, fill="#212121"), path("M50,88 Q60,96 70,88", fill="none", stroke="#3E2723",
                                                          stroke_width=3)]


def _ghost():
    return [path("M20,110 V54 C20,28 38,12 60,12 C82,12 100,28 100,54 V110 L86,98 L73,110 L60,98 L47,110 L34,98 Z",
                 fill="#ECEFF1", stroke="#90A4AE", stroke_width=2),
            ellipse(46, 52, 7, 10, fill="#37474F"), ellipse(74, 52, 7, 10, fill="#37474F"),
            ellipse(60, 76, 8, 10, fill="#37474F")]


def _cold_sweat():
    return [circle(60, 62, 44, fill="#FFCA28"), rect(16, 18, 88, 30, rx=14, fill="#64B5F6", fill_opacity=0.8),
            circle(44, 60, 5, fill="#3E2723"), circle(76, 60, 5, fill="#3E2723"),
            path("M44,88 Q60,78 76,88", fill="none", stroke="#3E2723", stroke_width=4),
            path("M98,50 Q106,64 98,70 Q90,64 98,50 Z", fill="#29B6F6")]


def _chick():
    return [ellipse(60, 74, 38, 34, fill="#FFEE58"), circle(60, 40, 24, fill="#FFEE58"),
            circle(52, 36, 4, fill="#212121"), circle(68, 36, 4, fill="#212121"),
            path("M54,46 L66,46 L60,56 Z", fill="#FB8C00"), path("M30,70 Q14,64 20,86 Z", fill="#FDD835")]


def _fist():
    return [rect(30, 34, 60, 54, rx=18, fill="#FFCC80", stroke="#E65100", stroke_width=2),
            path("M46,34 V58 M62,34 V58 M78,34 V58", stroke="#E65100", stroke_width=2, fill="none"),
            rect(36, 86, 48, 22, rx=6, fill="#1E88E5"),
            path("M8,50 H24 M4,64 H22 M8,78 H24", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round")]


def _cheers():
    return [rect(18, 34, 50, 72, rx=8, fill="#FFB300", stroke="#FFF8E1", stroke_width=3),
            path("M68,50 H80 Q90,50 90,62 V76 Q90,88 80,88 H68", fill="none", stroke="#FFF8E1", stroke_width=6),
            path("M14,36 Q22,18 40,26 Q52,14 66,28 Q76,30 72,40 H14 Z", fill="#FFFFFF")]


def _fishing():
    return [path("M10,110 L92,16", stroke="#795548", stroke_width=6, stroke_linecap="round"),
            path("M92,16 V74", stroke="#B0BEC5", stroke_width=2),
            path("M92,74 V86 Q92,96 82,94", fill="none", stroke="#78909C", stroke_width=4),
            ellipse(50, 96, 22, 10, fill="#4FC3F7")]


def _thumb():
    return [rect(18, 56, 22, 52, rx=6, fill="#1E88E5"),
            path("M40,58 L58,20 Q66,12 70,24 L66,50 H98 Q108,52 104,64 L96,100 Q92,108 84,108 H40 Z",
                 fill="#FFCC80", stroke="#E65100", stroke_width=2)]


def _poop():
    return [ellipse(60, 94, 44, 16, fill="#6D4C41"), ellipse(60, 72, 34, 14, fill="#795548"),
            ellipse(60, 52, 24, 12, fill="#8D6E63"), path("M56,40 Q60,20 70,30 Q64,36 62,42 Z", fill="#8D6E63"),
            circle(48, 72, 5, fill="#FFFFFF"), circle(72, 72, 5, fill="#FFFFFF"),
            circle(48, 72, 2, fill="#212121"), circle(72, 72, 2, fill="#212121")]


def _shark():
    return [path("M6,100 Q60,84 114,100 V114 H6 Z", fill="#29B6F6"),
            path("M30,96 Q50,20 92,14 Q76,50 84,96 Z", fill="#607D8B", stroke="#37474F", stroke_width=2)]


EMOTICONS = [_tomato, _rose, _lips, _bomb, _dagger, _dog, _ghost, _cold_sweat, _chick, _fist, _cheers, _fishing,
             _thumb, _poop, _shark]


def emoticon_svg(number):
    return document(120, 120, EMOTICONS[number - 1]())


# The expressions: a round face in a 120 x 120 box, its features by name. The names are the
# wire names of the "expression" call and the page's buttons.
SKIN = ("#FFE082", "#FFC107", "#F59F00")
ANGRY_SKIN = ("#FFAB91", "#FF7043", "#E64A19")
INK = "#4E342E"


def _face(features, skin=SKIN):
    return [defs([radial("skin", [(0, skin[0]), (0.7, skin[1]), (1, skin[2])], cx=0.4, cy=0.35, r=0.7)]),
            circle(60, 62, 50, fill="#000000", opacity=0.25), circle(60, 60, 50, fill="url(#skin)"),
            ellipse(44, 32, 14, 8, fill="#FFFFFF", fill_opacity=0.35)] + features


def _stroke(d, width=5):
    return path(d, fill="none", stroke=INK, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def _heart(cx, cy, r, colour):
    return path(f"M{cx},{cy + r} C{cx - 2.2 * r},{cy - 0.4 * r} {cx - 0.9 * r},{cy - 1.9 * r} {cx},{cy - 0.8 * r} "
                f"C{cx + 0.9 * r},{cy - 1.9 * r} {cx + 2.2 * r},{cy - 0.4 * r} {cx},{cy + r} Z", fill=colour)


def _drop(cx, cy, r, colour):
    return path(f"M{cx},{cy - 2 * r} Q{cx + r},{cy - 0.4 * r} {cx + r},{cy + 0.3 * r} "
                f"A{r},{r} 0 0 1 {cx - r},{cy + 0.3 * r} Q{cx - r},{cy - 0.4 * r} {cx},{cy - 2 * r} Z", fill=colour)


def _rest():
    return [circle(42, 52, 6, fill=INK), circle(78, 52, 6, fill=INK), _stroke("M46,84 H74")]


def _smile():
    return [_stroke("M34,52 Q42,44 50,52"), _stroke("M70,52 Q78,44 86,52"), _stroke("M38,74 Q60,98 82,74"),
            ellipse(30, 70, 8, 5, fill="#FF8A80", fill_opacity=0.6), ellipse(90, 70, 8, 5, fill="#FF8A80",
                                                                            fill_opacity=0.6)]


def _laugh():
    return [_stroke("M32,50 L44,44 L32,38"), _stroke("M88,50 L76,44 L88,38"),
            path("M30,68 H90 Q86,104 60,104 Q34,104 30,68 Z", fill=INK),
            path("M44,94 Q60,84 76,94 Q70,104 60,104 Q50,104 44,94 Z", fill="#FF7A8A")]


def _cry():
    return [_stroke("M32,46 Q42,40 52,48"), _stroke("M68,48 Q78,40 88,46"), circle(42, 56, 5, fill=INK),
            circle(78, 56, 5, fill=INK), _stroke("M42,92 Q60,76 78,92"),
            path("M38,62 Q34,80 40,100", fill="none", stroke="#4FC3F7", stroke_width=7, stroke_linecap="round"),
            path("M82,62 Q86,80 80,100", fill="none", stroke="#4FC3F7", stroke_width=7, stroke_linecap="round")]


def _angry():
    return [_stroke("M30,40 L52,50", 6), _stroke("M90,40 L68,50", 6), circle(44, 58, 6, fill=INK),
            circle(76, 58, 6, fill=INK), _stroke("M40,90 Q60,76 80,90", 6)]


def _cool():
    return [path("M22,46 H98 V52 Q96,66 82,66 H70 Q62,66 60,54 Q58,66 50,66 H38 Q24,66 22,52 Z", fill="#212121"),
            path("M30,50 L40,50", stroke="#FFFFFF", stroke_opacity=0.6, stroke_width=3, stroke_linecap="round"),
            _stroke("M46,86 Q64,94 80,80")]


def _shock():
    return [circle(42, 50, 12, fill="#FFFFFF", stroke=INK, stroke_width=3), circle(42, 50, 5, fill=INK),
            circle(78, 50, 12, fill="#FFFFFF", stroke=INK, stroke_width=3), circle(78, 50, 5, fill=INK),
            ellipse(60, 86, 10, 13, fill=INK), _stroke("M30,30 L44,34"), _stroke("M90,30 L76,34")]


def _love():
    return [_heart(42, 52, 10, "#E91E63"), _heart(78, 52, 10, "#E91E63"), _stroke("M40,76 Q60,96 80,76")]


def _sleepy():
    return [_stroke("M32,54 Q42,60 52,54"), _stroke("M68,54 Q78,60 88,54"), ellipse(60, 84, 6, 5, fill=INK),
            path("M84,70 Q94,76 90,86 Q84,82 84,70 Z", fill="#81D4FA")]


EXPRESSIONS = {"smile": _smile, "laugh": _laugh, "cry": _cry, "angry": _angry, "cool": _cool, "shock": _shock,
               "love": _love, "sleepy": _sleepy}


def face_svg(name):
    if name == "rest":
        return document(120, 120, _face(_rest()))
    return document(120, 120, _face(EXPRESSIONS[name](), ANGRY_SKIN if name == "angry" else SKIN))


# What rises (or, for tears, falls) from a face while it shows, in a 40 x 40 box.
def _fx_tear():
    return [_drop(20, 24, 9, "#4FC3F7")]


def _fx_anger():
    return [g([path("M6,14 Q14,14 14,6 M26,6 Q26,14 34,14 M34,26 Q26,26 26,34 M14,34 Q14,26 6,26", fill="none",
                    stroke="#D50000", stroke_width=5, stroke_linecap="round")])]


def _fx_sparkle():
    return [path("M20,2 L24,16 L38,20 L24,24 L20,38 L16,24 L2,20 L16,16 Z", fill="#FFF59D", stroke="#FFFFFF",
                 stroke_width=1.5)]


def _fx_exclaim():
    return [path("M15,4 H25 L23,26 H17 Z", fill="#FF5252"), circle(20, 33, 4, fill="#FF5252")]


def _fx_heart():
    return [_heart(20, 22, 11, "#FF4081")]


def _fx_z():
    return [path("M8,8 H32 L10,32 H32", fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linejoin="round",
                 stroke_linecap="round")]


def _fx_note():
    return [path("M16,30 V8 L32,4 V26", fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linejoin="round"),
            ellipse(12, 31, 6, 5, fill="#FFFFFF"), ellipse(28, 27, 6, 5, fill="#FFFFFF")]


EFFECTS = {"smile": _fx_note, "laugh": _fx_tear, "cry": _fx_tear, "angry": _fx_anger, "cool": _fx_sparkle,
           "shock": _fx_exclaim, "love": _fx_heart, "sleepy": _fx_z}


def effect_svg(name):
    return document(40, 40, EFFECTS[name]())


# The seven-two bonus: a gold burst behind a seven and a two, drawn in a 300 x 240 box.
def _burst(cx, cy, r_out, r_in, points):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / points - math.pi / 2
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return polygon(pts, fill="#FFC107", fill_opacity=0.9, stroke="#FF8F00", stroke_width=3)


def _win27_card(x, y, angle, digit, colour):
    # a card face tilted by `angle`, its value drawn as thick strokes
    digits = {"7": "M-26,-40 H26 L-6,44", "2": "M-24,-24 C-24,-52 24,-52 24,-22 C24,0 -24,20 -24,44 H26"}
    return g([rect(-50, -70, 100, 140, rx=12, fill="#FFFFFF", stroke="#B0BEC5", stroke_width=3),
              path(digits[digit], fill="none", stroke=colour, stroke_width=14, stroke_linecap="round",
                   stroke_linejoin="round")],
             transform=f"translate({x} {y}) rotate({angle})")


def win27_svg():
    return document(300, 240, [
        _burst(150, 120, 118, 86, 16),
        circle(150, 120, 84, fill="#FFD54F"),
        _win27_card(118, 116, -12, "7", "#D32F2F"),
        _win27_card(182, 116, 12, "2", "#212121"),
    ])


def write_all(out):
    out.write("social/bubble_arrow.svg", bubble_arrow_svg())
    for number in range(1, len(EMOTICONS) + 1):
        out.write(f"social/emo_{number}.svg", emoticon_svg(number))
    out.write("social/face_rest.svg", face_svg("rest"))
    out.write("social/win27.svg", win27_svg())
    for name in EXPRESSIONS:
        out.write(f"social/face_{name}.svg", face_svg(name))
        out.write(f"social/fx_{name}.svg", effect_svg(name))

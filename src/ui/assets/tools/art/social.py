"""The social pictures: the speech bubble's pointer."""

from .svg import document, path


def bubble_arrow_svg():
    # the pointer under a speech bubble, the bubble's colour with its thin rim
    return document(28, 18, [path("M0,0 H28 L16,16 Q14,18 12,16 Z", fill="#FFFFFF", fill_opacity=0.9,
                                  stroke="#000000", stroke_opacity=0.2, stroke_width=1)])


def write_all(out):
    out.write("social/bubble_arrow.svg", bubble_arrow_svg())

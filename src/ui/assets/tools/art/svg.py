"""Small helpers to write SVG documents that Qt Svg (SVG Tiny 1.2) renders faithfully.

Only plain shapes, paths, groups with transforms, opacity and linear/radial gradients are
used: no text (fonts come from the system), no filters, no masks, no CSS.
"""

import os


def fmt(v):
    """A number without trailing zeros, so the files stay small and diffs readable."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = fmt(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if body is None:
        return head + "/>"
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    return f"{head}>{body}</{tag}>"


def g(children, **kw):
    return el("g", list(children), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def rect(x, y, w, h, **kw):
    return el("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join(f"{fmt(x)},{fmt(y)}" for x, y in points), **kw)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    """stops: list of (offset, colour[, opacity])."""
    return el("linearGradient", [stop(*s) for s in stops], id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
              gradientUnits=units)


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    return el("radialGradient", [stop(*s) for s in stops], id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
              gradientUnits=units)


def stop(offset, colour, opacity=None):
    return el("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def defs(children):
    return el("defs", list(children))


def document(width, height, children, view_box=None):
    vb = view_box or f"0 0 {fmt(width)} {fmt(height)}"
    body = "".join(children)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{fmt(width)}" height="{fmt(height)}" viewBox="{vb}">{body}</svg>\n')


def rounded_rect_path(x, y, w, h, r):
    """A rounded rectangle as a path (handy where a rect cannot be transformed per corner)."""
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


class Writer:
    """Writes generated files below one output folder and remembers what it wrote."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def write(self, rel, text):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        data = text.encode("utf-8") if isinstance(text, str) else text
        with open(full, "wb") as f:
            f.write(data)
        self.written.append(rel)

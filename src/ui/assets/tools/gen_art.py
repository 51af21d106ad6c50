#!/usr/bin/env python3
"""Regenerates every SVG of the table's artwork below src/ui/assets/.

The output is committed, so a build never needs to run this; run it after changing a drawing:
    python3 src/ui/assets/tools/gen_art.py
Only the Python 3 standard library is used.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import cards, extras, glyphs, social, table, widgets  # noqa: E402
from art.svg import Writer  # noqa: E402

GENERATED_DIRS = ("cards", "glyphs", "chips", "table", "seat", "buttons", "icons", "match", "social")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for d in GENERATED_DIRS:
        _clear_svgs(os.path.join(root, d))
    out = Writer(root)
    glyphs.write_all(out)
    cards.write_all(out)
    table.write_all(out)
    widgets.write_all(out)
    extras.write_all(out)
    social.write_all(out)
    print(f"wrote {len(out.written)} files below {root}")


def _clear_svgs(folder):
    # so a drawing that was renamed or dropped does not linger in the resources
    for dirpath, _, files in os.walk(folder):
        for f in files:
            if f.endswith(".svg"):
                os.remove(os.path.join(dirpath, f))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Synthesises every sound effect into src/ui/assets/sounds/<name>.wav (16-bit PCM mono 44.1 kHz).

The output is committed, so a build never needs to run this. Deterministic: the noise sources are
seeded, so running it again gives the same files. Python 3 standard library only.
    python3 src/ui/assets/tools/gen_sounds.py [name ...]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sound.recipes import MAX_SECONDS, RECIPES  # noqa: E402
from sound.synth import finish, write_wav  # noqa: E402

MAX_BYTES = 60 * 1024


def main(names):
    out_dir = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name in names or sorted(RECIPES):
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, finish(RECIPES[name](), max_seconds=MAX_SECONDS))
        size = os.path.getsize(path)
        if size > MAX_BYTES:
            sys.exit(f"{name}: {size} bytes is over the {MAX_BYTES}-byte limit")
        print(f"{name}.wav {size} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])

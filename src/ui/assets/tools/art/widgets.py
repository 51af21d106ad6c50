"""Seat frame, avatar placeholder, turn ring, buttons and game-type icons."""


def write_all(out):
    pass

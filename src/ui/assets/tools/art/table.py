"""Table backgrounds for the 750 x 1334 portrait canvas, chips and the dealer button."""


def write_all(out):
    pass

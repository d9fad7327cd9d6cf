"""The colours of the game. A colour is (red, green, blue, alpha), each from 0 to 1."""


def rgb(code, opacity=1.0):
    """The colour of "#rrggbb"."""
    return (*(channel / 255 for channel in bytes.fromhex(code.removeprefix("#"))), opacity)


def alpha(colour, opacity):
    return (*colour[:3], opacity)


def mix(first, second, share):
    """`first` with `share` (0 to 1) of `second` stirred in."""
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def lighter(colour, share):
    return mix(colour, (1, 1, 1, colour[3]), share)


def darker(colour, share):
    return mix(colour, (0, 0, 0, colour[3]), share)


WHITE = rgb("#ffffff")
BLACK = rgb("#000000")

FELT = rgb("#1d7444")
FELT_DARK = rgb("#0d4527")
PANEL = rgb("#15181b")
GREY = rgb("#7c848b")

GREEN = rgb("#36a346")
BLUE = rgb("#2a7fd4")
RED = rgb("#d23b36")

GOLD = rgb("#f0bb3a")
GOLD_LIGHT = rgb("#ffe9a0")
GOLD_DARK = rgb("#a9741a")

PAPER = rgb("#fffdf7")
INK = rgb("#16181f")
SUIT_RED = rgb("#cf1626")

"""The patterns of the woven and printed backgrounds."""

from art.paint import placed, radial
from art.shapes import circle, polar, polyline
from art.sketch import (SIDE, box, colour, disc, down, fill, flood, glow, line, rounded, shape,
                        stroke)
from art.suits import Suit, pip


def staggered(ctx, width, height):
    """Runs a loop body at each point of a brick-like grid, giving it the column and the row."""
    for row in range(-1, round(SIDE / height) + 2):
        for column in range(-1, round(SIDE / width) + 2):
            with placed(ctx, (column + row % 2 / 2) * width, row * height):
                yield column, row


def suit_damask(ctx):
    flood(ctx, "#17664a")
    for column, row in staggered(ctx, 16, 12):
        line(ctx, "M0-12 C0-6 8-6 8 0 C8 6 0 6 0 12", "#2a7d5c", 0.45)
        line(ctx, "M0-12 C0-6-8-6-8 0 C-8 6 0 6 0 12", "#2a7d5c", 0.45)
        pip(ctx, list(Suit)[column % 2 + 2 * (row % 2)], 0, 0, 6)
        fill(ctx, "#0f553c")


def tartan(ctx):
    flood(ctx, "#1f5540")
    sett = ((0, 15, "#14285888"), (-2, 3, "#080e1870"), (14, 3, "#080e1870"),
            (7.1, 0.8, "#b83a3a80"), (23.2, 0.6, "#e0c06068"), (20.5, 0.5, "#080e1860"),
            (26, 0.5, "#080e1860"))
    for offset, width, tone in sett:
        for start in range(-24, SIDE, 32):
            box(ctx, start + offset, 0, width, SIDE, tone)
            box(ctx, 0, start + offset, SIDE, width, tone)


def fans(ctx):
    for _ in staggered(ctx, 20, 10):
        disc(ctx, 0, 0, 10, down(-10, 8, "#1f3c66", "#122444"))
        for degrees in range(-75, 76, 15):
            polyline(ctx, [(0, 10), polar(0, 0, 8.6, degrees)])
        stroke(ctx, "#c9a85a34", 0.16)
        circle(ctx, 0, 0, 8.6)
        stroke(ctx, "#c9a85a40", 0.16)
        circle(ctx, 0, 0, 10)
        stroke(ctx, "#c9a85a70", 0.28)


def buttoned_velvet(ctx):
    flood(ctx, "#341840")
    for _ in staggered(ctx, 24, 16):
        cushion = radial(-1, -3, 17, *map(colour, ("#653579", "#532967", "#351842")))
        shape(ctx, "M0-16 L12 0 L0 16 L-12 0Z", cushion)
    for _ in staggered(ctx, 24, 16):
        line(ctx, "M0-16 L12 0 L0 16", "#1c0a2650", 0.4)
    for _ in staggered(ctx, 24, 16):
        glow(ctx, 12, 0, 6, "#14061cc0")
        disc(ctx, 12, 0, 1.3, rounded(12, 0, 1.3, "#572b6a"))

"""Designs that radiate from the middle of the back."""

import math

from art.paint import both_sides, fill, flood, placed, radial, stroke, turns
from art.palette import alpha, darker, lighter
from art.shapes import circle, path, polar, polygon, polyline, star
from art.suits import Suit, pip


def glow(ctx, ground):
    flood(ctx, radial(0, 0, 90, lighter(ground, 0.12), darker(ground, 0.3)))


def rosette(ctx, ground, thread, scale=1.0):
    """The four suits in a scalloped medallion."""
    with placed(ctx, scale=scale):
        for _ in turns(ctx, 20):
            circle(ctx, 0, -25, 4.6)
        circle(ctx, 0, 0, 25)
        stroke(ctx, ground, 4, keep=True)
        fill(ctx, thread)
        for _ in turns(ctx, 20):
            circle(ctx, 0, -26, 1.3)
        circle(ctx, 0, 0, 22.5)
        fill(ctx, ground)
        circle(ctx, 0, 0, 20.3)
        stroke(ctx, thread, 0.7)
        for suit, degrees in ((Suit.SPADES, 0), (Suit.HEARTS, 90), (Suit.CLUBS, 180),
                              (Suit.DIAMONDS, 270)):
            pip(ctx, suit, *polar(0, 0, 10.8, degrees), 12.5)
        fill(ctx, thread)


def corner_fans(ctx, ground, thread):
    for x, y in ((-47, -69.5), (47, -69.5), (-47, 69.5), (47, 69.5)):
        with placed(ctx, x, y):
            circle(ctx, 0, 0, 23)
            fill(ctx, ground, keep=True)
            stroke(ctx, thread, 1.3)
            for _ in turns(ctx, 16, start=11.25):
                path(ctx, "M0-6 C4-14 3-18 0-20 C-3-18-4-14 0-6Z")
            fill(ctx, thread)


def guilloche(ctx, ground, thread):
    """Engine-turned rings, as on a banknote."""
    glow(ctx, ground)
    for radius, swing, lobes in ((14, 8, 6), (33, 9, 10), (54, 10, 14), (76, 10, 18)):
        for phase in range(6):
            polygon(ctx, [polar(0, 0, radius + swing * math.cos(
                math.radians(lobes * degrees + 60 * phase)), degrees) for degrees in range(360)])
        stroke(ctx, alpha(thread, 0.85), 0.5)
        circle(ctx, 0, 0, radius + swing + 0.8)
        stroke(ctx, thread, 0.8)
    star(ctx, 0, 0, 5, 2, points=6)
    fill(ctx, thread)


def mandala(ctx, thread, *colours):
    flood(ctx, colours[-1])
    rings = ((92, 24), (74, 20), (58, 16), (43, 12), (29, 12), (17, 8))
    for ring, (reach, count) in enumerate(rings):
        for _ in turns(ctx, count, start=ring % 2 * 180 / count):
            for size, colour in ((1, colours[ring % len(colours)]), (0.45, thread)):
                half = size * reach * 2.9 / count
                tip, base = -reach + (1 - size) * 10, -reach + min(reach, 26) * (0.4 + 0.6 * size)
                path(ctx, f"M0 {tip:.2f} C{half:.2f} {tip + 6:.2f} {half * 1.6:.2f} {base - 8:.2f} "
                          f"0 {base + 4 * size:.2f} C{-half * 1.6:.2f} {base - 8:.2f} "
                          f"{-half:.2f} {tip + 6:.2f} 0 {tip:.2f}Z")
                fill(ctx, colour, keep=True)
                stroke(ctx, thread, 0.7 * size)
    circle(ctx, 0, 0, 4.5)
    fill(ctx, colours[0], keep=True)
    stroke(ctx, thread, 1)


def rays(ctx, ground):
    glow(ctx, ground)
    for _ in turns(ctx, 20):
        polygon(ctx, [(0, 0), (-8, -100), (8, -100)])
    fill(ctx, alpha(lighter(ground, 0.6), 0.16))


def crown(ctx, ground, gold):
    circle(ctx, 0, 0, 29)
    fill(ctx, darker(ground, 0.3), keep=True)
    stroke(ctx, gold, 2)
    circle(ctx, 0, 0, 25.5)
    stroke(ctx, gold, 0.6)
    path(ctx, "M-13 7 L-17-8 Q-11-1-8-1 Q-3-4 0-14 Q3-4 8-1 Q11-1 17-8 L13 7Z M-13 9 H13 V13 H-13Z")
    for x, y in ((-17, -9), (0, -15), (17, -9)):
        circle(ctx, x, y, 2.4)
    fill(ctx, gold)


def compass(ctx, ground, dark, light):
    glow(ctx, ground)
    for _ in turns(ctx, 32):
        polyline(ctx, [(0, 0), (0, -100)])
    stroke(ctx, alpha(dark, 0.3), 0.4)
    for step in turns(ctx, 72):
        polyline(ctx, [(0, -34), (0, -30 if step % 3 else -27)])
    for radius in (34, 37, 62):
        circle(ctx, 0, 0, radius)
    stroke(ctx, dark, 0.7)
    for start, reach in ((45, 29), (0, 44)):
        for _ in turns(ctx, 4, start):
            for side, colour in ((-1, light), (1, dark)):
                polygon(ctx, [(0, 0), (side * reach / 6, -reach / 6), (0, -reach)])
                fill(ctx, colour, keep=True)
                stroke(ctx, dark, 0.6)


def web(ctx, ground, silk, spokes=12):
    glow(ctx, ground)
    for _ in turns(ctx, spokes):
        polyline(ctx, [(0, 0), (0, -100)])
        for radius in range(12, 100, 130 // spokes):
            sag = polar(0, 0, radius * 0.86, 180 / spokes)
            ctx.move_to(0, -radius)
            ctx.curve_to(*sag, *sag, *polar(0, 0, radius, 360 / spokes))
    stroke(ctx, alpha(silk, 0.6), 9 / spokes)


def spider(ctx, ground, silk):
    for colour, extra in ((darker(ground, 0.3), 4), (silk, 0)):
        for _ in both_sides(ctx):
            path(ctx, "M2-6 L10-16 L8-28 M3-4 L16-10 L21-21 M3-2 L17 1 L23 13 M2 0 L14 11 "
                      "L13 27")
        stroke(ctx, colour, 2 + extra)
        circle(ctx, 0, -6, 5 + extra / 2)
        circle(ctx, 0, 7, 9 + extra / 2)
        fill(ctx, colour)
    pip(ctx, Suit.SPADES, 0, 7, 11)
    fill(ctx, ground)


def snowflake(ctx, ground, ice):
    glow(ctx, ground)
    small = [(x, y, 0.24) for x in (-30, 30) for y in (-52, 52)] + [(0, -58, 0.12), (0, 58, 0.12)]
    for x, y, scale in [(0, 0, 1), *small]:
        with placed(ctx, x, y, scale):
            for _ in turns(ctx, 6):
                path(ctx, "M0 0 V-40 M-6-36 L0-31 L6-36 M-10-30 L0-22 L10-30 M-7-12 L0-16 L7-12")
        stroke(ctx, ice, 0.4 + 1.9 * scale)
    star(ctx, 0, 0, 8, 4.5, points=6)
    fill(ctx, ice)

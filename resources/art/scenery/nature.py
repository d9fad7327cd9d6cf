"""Skies, land, water and plants. Things that stand are placed by their foot."""

import math
import random

from art.paint import clipped, placed
from art.palette import alpha, darker, lighter
from art.shapes import circle, polygon, polyline, rounded_rect
from art.sketch import SIDE, box, colour, disc, down, fill, glow, line, oval, scatter, shape, stroke


def stars(ctx, count, bottom, size=0.6):
    for x, y, share in scatter(count, 0, bottom, seed=count):
        brightness = (0.35 + 0.65 * share) * min(1, 2.5 * (1 - y / bottom))
        disc(ctx, x, y, size * (0.35 + share**4), (1, 0.97, 0.88, brightness))


def snowfall(ctx, count, size):
    for x, y, share in scatter(count, 0, SIDE, seed=count):
        disc(ctx, x, y, size * (0.35 + share**2), (1, 1, 1, 0.4 + 0.45 * share))


def orb(ctx, x, y, radius, tone):
    """The sun or the moon, in its halo."""
    glow(ctx, x, y, radius * 4.5, alpha(colour(tone), 0.55))
    disc(ctx, x, y, radius, tone)


def moon(ctx, x, y, radius):
    orb(ctx, x, y, radius, "#fdf1c9")
    with placed(ctx, x, y, radius / 10):
        for crater in ((-4, -3, 2.2), (3.5, 3, 2.8), (3, -5, 1.2), (-3.5, 5, 1.3), (7, -2, 0.8)):
            disc(ctx, *crater, "#d9c08a55")


def cloud(ctx, x, y, scale, tone="#ffffffe0"):
    tone = colour(tone)
    with placed(ctx, x, y, scale):
        rounded_rect(ctx, -28, -9, 58, 9, 4.5)
        for puff in ((-14, -9, 8), (-1, -13, 11), (13, -9, 8)):
            circle(ctx, *puff)
        fill(ctx, down(-18, 2, tone, alpha(tone, tone[3] * 0.55)))


def birds(ctx, x, y, scale, tone):
    for dx, dy, size, degrees in ((0, 0, 1, -8), (15, -8, 0.75, 10), (24, 4, 0.6, -14)):
        with placed(ctx, x + dx * scale, y + dy * scale, size * scale, degrees):
            shape(ctx, "M-7-1 Q-3-4.5 0 0 Q3-4.5 7-1 Q3-2.4 0 1.6 Q-3-2.4-7-1Z", tone)


def hill(ctx, level, swell, paint, seed, waves=1.4):
    """Fills the land under a rolling line, and returns that line as a function of x."""
    rng = random.Random(seed)
    first, second = rng.uniform(0, math.tau), rng.uniform(0, math.tau)

    def crest(x):
        angle = math.tau * waves * x / SIDE
        return level + swell * (math.sin(angle + first) + 0.35 * math.sin(2.1 * angle + second))

    polygon(ctx, [*((x, crest(x)) for x in range(SIDE + 1)), (SIDE, SIDE), (0, SIDE)])
    fill(ctx, paint)
    return crest


def _rugged(start, end, rng, depth=4):
    """The points of a rocky line, without its end."""
    if depth == 0:
        return [start]
    reach = math.dist(start, end) * 0.085
    middle = tuple((a + b) / 2 + rng.uniform(-reach, reach) for a, b in zip(start, end))
    return _rugged(start, middle, rng, depth - 1) + _rugged(middle, end, rng, depth - 1)


def mountain(ctx, x, y, height, rock, haze, snow=None):
    """A peak lit from the left, whose foot is lost in `haze`."""
    rng = random.Random(x)
    top, reach = y - height, height * 1.35
    left, peak, right = (x - reach, y), (x, top), (x + reach, y)
    polygon(ctx, [*_rugged(left, peak, rng), *_rugged(peak, right, rng), right])
    with clipped(ctx):
        box(ctx, x - reach, top, 2 * reach, height, rock)
        if snow:
            edge = [(x + height * step / 11, top + height * rng.uniform(0.3, 0.38)
                     + height * 0.09 * (step % 2)) for step in range(-8, 9)]
            polygon(ctx, [*edge, (x + reach, top), (x - reach, top)])
            fill(ctx, snow)
        bend, foot = (x - height * 0.06, y - height * 0.55), (x + height * 0.35, y)
        polygon(ctx, [*_rugged(peak, bend, rng, 2), *_rugged(bend, foot, rng, 3), foot, right,
                      (x + reach, top)])
        fill(ctx, "#10183c40")
        box(ctx, x - reach, top, 2 * reach, height,
            down(y - height * 0.6, y, alpha(colour(haze), 0), haze))


def pine(ctx, x, y, height, tone, snow=None):
    with placed(ctx, x, y, height / 100):
        box(ctx, -3, -14, 6, 17, tone)
        for tier in range(5):
            with placed(ctx, 0, -10 - 17.5 * tier, 1 - 0.15 * tier):
                shape(ctx, "M0-48 Q-9-16-29-2 Q-20 1-14-2 Q-7 3 0 0 Q7 3 14-2 Q20 1 29-2 "
                           "Q9-16 0-48Z", tone)
                if snow:
                    shape(ctx, "M0-48 Q-8-20-24-6 Q-15-4-10-10 Q-4-4 2-11 Q9-6 17-13 Q7-25 0-48Z",
                          snow)


def forest(ctx, crest, count, height, tone, snow=None):
    """Pines along the line that `hill` returned."""
    for x, sink, share in scatter(count, 0.5, height / 5, seed=count):
        pine(ctx, x, crest(x) + sink, height * (0.55 + 0.45 * share), tone, snow)


def tree(ctx, x, y, height, tone):
    tone = colour(tone)
    with placed(ctx, x, y, height / 100):
        oval(ctx, 4, 0, 30, 4, "#00000026")
        for puff in ((-24, -48, 19), (24, -48, 19), (-18, -72, 20), (19, -71, 19), (0, -80, 20),
                     (0, -52, 22)):
            circle(ctx, *puff)
        fill(ctx, down(-100, -28, tone, darker(tone, 0.35)))
        shape(ctx, "M-9 1 Q-3-8-4-28 L-19-50 L-1-37 L2-62 L5-38 L21-52 L5-27 Q4-8 10 1Z",
              "#54382a")
        for dx, dy, radius in ((-24, -54, 14), (22, -57, 15), (8, -72, 17), (-13, -76, 17)):
            disc(ctx, dx, dy, radius,
                 down(dy - radius, dy + radius, lighter(tone, 0.16), darker(tone, 0.1)))


def palm(ctx, x, y, height, trunk, leaves, mirror=False):
    with placed(ctx, x, y, height / 100, mirror=mirror):
        shape(ctx, "M-4 0 Q-2-50 18-84 L22-83 Q5-48 5 0Z", trunk)
        for degrees in (-48, -14, 18, 52):
            for side in (False, True):
                with placed(ctx, 20, -84, 1 - abs(degrees) / 260,
                            -degrees + 8 if side else degrees, side):
                    shape(ctx, "M0 0 Q22-22 46 6 L37 0 L37 5 L30-3 L29 3 L22-4 L20 2 L14-4 L11 2Z",
                          leaves)
        for nut in ((17, -80), (23, -79.5)):
            disc(ctx, *nut, 3, darker(colour(trunk), 0.3))


def ripples(ctx, count, top, bottom, tone, width, left=0, right=SIDE):
    """Glints on water, longer as they come nearer."""
    for x, y, share in scatter(count, top, bottom, count, left, right):
        reach = width * (3 + 9 * share) * (0.5 + (y - top) / (bottom - top))
        oval(ctx, x, y, reach, width / 2, tone)


def seaweed(ctx, x, y, height, tone):
    for strand, length in ((-1, 0.7), (0, 1), (1, 0.8)):
        left, right = [], []
        for step in range(31):
            sway = 0.004 * strand * (step + 8) + 0.035 * math.sin(step / 3 + x + strand)
            girth = 0.03 * math.sin(math.pi * (step + 6) / 36)
            level = y - height * length * step / 30
            left.append((x + height * (sway - girth), level))
            right.append((x + height * (sway + girth), level))
        polygon(ctx, left + right[::-1])
        fill(ctx, tone)


def branching(ctx, start, length, degrees, width, tone, rng, depth=4):
    """Draws a bare tree or a coral, and returns where its limbs end."""
    end = (start[0] + length * math.sin(math.radians(degrees)),
           start[1] - length * math.cos(math.radians(degrees)))
    polyline(ctx, [start, end])
    stroke(ctx, tone, width)
    ends = [end]
    for side in (-1, 1) if depth else ():
        ends += branching(ctx, end, length * rng.uniform(0.6, 0.85),
                          degrees + side * rng.uniform(14, 40), width * 0.68, tone, rng, depth - 1)
    return ends


def rays(ctx, x, y, reach, tone):
    """Shafts of light fanning downwards."""
    tone = colour(tone)
    for degrees, width in ((-31, 9), (-19, 15), (-7, 7), (3, 17), (16, 9), (27, 14)):
        with placed(ctx, x, y, degrees=degrees):
            shape(ctx, f"M0 0 L{-width} {reach} H{width}Z", down(0, reach, tone, alpha(tone, 0)))


def grass(ctx, count, top, bottom, size, tone):
    for x, y, share in scatter(count, top, bottom, seed=count):
        with placed(ctx, x, y, size * (0.6 + 0.4 * share)):
            line(ctx, "M-1 0 Q-1-3-3-4 M0 0 V-6 M1 0 Q1-3 3-5", tone, 0.8)

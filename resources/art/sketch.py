"""Shorthand for illustrations, in which each stroke has a colour of its own.

A paint is anything that art.paint takes, or a code "#rrggbb" or "#rrggbbaa".
"""

import random

from art import paint as kit
from art.palette import alpha, darker, lighter, rgb
from art.shapes import circle, ellipse, path, rounded_rect

SIDE = 256  # scenes are drawn on a square of this many units, whatever their final size


def colour(paint):
    if not isinstance(paint, str):
        return paint
    return rgb(paint[:7], int(paint[7:] or "ff", 16) / 255)


def down(top, bottom, *colours):
    return kit.vertical(top, bottom, *map(colour, colours))


def across(left, right, *colours):
    return kit.linear(left, 0, right, 0, *map(colour, colours))


def rounded(x, y, radius, tone):
    """The shading of a ball of colour `tone`, lit from the upper left."""
    tone = colour(tone)
    return kit.radial(x - radius / 3, y - radius / 2.5, radius * 1.6,
                      lighter(tone, 0.3), tone, darker(tone, 0.35))


def fill(ctx, paint):
    kit.fill(ctx, colour(paint))


def stroke(ctx, paint, width):
    kit.stroke(ctx, colour(paint), width)


def flood(ctx, paint):
    kit.flood(ctx, colour(paint))


def shape(ctx, data, paint):
    path(ctx, data)
    fill(ctx, paint)


def line(ctx, data, paint, width):
    path(ctx, data)
    stroke(ctx, paint, width)


def disc(ctx, x, y, radius, paint):
    circle(ctx, x, y, radius)
    fill(ctx, paint)


def oval(ctx, x, y, radius_x, radius_y, paint):
    ellipse(ctx, x, y, radius_x, radius_y)
    fill(ctx, paint)


def box(ctx, x, y, width, height, paint, radius=0):
    rounded_rect(ctx, x, y, width, height, radius)
    fill(ctx, paint)


def glow(ctx, x, y, radius, tone):
    tone = colour(tone)
    stops = (alpha(tone, tone[3] * share) for share in (1, 0.56, 0.25, 0.07, 0))
    disc(ctx, x, y, radius, kit.radial(x, y, radius, *stops))


def scatter(count, top, bottom, seed=0, left=0, right=SIDE):
    """Random (x, y, share) triples from back to front; `share`, 0 to 1, is for varying things."""
    rng = random.Random(seed)
    spots = [(rng.uniform(left, right), rng.uniform(top, bottom), rng.random())
             for _ in range(count)]
    return sorted(spots, key=lambda spot: spot[1])

"""Patterns that repeat over the whole back."""

import math
import random

from art.paint import both_sides, fill, flood, placed, stroke, vertical
from art.palette import alpha, darker, lighter, mix
from art.shapes import circle, path, polar, polygon, polyline, star
from art.suits import Suit, pip


def grid(step_x, step_y=None, staggered=False):
    """Yields (x, y, column, row) for cells that cover the card, top row first."""
    step_y = step_y or step_x
    columns, rows = math.ceil(52 / step_x) + 1, math.ceil(75 / step_y) + 1
    for row in range(-rows, rows + 1):
        for column in range(-columns, columns + 1):
            yield (column + (row % 2 / 2 if staggered else 0)) * step_x, row * step_y, column, row


def filigree(ctx, ground, thread, step=12):
    """Interlocking rings."""
    flood(ctx, ground)
    for x, y, _, _ in grid(step, step / 2, staggered=True):
        circle(ctx, x, y, step / 2)
    stroke(ctx, alpha(thread, 0.7), step / 20)
    for x, y, _, _ in grid(step, step / 2, staggered=True):
        circle(ctx, x, y, step / 16)
    fill(ctx, thread)


def trellis(ctx, ground, thread):
    flood(ctx, ground)
    for x, y, _, _ in grid(14, 20):
        star(ctx, x, y, 3.6, 1.1, points=4)
        circle(ctx, x + 7, y + 10, 1.2)
    fill(ctx, thread)
    for x, y, _, _ in grid(14, 20):
        polygon(ctx, [(x, y - 10), (x + 7, y), (x, y + 10), (x - 7, y)])
    stroke(ctx, alpha(thread, 0.7), 0.7)


def tartan(ctx, ground, broad, fine):
    flood(ctx, ground)
    sett = ((0, 16, alpha(broad, 0.6)), (-12, 3, alpha(darker(broad, 0.6), 0.5)),
            (12, 3, alpha(darker(broad, 0.6), 0.5)), (0, 1.2, alpha(fine, 0.8)),
            (20, 1.2, alpha(lighter(ground, 0.8), 0.6)))
    for offset, width, colour in sett:
        for degrees in (0, 90):
            with placed(ctx, degrees=degrees):
                for repeat in range(-2, 3):
                    ctx.rectangle(repeat * 40 + offset - width / 2, -80, width, 160)
            fill(ctx, colour)
    for x in range(-130, 131, 3):
        polyline(ctx, [(x - 75, 75), (x + 75, -75)])
    stroke(ctx, alpha(darker(ground, 0.8), 0.18), 0.8)


def argyle(ctx, ground, first, second, thread):
    flood(ctx, ground)
    for x, y, column, row in grid(30, 46):
        polygon(ctx, [(x, y - 23), (x + 15, y), (x, y + 23), (x - 15, y)])
        fill(ctx, second if (column + row) % 2 else first)
    ctx.set_dash([2.5, 2.5])
    for x, y, _, _ in grid(30, 46):
        polyline(ctx, [(x, y), (x + 30, y + 46)])
        polyline(ctx, [(x, y), (x - 30, y + 46)])
    stroke(ctx, thread, 0.8)
    ctx.set_dash([])


def waves(ctx, deep, shallow, foam):
    for x, y, _, _ in grid(28, 8, staggered=True):
        for radius in (15, 11, 7, 3):
            circle(ctx, x, y, radius)
            fill(ctx, vertical(-75, 75, shallow, deep), keep=True)
            stroke(ctx, foam, 1.1)


def fans(ctx, ground, thread):
    for x, y, _, _ in grid(32, 16, staggered=True):
        circle(ctx, x, y, 16)
        fill(ctx, vertical(y - 16, y + 16, lighter(ground, 0.12), darker(ground, 0.3)), keep=True)
        stroke(ctx, thread, 1.2)
        for degrees in range(-60, 61, 20):
            tip_x, tip_y = polar(x, y, 13.5, degrees)
            ctx.move_to(x, y + 16)
            ctx.curve_to(x, y + 4, (x + tip_x) / 2, (y + tip_y) / 2, tip_x, tip_y)
        stroke(ctx, thread, 0.55)


def chevrons(ctx, *colours):
    for row in range(-10, 9):
        zigzag = [(column * 15, row * 9.5 + column % 2 * 12) for column in range(-4, 5)]
        polygon(ctx, [*zigzag, (60, 100), (-60, 100)])
        fill(ctx, colours[row % len(colours)])


def honeycomb(ctx, light, dark):
    chance = random.Random(4)
    flood(ctx, darker(dark, 0.45))
    for x, y, _, _ in grid(18, 15.6, staggered=True):
        polygon(ctx, [polar(x, y, 9.2, degrees) for degrees in range(0, 360, 60)])
        honey = mix(light, dark, chance.random())
        fill(ctx, vertical(y - 9, y + 9, lighter(honey, 0.2), honey))


def cubes(ctx, *faces):
    for x, y, _, _ in grid(22.5, 19.5, staggered=True):
        for side, colour in enumerate(faces):
            polygon(ctx, [(x, y), *(polar(x, y, 13, 120 * side + turn) for turn in (-60, 0, 60))])
            fill(ctx, colour, keep=True)
            stroke(ctx, colour, 0.3)


def meander(ctx, ground, thread):
    """Quarter circles that join into winding paths."""
    chance = random.Random(11)
    flood(ctx, ground)
    for x, y, _, _ in grid(13):
        turn = chance.choice((0, 90))
        for degrees in (turn, turn + 180):
            with placed(ctx, x, y, degrees=degrees):
                path(ctx, "M0-6.5 C0-2.9 2.9 0 6.5 0")
    stroke(ctx, thread, 5, keep=True)
    stroke(ctx, darker(ground, 0.25), 1.4)


def star_tiles(ctx, ground, glaze, heart, grout):
    flood(ctx, ground)
    for x, y, _, _ in grid(30):
        for radius, colour in ((15, glaze), (9, heart), (3.5, ground)):
            star(ctx, x, y, radius, radius * 0.765, points=8)
            fill(ctx, colour, keep=True)
            stroke(ctx, grout, 1.1)
        star(ctx, x + 15, y + 15, 3.5, 1.6, points=4)
        fill(ctx, grout)


def damask(ctx, ground, thread):
    flood(ctx, ground)
    for x, y, _, _ in grid(44, 30, staggered=True):
        for _ in both_sides(ctx, x, y):
            path(ctx, "M0-30 C2-16 22-14 22 0 C22 14 2 16 0 30")
            stroke(ctx, alpha(thread, 0.6), 0.9)
            path(ctx, "M0-16 C6-9 4-4 0 3Z M1.5 4 C3-8 15-8 13.5 0 C12 4 8 3 9 0 C7-2 4 0 3 4Z "
                      "M0 5 H5 V7 H0Z M0 8 C4 8 9 8 8 12 C6 10 3 10 0 17Z")
            fill(ctx, thread)


def suits(ctx, ground, black, red):
    flood(ctx, ground)
    order = (Suit.SPADES, Suit.HEARTS, Suit.CLUBS, Suit.DIAMONDS)
    for x, y, column, row in grid(22, 16.5, staggered=True):
        suit = order[(2 * column + row + row // 2 * 2) % 4]
        pip(ctx, suit, x, y, 12)
        fill(ctx, red if suit.is_red else black)


def knit(ctx, ground, wool):
    """A band of stars between zigzags, stitch by stitch."""
    chart = ("#.....", ".#....", "..#...", "......", "######", "......", "..#...", ".##...",
             ".##...", ".#.###", "..###.", "#.....")
    flood(ctx, darker(ground, 0.35))
    for x, y, column, row in grid(4.2, 3.9):
        # Both ways, the chart runs to and fro from the middle of a star.
        line, place = chart[abs(row % 22 - 11)], 6 - abs(column % 12 - 6)
        with placed(ctx, x, y):
            path(ctx, "M-1.1-1.2 L-0.4 1.1 M1.1-1.2 L0.4 1.1")
        stroke(ctx, wool if line[place:place + 1] == "#" else ground, 1.8)


def facets(ctx, *colours):
    chance = random.Random(7)
    corners = {(column, row): (x + chance.uniform(-7, 7), y + chance.uniform(-7, 7))
               for x, y, column, row in grid(21)}
    for (column, row), corner in corners.items():
        for between in ((column + 1, row), (column, row + 1)):
            if far := corners.get((column + 1, row + 1)):
                reach = min(max((corner[1] + 80) / 150, 0), 0.999) * (len(colours) - 1)
                colour = mix(colours[int(reach)], colours[int(reach) + 1], reach % 1)
                colour = chance.choice((lighter, darker))(colour, chance.uniform(0, 0.2))
                polygon(ctx, [corner, corners[between], far])
                fill(ctx, colour, keep=True)
                stroke(ctx, colour, 0.4)


def blossoms(ctx, ground, petal, heart, leaf):
    flood(ctx, ground)
    for x, y, column, row in grid(32, 24, staggered=True):
        with placed(ctx, x, y, 1 if row % 2 else 1.2, degrees=column * 50 + row * 75):
            path(ctx, "M4 4 Q14 3 14 13 Q5 14 4 4Z M-4-4 Q-14-1-14-10 Q-6-12-4-4Z")
            fill(ctx, leaf)
            for degrees in range(0, 360, 72):
                circle(ctx, *polar(0, 0, 4.8, degrees), 3.6)
            fill(ctx, petal)
            circle(ctx, 0, 0, 2.6)
            fill(ctx, heart)


def feathers(ctx, *rings):
    """Peacock eyes; `rings` run from the outside in."""
    for x, y, _, _ in grid(30, 21, staggered=True):
        for ring, colour in enumerate(rings):
            with placed(ctx, x, y - 3, 0.66 ** ring):
                path(ctx, "M0-22 C10-16 17-8 17 2 C17 26-17 26-17 2 C-17-8-10-16 0-22Z")
            fill(ctx, colour, keep=True)
            stroke(ctx, darker(rings[0], 0.45), 0.7 if ring == 0 else 0)


def quarters(ctx, *colours):
    chance = random.Random(12)
    for x, y, _, _ in grid(23.5):
        ground, figure = chance.sample(colours, 2)
        with placed(ctx, x + 11.75, y + 11.75, degrees=90 * chance.randrange(4)):
            ctx.rectangle(-11.75, -11.75, 23.5, 23.5)
            fill(ctx, ground)
            ctx.move_to(-11.75, -11.75)
            ctx.arc(-11.75, -11.75, 23.5, 0, math.pi / 2)
            fill(ctx, figure)


def ripples(ctx, *colours):
    for band in range(-14, 13):
        edge = [(x, band * 8 + x * 0.35 + 7 * math.sin(x / 13 + band * 0.45))
                for x in range(-54, 55, 2)]
        polygon(ctx, [*edge, (54, 130), (-54, 130)])
        fill(ctx, colours[band % len(colours)])


def parquet(ctx, light, dark):
    chance = random.Random(2)
    flood(ctx, dark)
    with placed(ctx, degrees=45):
        for run in range(-4, 5):
            for step in range(-14, 15):
                x, y = 8 * step + 24 * run, 8 * step - 24 * run
                for plank in ((x, y, 24, 8), (x, y + 8, 8, 24)):
                    ctx.rectangle(*plank)
                    fill(ctx, mix(light, dark, chance.random()), keep=True)
                    stroke(ctx, darker(dark, 0.4), 0.6)

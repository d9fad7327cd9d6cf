"""Backs that are small pictures."""

import random

from art.paint import both_sides, clipped, fill, flood, placed, radial, stroke, vertical
from art.palette import GOLD, GOLD_LIGHT, INK, PAPER, WHITE, alpha, darker, mix, rgb
from art.shapes import circle, ellipse, path, polygon, polyline, star
from art.sketch import shape


def _stars(ctx, lowest):
    chance = random.Random(5)
    for _ in range(45):
        size = chance.uniform(0.7, 2.4)
        star(ctx, chance.uniform(-46, 46), chance.uniform(-68, lowest), size, size / 3, points=4)
        fill(ctx, alpha(GOLD_LIGHT, chance.uniform(0.4, 1)))


def _sun(ctx, x, y, radius, colour):
    flood(ctx, radial(x, y, radius * 2.6, alpha(colour, 0.55), alpha(colour, 0)))
    circle(ctx, x, y, radius)
    fill(ctx, colour)


def moonlit_forest(ctx):
    flood(ctx, vertical(-70, 50, rgb("#101a45"), rgb("#3c64a8")))
    _stars(ctx, 10)
    _sun(ctx, 12, -30, 17, rgb("#fdf3cf"))
    chance = random.Random(3)
    for foot, colour in ((38, "#2a4a86"), (56, "#182f5e"), (74, "#0b1733")):
        for x in range(-52, 56, 13):
            with placed(ctx, x + chance.uniform(-3, 3), foot, chance.uniform(0.75, 1.2)):
                path(ctx, "M0-36 L6-23 H3 L9-12 H5 L12 0 V40 H-12 V0 L-5-12 H-9 L-3-23 H-6Z")
        fill(ctx, rgb(colour))


def mountains(ctx):
    flood(ctx, vertical(-70, 15, rgb("#6b4a9e"), rgb("#f0808a"), rgb("#ffd58a")))
    _sun(ctx, -10, -14, 15, rgb("#fff3c9"))
    ridges = ("M-52 8 L-34-8 L-18 6 L-8 0 L2 6 L24-20 L38-4 L52-10",
              "M-52 16 L-40 10 L-20 26 L4 12 L20 24 L36 14 L52 24",
              "M-52 44 L-28 28 L-4 46 L10 40 L22 46 L52 30",
              "M-52 52 L-30 60 L-14 54 L14 66 L34 54 L52 58")
    for depth, ridge in enumerate(ridges):
        shape(ctx, f"{ridge} V80 H-52Z", mix(rgb("#c56a94"), rgb("#241a4d"), depth / 3))


def sailing(ctx):
    flood(ctx, vertical(-70, 30, rgb("#3f9be0"), rgb("#d6f1fa")))
    _sun(ctx, -26, -46, 10, rgb("#fff6c4"))
    path(ctx, "M18-50 Q23-55 27-49 Q31-55 36-51 M28-36 Q31-40 34-36 Q37-40 40-37")
    stroke(ctx, WHITE, 1.2)
    shape(ctx, "M1-38 Q22-12 27 20 H1Z", WHITE)
    shape(ctx, "M-2-30 Q-22-6-28 20 H-2Z M0-44 L10-41 L0-38Z", rgb("#e2483d"))
    shape(ctx, "M-1.2-44 H0.4 V24 H33 L24 38 H-22 L-32 24 H-1.2Z", rgb("#4b2f25"))
    for row in range(4):
        ctx.move_to(-72, 80)
        for crest in range(-4, 4):
            x, y = crest * 20 + row % 2 * 10, 32 + row * 10
            ctx.line_to(x, y)
            ctx.curve_to(x + 5, y + 6, x + 15, y + 6, x + 20, y)
        ctx.line_to(80, 80)
        fill(ctx, mix(rgb("#35a4d0"), rgb("#12457f"), row / 3))


def planet(ctx):
    flood(ctx, vertical(-70, 70, rgb("#150d33"), rgb("#43206b")))
    _stars(ctx, 68)
    _sun(ctx, 27, -48, 5, rgb("#bfe3ff"))
    with placed(ctx, degrees=-22):
        _rings(ctx)
        circle(ctx, 0, 0, 24)
        with clipped(ctx):
            flood(ctx, vertical(-24, 24, *map(rgb, ("#f7d9a0", "#e89a55", "#f6cf93", "#d9774a",
                                                    "#f0b878", "#b8553f"))))
            flood(ctx, radial(-9, -9, 42, (0.4, alpha(INK, 0)), (1, alpha(INK, 0.75))))
        ctx.rectangle(-60, 0, 120, 30)
        with clipped(ctx):
            _rings(ctx)


def _rings(ctx):
    for radius, width in ((35, 2.6), (42, 1.4)):
        ellipse(ctx, 0, 0, radius, radius * 0.28)
        stroke(ctx, GOLD_LIGHT, width)


def butterfly(ctx):
    wings = (("M1 0 C6-20 26-36 40-32 C43-18 34-2 22 3Z", -15, 23),
             ("M1 2 L22 3 C35 12 30 32 17 34 C8 30 3 16 1 2Z", 16, 16))
    for _ in both_sides(ctx):
        for outline, y, x in wings:
            path(ctx, outline)
            fill(ctx, radial(0, 0, 42, GOLD_LIGHT, rgb("#f59322"), rgb("#d9481c")), keep=True)
            stroke(ctx, INK, 3, keep=True)
            with clipped(ctx):
                for spread in (-9, 0, 9):
                    polyline(ctx, [(0, 1), (2 * x + spread * y / 12, 2 * y - spread * 1.5)])
                stroke(ctx, INK, 0.9)
                circle(ctx, 0, 0, 50)
                stroke(ctx, INK, 22 if y < 0 else 42)
        for x, y in ((34, -27), (37.5, -21), (29, -29.5), (18, 29), (23.5, 25), (27, 19)):
            circle(ctx, x, y, 1.5)
        fill(ctx, WHITE)
        path(ctx, "M0-10 Q3-24 9-28")
        stroke(ctx, INK, 1)
    ellipse(ctx, 0, 5, 2.8, 17)
    fill(ctx, INK)


def owl(ctx):
    brown = rgb("#9a6238")
    flood(ctx, vertical(-70, 70, rgb("#0d2f3f"), rgb("#1f6a70")))
    _stars(ctx, 68)
    shape(ctx, "M-52 42 Q0 34 52 40 V46 Q0 41-52 50Z", darker(brown, 0.5))
    shape(ctx, "M-25-42 Q-14-34 0-35 Q14-34 25-42 Q29-28 26-16 C36 14 22 38 0 38 "
                "C-22 38-36 14-26-16 Q-29-28-25-42Z", brown)
    ellipse(ctx, 0, 14, 18, 22)
    fill(ctx, rgb("#f0d9ae"))
    for _ in both_sides(ctx):
        shape(ctx, "M26-8 C36 8 30 28 20 35 C14 20 15 2 26-8Z", darker(brown, 0.3))
        for radius, colour in ((12.5, PAPER), (8, GOLD), (5, INK)):
            circle(ctx, 11.5, -17, radius)
            fill(ctx, colour)
        path(ctx, "M1.5 8 Q5 13 8.5 8 M-3.5 16 Q0 21 3.5 16 M6 16 Q9 21 12 16 "
                  "M1.5 24 Q5 29 8.5 24")
        stroke(ctx, brown, 1.1)
        path(ctx, "M5 37 V42 M8.5 36 V42 M12 36 V41")
        stroke(ctx, GOLD, 2.4)
    for x in (-13.3, 9.7):
        circle(ctx, x, -19, 1.6)
    fill(ctx, WHITE)
    polygon(ctx, [(0, -13), (4, -8), (0, 0), (-4, -8)])
    fill(ctx, rgb("#ee8a24"))


def balloon(ctx):
    flood(ctx, vertical(-70, 70, rgb("#5bb8e8"), rgb("#fde9d0")))
    for x, y, scale in ((-30, 26, 1), (32, -48, 0.8), (28, 52, 1.3), (-24, 66, 1.6)):
        with placed(ctx, x, y, scale):
            shape(ctx, "M-14 5 C-21 5-20-4-12-3 C-11-13 4-14 6-4 C16-8 21 5 12 5Z", WHITE)
    path(ctx, "M-7 17 L-5 29 M7 17 L5 29")
    stroke(ctx, rgb("#5b3a24"), 0.8)
    shape(ctx, "M-6.5 28 H6.5 L5 37 H-5Z", rgb("#9a6238"))
    for width, colour in ((1, "#d93a35"), (0.78, "#fff6e3"), (0.5, "#f3b12e"), (0.18, "#d93a35")):
        with placed(ctx):
            ctx.scale(width, 1)
            shape(ctx, "M0-52 C18-52 31-40 31-23 C31-5 14 6 8 18 H-8 C-14 6-31-5-31-23 "
                       "C-31-40-18-52 0-52Z", rgb(colour))

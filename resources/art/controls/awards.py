"""Gold: crowns, trophies, medals and stars, and the light that celebrates them."""

import math

import cairo

from art.controls import icons
from art.controls.icons import five_star
from art.controls.surfaces import (BLUE, FELT, GOLD, RED, SILVER, cast_shadow, disc, glow,
                                   inner_edge, metal, picture)
from art.paint import both_sides, fill, flood, linear, placed, radial, stroke, use, vertical
from art.palette import BLACK, PAPER, alpha, rgb
from art.shapes import circle, path, rounded_rect, star


def gold_star(ctx, x, y, radius):
    """A faceted star: every point has a lit and a shaded side."""
    five_star(ctx, x, y, radius)
    metal(ctx, edge=radius / 16)
    use(ctx, alpha(GOLD.deep, 0.35))
    for point in range(5):
        with placed(ctx, x, y, radius, degrees=72 * point):
            path(ctx, "M0 0 L0 -1 L0.288 -0.396 Z")
            ctx.fill()


def record_star(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, rgb("#ffd860", 0.44))
    gold_star(ctx, w / 2, h / 2, w * 0.4)


def five_stars(ctx, w, h):
    for place in range(-2, 3):
        gold_star(ctx, w / 2 + 40 * place, h / 2 + place * place, 19.5 - abs(place) * 1.2)


def crown(ctx, w, h, tone, outline, tips):
    with placed(ctx, w / 2, h / 2, w / 76):
        path(ctx, outline)
        metal(ctx, tone, 1.6)
        for x, y in tips:
            circle(ctx, x, y, 4)
            metal(ctx, tone, 1.4)
        rounded_rect(ctx, -25, 18, 50, 9, 3)
        metal(ctx, tone, 1.6)
        if tone is GOLD:
            path(ctx, "M0 -2 L5.5 6 L0 14 L-5.5 6 Z")
            metal(ctx, RED, 0.8)
            for x in (-14.5, 14.5):
                circle(ctx, x, 9.5, 3)
                metal(ctx, BLUE, 0.8)


THREE_POINTS = ("M-23 18 L-28 -11 L-12 2 L0 -19 L12 2 L28 -11 L23 18 Z",
                ((-28, -12), (0, -20), (28, -12)))
FIVE_POINTS = ("M-23 18 L-31 -12 L-19 -1 L-16 -19 L-7 -4 L0 -25 L7 -4 L16 -19 L19 -1 L31 -12"
               " L23 18 Z", ((-31, -13), (-16, -20), (0, -26), (16, -20), (31, -13)))


def trophy(ctx, w, h):
    """Keeps to the left: the count of trophies is written at its lower right."""
    icons.draw(ctx, icons.trophy, 13, h / 2, 22)
    ctx.set_operator(cairo.OPERATOR_ATOP)
    flood(ctx, linear(3, 0, 23, 0, GOLD.base, GOLD.light, GOLD.base, rgb("#cf921f")))
    five_star(ctx, 13, h / 2 - 3.8, 3.1)
    fill(ctx, GOLD.deep)


def month_medal(ctx, w, h):
    x, y, radius = w / 2, h / 2, w / 2 - 2
    circle(ctx, x, y, radius)
    metal(ctx, edge=0.7)
    disc(ctx, x, y, radius - 1.7, rgb("#c4861a"), rgb("#e6ab30"))
    five_star(ctx, x, y + 0.2, radius - 2.8)
    fill(ctx, rgb("#fff8dc"))


def sparkle(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 3, rgb("#ffe9a0", 0.69))
    star(ctx, w / 2, h / 2, w / 2 - 1, w / 13, points=4)
    fill(ctx, rgb("#fffdf2"))


def rays(ctx, w, h, count, tint):
    for ray in range(count):
        start = ray * math.tau / count
        ctx.move_to(w / 2, h / 2)
        ctx.arc(w / 2, h / 2, w / 2, start, start + 0.42 * math.tau / count)
    fades = (alpha(tint, share) for share in (1, 1, 0.85, 0.35, 0))
    fill(ctx, radial(w / 2, h / 2, w / 2, *fades))


def halo(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, rgb("#fff6d0", 0.38))


def win_banner(ctx, w, h):
    """Tall enough to hide the four cards until they rise from behind it."""
    with placed(ctx, w / 2, h / 2):
        for _ in both_sides(ctx):
            path(ctx, "M100 -16 L150 -16 L136 8 L150 32 L100 32 Z")
            metal(ctx, RED)
            ctx.rectangle(110, -16, 16, 48)
            fill(ctx, linear(110, 0, 126, 0, alpha(BLACK, 0.5), alpha(BLACK, 0)))
        rounded_rect(ctx, -112, -36, 224, 78, 14)
        cast_shadow(ctx, blur=3, drop=2, opacity=0.55)
        fill(ctx, vertical(-36, 42, FELT.light, FELT.deep), keep=True)
        inner_edge(ctx, 3.5, vertical(-36, 60, *GOLD))
        rounded_rect(ctx, -105.5, -29.5, 211, 65, 8.5)
        inner_edge(ctx, 0.7, alpha(GOLD.light, 0.45))
        for x, radius in ((-23, 8), (23, 8), (0, 12)):
            gold_star(ctx, x, 41, radius)


def corner_ribbon(ctx, w, h):
    """Crosses the top right corner of an event's postcard and reaches a little past its edges, so that
    a word as long as the caption's box still lies on the ribbon at both ends."""
    path(ctx, "M11 4 L57 4 L124 71 L124 117 Z")
    cast_shadow(ctx, blur=1, drop=1, opacity=0.45)
    fill(ctx, vertical(0, h, RED.light, RED.base))
    path(ctx, "M15 4.5 L123.5 113 M54 4.5 L123.5 74")
    stroke(ctx, GOLD.light, 0.9)


def level_marker(ctx, w, h):
    x, y, radius = w / 2, h / 2, w / 2 - 5
    circle(ctx, x, y, radius)
    cast_shadow(ctx, blur=1.5, drop=1.5, opacity=0.55)
    metal(ctx, edge=0.7)
    disc(ctx, x, y, radius - 3, FELT.light, FELT.base)
    icons.draw(ctx, icons.play_solid, x, y, radius * 1.15, lift=0.35)


def jobs():
    return [
        picture("newRekord", 44, 44, record_star),
        picture("5StarRating", 204, 48, five_stars),
        picture("ChallengeCrown", 72, 64, crown, SILVER, *THREE_POINTS),
        picture("BigChallengeCrown", 78, 68, crown, GOLD, *FIVE_POINTS),
        picture("Trophy", 38, 30, trophy),
        picture("medalComplete", 22, 22, month_medal),
        picture("Sparkle", 24, 24, sparkle),
        picture("preview_effect1", 160, 160, rays, 12, GOLD.base),
        picture("preview_effect2", 160, 160, rays, 9, PAPER),
        picture("LoadingBG", 480, 480, halo),
        picture("WonEffectBG", 310, 116, win_banner),
        picture("completedBadge", 128, 128, corner_ribbon),
        picture("event_marker", 56, 56, level_marker),
    ]

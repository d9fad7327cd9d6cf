"""The scenic backgrounds.

A screen shows only a cross-shaped part of the square: x 78 to 178 in portrait, y 105 to 210 on a
phone in landscape. The interest lies low in both, below the cards, and skies stay dark enough for
white labels.
"""

import math
import random

import cairo

from art.paint import placed
from art.palette import darker, mix
from art.scenery import nature, props
from art.sketch import (SIDE, across, box, colour, disc, down, flood, glow, line, oval, scatter,
                        shape)


def mountain_lake(ctx):
    def shore():
        flood(ctx, down(40, 176, "#17365e", "#33628c", "#8fa9b8"))
        for x, height in ((22, 34), (70, 40), (186, 42), (236, 33), (104, 33), (140, 50)):
            nature.mountain(ctx, x, 178, height, "#4d6a8e", "#6288a3", "#cddbe8")
        nature.forest(ctx, lambda x: 177, 260, 8, "#24495a")

    shore()
    nature.cloud(ctx, 98, 122, 0.5, "#ffffff28")
    nature.cloud(ctx, 180, 112, 0.7, "#ffffff20")
    ctx.save()
    ctx.rectangle(0, 178, SIDE, SIDE)
    ctx.clip()
    ctx.transform(cairo.Matrix(yy=-0.7, y0=178 * 1.7))
    shore()
    ctx.restore()
    box(ctx, 0, 178, SIDE, 78, down(178, 225, "#24587a90", "#0f3050f0"))
    nature.ripples(ctx, 110, 180, 225, "#cfe6f526", 0.5)
    bank = nature.hill(ctx, 219, 4, "#0d2632", 3)
    nature.forest(ctx, bank, 46, 22, "#0d2632")


def green_hills(ctx):
    flood(ctx, down(40, 168, "#1c5384", "#3b82ab", "#9cc4bd"))
    for x, y, scale in ((96, 138, 0.55), (168, 124, 0.7), (44, 120, 0.6), (205, 146, 0.4),
                        (120, 84, 0.8)):
        nature.cloud(ctx, x, y, scale, "#ffffff48")
    layers = (("#6ba297", "#5c978a"), ("#5f9f68", "#3f7f55"), ("#5b9a48", "#2f6f3d"),
              ("#43873a", "#225a30"), ("#2c6c31", "#174526"))
    for depth, tones in enumerate(layers):
        level = 160 + 8 * depth + 1.4 * depth**2
        crest = nature.hill(ctx, level, 4 + depth / 2, down(level - 5, level + 22, *tones),
                            depth + 11, 2.4 - 0.25 * depth)
        for x, sink, share in scatter(9, 1, 5, depth) if 0 < depth < 4 else ():
            nature.tree(ctx, x, crest(x) + sink, (2 + 3.5 * depth) * (0.8 + share / 2), "#357a40")
    nature.grass(ctx, 160, 205, 256, 0.4, "#69a84f70")


def dunes(ctx):
    flood(ctx, down(40, 170, "#251f4c", "#54346a", "#a04f66", "#e08c5c"))
    nature.stars(ctx, 260, 130, 0.25)
    nature.orb(ctx, 148, 160, 9, "#fbd08a")
    box(ctx, 0, 168, SIDE, 88, "#b3644e")
    summits = ((30, 162, 0.5), (104, 161, 0.5), (190, 163, 0.55), (66, 168, 0.7), (226, 168, 0.8),
               (152, 171, 0.8), (14, 180, 1), (108, 184, 1.1), (204, 190, 1.2), (56, 204, 1.3),
               (156, 210, 1.4))
    for x, y, scale in summits:
        nearness = (y - 160) / 50
        lit = mix(colour("#dc8c5a"), colour("#a85438"), nearness)
        shade = mix(colour("#96505a"), colour("#4a2540"), nearness)
        with placed(ctx, x, y, scale):
            shape(ctx, "M-110 60 V26 C-50 24-24 6 0 0 C24 4 50 22 110 26 V60Z",
                  down(0, 32, lit, mix(lit, shade, 0.75)))
            shape(ctx, "M0 0 C-24 6-50 24-110 26 V60 H-30 C30 34-22 22-4 12 C3 8 3 3 0 0Z",
                  down(0, 50, shade, mix(lit, shade, 0.75)))
    for x, y, scale in ((166, 204, 0.6), (62, 196, 0.5)):
        with placed(ctx, x, y, scale):
            oval(ctx, -7, 1, 11, 1.4, "#35203a60")
            line(ctx, "M0 0 V-26", "#35203a", 4.4)
            line(ctx, "M0-9 Q-7-8-7-13 V-18 M0-13 Q7-12 7-17 V-21", "#35203a", 3.2)


def misty_forest(ctx):
    flood(ctx, down(40, 150, "#173f48", "#356d6c", "#82a99a"))
    nature.birds(ctx, 138, 116, 0.4, "#1c444a")
    for depth in range(6):
        level = 140 + 10 * depth + 1.3 * depth**2
        tone = mix(colour("#679488"), colour("#0a2528"), (depth / 5) ** 0.8)
        crest = nature.hill(ctx, level, 4, tone, depth + 20)
        nature.forest(ctx, crest, 230 - 34 * depth, 7 + 4 * depth, tone)
        if depth < 5:
            box(ctx, 0, level - 6, SIDE, SIDE,
                down(level - 6, level + 14, "#9fc4b400", "#9fc4b440"))


def lagoon(ctx):
    flood(ctx, down(40, 174, "#1d2a5a", "#4f3c7c", "#a9517a", "#ee9160"))
    nature.orb(ctx, 134, 169, 10, "#ffd796")
    for x, y, scale in ((90, 148, 0.5), (172, 140, 0.65), (212, 158, 0.4)):
        nature.cloud(ctx, x, y, scale, "#ffb59a38")
    box(ctx, 0, 174, SIDE, 82, down(174, 220, "#96527a", "#3c3870", "#1a2450"))
    shape(ctx, "M160 174.3 Q176 164 186 169 Q200 160 226 174.3Z", "#57386c")
    nature.ripples(ctx, 46, 175, 202, "#ffcf9080", 0.55, 126, 142)
    nature.ripples(ctx, 120, 176, 215, "#f5a58c28", 0.5)
    props.sailing_boat(ctx, 160, 184, 0.36, "#2b2450", "#1b1a3c")
    beach = nature.hill(ctx, 210, 4, "#12152f", 6, 1)
    for x, height, mirror in ((84, 58, False), (90, 36, False), (50, 48, True), (206, 56, True)):
        nature.palm(ctx, x, beach(x) + 2, height, "#12152f", "#12152f", mirror)


def winter_night(ctx):
    flood(ctx, down(40, 172, "#0c1838", "#1d3766", "#4b6f9e"))
    nature.stars(ctx, 420, 160, 0.28)
    nature.moon(ctx, 160, 136, 5)
    for x, height in ((40, 30), (205, 32), (150, 22), (100, 34)):
        nature.mountain(ctx, x, 178, height, "#3d5886", "#48699a", "#9db4d6")
    far = nature.hill(ctx, 177, 2.5, down(172, 196, "#7c98c4", "#4d6a9c"), 2)
    nature.forest(ctx, far, 90, 10, "#274269")
    middle = nature.hill(ctx, 192, 3, down(186, 216, "#8ba6d0", "#4a679a"), 5)
    props.cabin(ctx, 138, middle(138) + 3, 0.34, "#93acd4")
    near = nature.hill(ctx, 210, 4, down(202, 240, "#6f8cbc", "#344e7e"), 8)
    for x, height in ((44, 36), (56, 25), (86, 34), (97, 22), (174, 30), (200, 38), (213, 27)):
        nature.pine(ctx, x, near(x) + 2, height, "#14294a", "#7894c2")
    nature.snowfall(ctx, 500, 0.25)


def lighthouse(ctx):
    flood(ctx, down(40, 178, "#10304c", "#245a74", "#5b8f96", "#d0b088"))
    nature.stars(ctx, 200, 120, 0.25)
    nature.cloud(ctx, 96, 160, 0.5, "#ffe8c838")
    nature.cloud(ctx, 204, 146, 0.6, "#ffe8c828")
    box(ctx, 0, 178, SIDE, 78, down(178, 225, "#4c8088", "#1b4a60", "#0e2e46"))
    nature.ripples(ctx, 190, 179, 235, "#d8eee830", 0.55)
    props.sailing_boat(ctx, 100, 188, 0.34, "#dfd8c4", "#1b2c3c")
    nature.birds(ctx, 110, 164, 0.35, "#1e3c4e")
    with placed(ctx, 156, 186, 0.62):
        shape(ctx, "M0-59 L-130-76 V-46Z", across(-130, 0, "#ffeab000", "#ffeab070"))
        shape(ctx, "M-9 2 L-5.5-52 H5.5 L9 2Z", across(-9, 9, "#e9e2d2", "#8d97a2"))
        shape(ctx, "M-8.2-10 L-7.5-21 H7.5 L8.2-10Z M-6.8-32 L-6.1-42 H6.1 L6.8-32Z "
                   "M-6.5-63 L0-71 L6.5-63Z", across(-9, 9, "#c4483e", "#70282e"))
        box(ctx, -4, -63, 8, 9, props.LAMPLIGHT)
        glow(ctx, 0, -59, 20, "#ffe2a0c0")
        line(ctx, "M-8-52.5 H8 M-7.5-53 V-56.5 H7.5 V-53", "#22303e", 0.9)
        oval(ctx, 44, 28, 92, 3.5, "#d8eee838")
        shape(ctx, "M-42 28 L-33 15 L-25 13 L-18 1 L16-1 L34 5 L62 3 L92 13 L112 15 L128 28Z",
              down(0, 28, "#2c414c", "#132634"))
        shape(ctx, "M-18 1 L-25 13 L-17 25 L-9 9 L4 20 L8 1Z M34 5 L28 22 L50 12 L62 3Z",
              "#ffffff10")


def autumn_valley(ctx):
    flood(ctx, down(60, 168, "#33304f", "#5e4562", "#a56a5e", "#dca56a"))
    glow(ctx, 112, 164, 50, "#ffe0a080")
    props.balloon(ctx, 156, 142, 0.34, "#b8463c", "#e8c48c")
    props.balloon(ctx, 100, 150, 0.18, "#3d6f80", "#e8c48c")
    props.balloon(ctx, 60, 134, 0.24, "#c98a34", "#8a3c3c")
    leaves = ("#b8562a", "#c98430", "#933628", "#a8702a")
    for depth in range(5):
        level = 166 + 7 * depth + 1.5 * depth**2
        tone = mix(colour("#b4805f"), colour("#4a2c22"), depth / 4)
        crest = nature.hill(ctx, level, 3.5, down(level, level + 25, tone, darker(tone, 0.25)),
                            depth + 31, 1.9)
        for x, sink, share in scatter(52 - 9 * depth, 1, 5, depth) if depth else ():
            nature.tree(ctx, x, crest(x) + sink, (3 + 3.4 * depth) * (0.75 + share / 2),
                        mix(colour(leaves[int(share * 40) % 4]), tone, 0.3))


def aurora(ctx):
    """Seen higher up than the others in landscape, from y 46 to 150."""
    flood(ctx, down(30, 160, "#070f2a", "#0d2444", "#17485a"))
    nature.stars(ctx, 700, 165, 0.28)
    for level, phase, tone in ((88, 2.2, "#6f6fe038"), (112, 0, "#3fe0a060")):
        for step in range(SIDE * 4):
            x = step / 4
            hem = level + 11 * math.sin(x / 24 + phase) + 4 * math.sin(x / 9.5) - (x - 128) / 9
            height = 40 + 7 * math.sin(x / 5.3) + 3 * math.sin(x * 0.9) + 2 * math.sin(x * 2.3)
            curtain = down(hem - height, hem, "#6a4fd000", "#5a70d010", "#40a8b024",
                           mix(colour("#40b8a830"), colour(tone), 0.5), tone, "#3fe0a000")
            box(ctx, x, hem - height, 0.25, height, curtain)
    for x, height in ((20, 40), (226, 46), (176, 38), (66, 46), (122, 42)):
        nature.mountain(ctx, x, 167, height, "#1c3852", "#143648", "#6798a8")
    box(ctx, 0, 167, SIDE, 89, down(167, 230, "#1c5a60", "#091a30"))
    nature.forest(ctx, lambda x: 166.5, 220, 7, "#0a2232")
    nature.ripples(ctx, 130, 170, 220, "#6fe8bc24", 0.55)
    nature.forest(ctx, nature.hill(ctx, 218, 4, "#050f1e", 9), 50, 24, "#050f1e")


def deep_sea(ctx):
    flood(ctx, down(30, 215, "#1a7c9c", "#11587e", "#0b3458"))
    nature.rays(ctx, 150, -30, 240, "#c8f4ff30")
    for x, y, share in scatter(26, 146, 176, 4, 84, 160):
        props.small_fish(ctx, x, y + (x - 120) / 7, 0.16 + 0.12 * share, "#6fb8d070")
    rng = random.Random(1)
    for depth, (tone, coral) in enumerate((("#0f4468", "#1c5078"), ("#0b3254", "#4c4a7c"),
                                           ("#071f3a", "#85506e"))):
        bed = nature.hill(ctx, 188 + 13 * depth, 4, tone, depth + 40, 2.3)
        for x, _, share in scatter(20, 0, 1, depth + 7):
            if share < 0.6:
                nature.seaweed(ctx, x, bed(x) + 2, 14 + 30 * share,
                               mix(colour(tone), colour("#1f8a78"), depth / 5))
            else:
                nature.branching(ctx, (x, bed(x) + 2), 5 * share, 0, 1.8, coral, rng)
    for x, y, share in scatter(90, 30, 200, 5):
        disc(ctx, x, y, 0.25 + 0.7 * share**3, "#d8f6ff30")

"""The round icons and the medals that carry an event's emblem."""

from art.events.emblems import put
from art.paint import both_sides, clipped, linear, placed, soft_shadow
from art.palette import GOLD, GOLD_DARK, GOLD_LIGHT, darker, lighter
from art.shapes import circle, path, polar, polygon, star
from art.sketch import colour, disc, down, fill, flood, line, stroke

GOLDEN = (GOLD_LIGHT, GOLD, GOLD_DARK)
PEWTER = tuple(map(colour, ("#d4d8dc", "#9aa0a8", "#5c626a")))


def enamel(ctx, radius, tone, emblem):
    tone = colour(tone)
    disc(ctx, 0, 0, radius, down(-radius, radius, lighter(tone, 0.12), darker(tone, 0.3)))
    with soft_shadow(ctx, blur=0.6, offset=(0, 0.7)):
        put(ctx, emblem, 0, 0, radius * 0.86)


def icon(tone, emblem, ctx, width, height):
    with placed(ctx, width / 2, height / 2):
        with soft_shadow(ctx, blur=0.9, offset=(0, 0.7)):
            disc(ctx, 0, 0, 27.5, down(-27, 27, *GOLDEN))
        enamel(ctx, 25, tone, emblem)


def scalloped(ctx):
    for scallop in range(16):
        circle(ctx, *polar(0, 0, 20.5, 22.5 * scallop), 4.8)
    circle(ctx, 0, 0, 21)


def sunburst(ctx):
    star(ctx, 0, 0, 26.5, 21, 12)


def octagon(ctx):
    polygon(ctx, [polar(0, 0, 26, 22.5 + 45 * corner) for corner in range(8)])


# An event's medal changes with the year. These are not ranks, so all three are gold.
MEDAL_STYLES = ((scalloped, "#d8343c"), (sunburst, "#2c78d4"), (octagon, "#2c9c50"))


def medal(style, metal, tone, emblem, ctx, width, height):
    outline, ribbon = style
    # The game writes the year 4 points below the picture's centre, onto the emblem.
    with placed(ctx, width / 2, height / 2 + 5):
        for mirrored in both_sides(ctx):
            path(ctx, "M-21-38 H-7 L7-16 H-7Z")
            with clipped(ctx):
                flood(ctx, darker(colour(ribbon), 0 if mirrored else 0.25))
                line(ctx, "M-14-38 L0-16", "#ffffffd0", 3)
        with soft_shadow(ctx, blur=0.8, offset=(0, 0.6)):
            outline(ctx)
            fill(ctx, linear(-16, -22, 16, 22, *metal))
        circle(ctx, 0, 0, 19.2)
        stroke(ctx, linear(16, 22, -16, -22, *metal), 2)
        enamel(ctx, 18.3, tone, emblem)
        # The year is written in light letters straight onto the emblem, so its stripe is kept dim.
        circle(ctx, 0, 0, 18.3)
        fill(ctx, down(-13, 11, "#00000000", "#00000066", "#00000000"))

"""The events by number, and the files made for them."""

from functools import partial

from art.events import badges, emblems, postcards
from art.paint import placed, soft_shadow
from art.palette import WHITE, darker, lighter, mix
from art.shapes import rounded_rect, star
from art.sketch import SIDE, box, colour, down, fill, flood, shape, stroke
from pipeline.jobs import Picture

ICON = (60, 60)
MEDAL = (56, 68)
POSTCARD = (252, 252)
TILE = (84, 84)
TILE_SHADES = 5
TOUCH_AREA = (72, 72)  # invisible; the game scales it 3.5 times to cover the postcard

# number: (enamel colour, emblem, postcard). The calendar has no events 3 and 7.
EVENTS = {
    1: ("#3c8cdc", emblems.snowflake, postcards.snowy_valley),
    2: ("#38a04c", emblems.football, postcards.stadium),
    4: ("#ffd0dc", emblems.heart, postcards.heart_balloons),
    5: ("#6838b0", emblems.powder_bowl, postcards.colour_festival),
    6: ("#48a8c0", emblems.blossom, postcards.blossom_lake),
    8: ("#1c3068", emblems.globe, postcards.great_tree),
    9: ("#1884c4", emblems.clownfish, postcards.coral_reef),
    10: ("#2ca8ec", emblems.sun, postcards.beach),
    11: ("#30388c", emblems.tent, postcards.camp),
    12: ("#84386c", emblems.ferris_wheel, postcards.fairground),
    13: ("#48247c", emblems.jack_o_lantern, postcards.haunted_hill),
    14: ("#5c3420", emblems.maple_leaf, postcards.harvest_farm),
    15: ("#202c6c", emblems.candle, postcards.lantern_town),
    16: ("#b82430", emblems.christmas_tree, postcards.christmas_eve),
}

PUZZLE_PIECE = ("M-16-16 H-4 C-12-31 12-31 4-16 H16 V-4 C31-12 31 12 16 4 V16 H4 C12 1-12 1-4 16 "
                "H-16 V4 C-1 12-1-12-16-4Z")


def postcard(scene, ctx, width, height):
    with placed(ctx, scale=width / SIDE):
        scene(ctx)
    ctx.rectangle(0, 0, width, height)
    stroke(ctx, "#fffaf0", 10)


def sheen(ctx, _width, _height):
    """Laid over a finished postcard at up to 40 % opacity, so it leaves most of the scene clear."""
    flood(ctx, down(0, 130, "#ffffff90", "#ffffff00"))


def tile(shade, ctx, width, height):
    """Covers a ninth of a postcard; the shades run diagonally across the puzzle."""
    tone = mix(colour("#2f9c9c"), colour("#38489c"), shade / (TILE_SHADES - 1))
    flood(ctx, darker(tone, 0.5))
    box(ctx, 1, 1, width - 2, height - 2,
        down(0, height, lighter(tone, 0.1), darker(tone, 0.12)), 4)
    rounded_rect(ctx, 2, 2, width - 4, height - 4, 3)
    stroke(ctx, down(0, height, "#ffffff50", "#ffffff08"), 1.2)
    with placed(ctx, width / 2 - 4, height / 2 + 4), soft_shadow(ctx, blur=1, offset=(0, 1)):
        shape(ctx, PUZZLE_PIECE, lighter(tone, 0.24))


def plain_star(ctx):
    star(ctx, 0, 2, 44, 19)
    fill(ctx, darker(WHITE, 0.3))


def icon_picture(number, tone, emblem):
    return Picture(f"eventIcon_{number}.webp", ICON, partial(badges.icon, tone, emblem),
                   "Event/Icons")


def medal_picture(name, *design):
    return Picture(f"medal_{name}.webp", MEDAL, partial(badges.medal, *design), "Event/Medals")


def postcard_picture(name, scene):
    return Picture(f"postcard_{name}.webp", POSTCARD, partial(postcard, scene),
                   "Event/Backgrounds", quality=95)


def jobs():
    pictures = [
        icon_picture(0, "#2c78d4", emblems.calendar_page),
        medal_picture(0, (badges.scalloped, "#7c848b"), badges.PEWTER, "#4c525a", plain_star),
        postcard_picture("Soon", postcards.wrapped_surprise),
        Picture("postcard_white.webp", POSTCARD, sheen, "Event"),
        Picture("eventNotFinished.webp", TOUCH_AREA, lambda *_: None, "Event"),
        *(Picture(f"eventNotFinished_{shade + 1}.webp", TILE, partial(tile, shade), "Event")
          for shade in range(TILE_SHADES)),
    ]
    for number, (tone, emblem, scene) in EVENTS.items():
        pictures += [icon_picture(number, tone, emblem), postcard_picture(f"{number}_1", scene)]
        pictures += [medal_picture(f"{number}_{variant}", style, badges.GOLDEN, tone, emblem)
                     for variant, style in enumerate(badges.MEDAL_STYLES, start=1)]
    return pictures

"""Buildings, craft and creatures that appear in more than one scene."""

from art.paint import clipped, placed
from art.palette import darker
from art.shapes import path
from art.sketch import across, box, colour, disc, down, flood, glow, line, oval, shape

LAMPLIGHT = "#ffd878"


def lit_window(ctx, x, y, width, height):
    glow(ctx, x, y, height * 1.8, "#ffb84a70")
    box(ctx, x - width / 2, y - height / 2, width, height, LAMPLIGHT, width / 8)
    line(ctx, f"M{x} {y - height / 2} V{y + height / 2} M{x - width / 2} {y} H{x + width / 2}",
         "#5a3320", width / 9)


def cabin(ctx, x, y, scale, snow):
    with placed(ctx, x, y, scale):
        box(ctx, 11, -47, 7, 18, "#4c3130")
        box(ctx, 9.5, -49, 10, 4, snow, 2)
        line(ctx, "M15-54 C9-61 22-64 17-71 C14-76 22-79 24-83",
             down(-85, -52, "#ffffff00", "#ffffff70"), 4)
        shape(ctx, "M-24 2 V-24 L0-43 L24-24 V2Z", down(-40, 0, "#5b3526", "#86502f"))
        for log in range(-22, 0, 5):
            line(ctx, f"M-24 {log} H24", "#00000030", 0.7)
        line(ctx, "M-29-21 L0-44 L29-21", snow, 6)
        box(ctx, 5, -17, 11, 19, "#3c2119", 1)
        lit_window(ctx, -10, -11, 10, 10)
        lit_window(ctx, 0, -29, 6, 6)
        oval(ctx, 0, 2.5, 32, 3, snow)


def sailing_boat(ctx, x, y, scale, sail, hull):
    with placed(ctx, x, y, scale):
        oval(ctx, 0, 1, 17, 1.6, "#00000028")
        line(ctx, "M0-3 V-36", hull, 0.9)
        shape(ctx, "M-1.2-34 Q-4-18-15-7 H-1.2Z M1.2-30 Q12-20 13-7 H1.2Z", sail)
        shape(ctx, "M-16-5 H17 L11 1 H-12Z M0-37 L7-35 L0-33Z", hull)


ROUND_ENVELOPE = "M-5 24 C-10 14-22 6-22-8 C-22-37 22-37 22-8 C22 6 10 14 5 24Z"


def balloon(ctx, x, y, scale, tone, stripe, envelope=ROUND_ENVELOPE):
    with placed(ctx, x, y, scale):
        line(ctx, "M-5 22 L-3.5 32 M5 22 L3.5 32", "#5a3a2c", 0.6)
        shape(ctx, "M-4.6 31 H4.6 L3.6 38 H-3.6Z", down(31, 38, "#b9803f", "#7a4c25"))
        path(ctx, envelope)
        with clipped(ctx):
            flood(ctx, tone)
            for gore, width in enumerate((19, 12, 4.5)):
                oval(ctx, 0, -4, width, 32, tone if gore % 2 else stripe)
            flood(ctx, across(-26, 26, "#ffffff40", "#ffffff00", "#30003050"))
        box(ctx, -5.5, 21.5, 11, 3, darker(colour(tone), 0.3), 1)


def small_fish(ctx, x, y, scale, tone, mirror=False):
    with placed(ctx, x, y, scale, mirror=mirror):
        shape(ctx, "M-8 0 Q-2-7 6-1 L11-4.5 Q9.5 0 11 4.5 L6 1 Q-2 7-8 0Z", tone)
        disc(ctx, -4.5, -0.8, 0.7, "#08203a")

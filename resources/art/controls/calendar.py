"""The daily-challenge calendar: its grid, day cells and the month's progress bar.

The bar's pieces are placed at slightly different heights; each is drawn off its own centre by
as much as brings them all onto the line of the medals.
"""

from art.controls.frames import selection
from art.controls.icons import five_star
from art.controls.surfaces import GOLD, GREY, disc, glow, inner_edge, picture, plate
from art.paint import fill, placed, vertical
from art.palette import WHITE, alpha, rgb
from art.shapes import circle, rounded_rect

BAR_THICKNESS = 7.5


def grid(ctx, w, h):
    """Ends below the last week; the rest of the picture lies over the progress bar."""
    plate(ctx, 2, 3, w - 4, h / 2 + 60, 6)
    ctx.rectangle(7, h / 2 - 64, w - 14, 0.5)
    fill(ctx, alpha(WHITE, 0.13))


def day(ctx, w, h):
    rounded_rect(ctx, 0.75, 0.75, w - 1.5, h - 1.5, 3)
    fill(ctx, vertical(0, h, rgb("#434b53"), rgb("#343b41")))


def track(ctx, w, h):
    plate(ctx, 0, 0, w, h, 7.5)
    top = h / 2 - 3 - BAR_THICKNESS / 2
    rounded_rect(ctx, w / 2 - 60, top, 168, BAR_THICKNESS, BAR_THICKNESS / 2)
    fill(ctx, rgb("#3a4147"))


def bar(ctx, w, h):
    """Stays within the middle half of the picture: a short bar is also cropped in height."""
    top = h / 2 - 3.5 - BAR_THICKNESS / 2
    rounded_rect(ctx, 0, top, w, BAR_THICKNESS, BAR_THICKNESS / 2)
    fill(ctx, vertical(top, top + BAR_THICKNESS, GOLD.light, GOLD.base, rgb("#d99a22")))


def bar_light(ctx, w, h, tint):
    with placed(ctx, w / 2, h / 2 + 7):
        ctx.scale(w / 28, 1)
        glow(ctx, 0, 0, 14, tint)


def medal_socket(ctx, w, h):
    x, y = w / 2, h / 2 - 3
    disc(ctx, x, y, 8.5, rgb("#1a1e21"), rgb("#2c3237"))
    circle(ctx, x, y, 8.5)
    inner_edge(ctx, 0.9, GREY.light)
    five_star(ctx, x, y + 0.2, 5.2)
    fill(ctx, GREY.base)


def jobs():
    return [
        picture("ChallengeBG", 200, 170, grid),
        picture("NotSelectedChallenge", 25, 18, day),
        picture("SelectedChallengeFrame", 27, 20, selection, 4, 1.6),
        picture("BackBalken", 250, 44, track),
        picture("Balken", 167, 32, bar),
        picture("BalkenGlow", 16, 44, bar_light, rgb("#fff3c0")),
        picture("BalkenEffect", 44, 44, bar_light, WHITE),
        picture("BalkenOverlay", 20, 26, medal_socket),
    ]

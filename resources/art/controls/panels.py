"""Panels, headers and the unseen pictures that only give a size or take touches."""

from art.controls import icons
from art.controls.surfaces import FELT, GOLD, cast_shadow, disc, inner_edge, picture, plate
from art.paint import clipped, fill, flood, linear, vertical
from art.palette import BLACK, PAPER, WHITE, alpha
from art.shapes import rounded_rect

TRANSLUCENT = 0.94


def unseen(ctx, w, h):
    pass


def flat(ctx, w, h, colour):
    flood(ctx, colour)


def dark_plate(ctx, w, h, radius, opacity=TRANSLUCENT):
    plate(ctx, 0.5, 0.5, w - 1, h - 1, radius, opacity)


def bottom_bar(ctx, w, h):
    """The upper half is empty. The picture's height decides how far the bar sinks, and the play menu with it."""
    ctx.translate(0, h / 2)
    dark_plate(ctx, w, h / 2, 12)


def felt_band(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    fill(ctx, vertical(0, h, FELT.light, FELT.base))
    ctx.rectangle(0, h - 1.5, w, 1.5)
    fill(ctx, linear(0, 0, w, 0, GOLD.deep, GOLD.base, GOLD.light, GOLD.base, GOLD.deep))


def popup(ctx, w, h):
    bounds = 3, 1, w - 6, h - 5, 14
    rounded_rect(ctx, *bounds)
    cast_shadow(ctx, blur=1.3, drop=1.2, opacity=0.6)
    plate(ctx, *bounds)
    rounded_rect(ctx, *bounds)
    with clipped(ctx):
        felt_band(ctx, w, 54)
    rounded_rect(ctx, *bounds)
    inner_edge(ctx, 0.8, vertical(0, 54, alpha(WHITE, 0.28), alpha(WHITE, 0.04)))


def header(ctx, w, h):
    rounded_rect(ctx, 0, 0, w, h, 6)
    with clipped(ctx):
        felt_band(ctx, w, h)
    rounded_rect(ctx, 0, 0, w, h, 6)
    inner_edge(ctx, 0.7, vertical(0, h, alpha(WHITE, 0.25), alpha(WHITE, 0)))


def list_header(ctx, w, h):
    """Its title stands above the picture's centre, so the band does too."""
    header(ctx, w, h - 6)


def scroll_footer(ctx, w, h):
    """Backs the "more" caption, 40 left of the centre, across the width of the settings list."""
    middle = w / 2 - 40
    ctx.rectangle(middle - 106.25, 0, 212.5, h)
    fill(ctx, vertical(h / 2 - 22, h / 2 - 4, alpha(BLACK, 0), BLACK))
    icons.draw(ctx, icons.chevron_down, middle, h / 2 + 14.5, 10, alpha(WHITE, 0.56))


def folded_quote(ctx, w, h, x, y):
    """A small speech bubble beside the button that opens the fun fact again."""
    plate(ctx, x, y - 10, 54, 20, 10, TRANSLUCENT)
    for dot in range(3):
        disc(ctx, x + 25 + 8 * dot, y, 2, alpha(WHITE, 0.69))


def light_note(ctx, w, h):
    """The rim sets it off from the cards that it lies on."""
    rounded_rect(ctx, 6, 4, w - 12, h - 12, 16)
    cast_shadow(ctx, blur=2, drop=2, opacity=0.7)
    fill(ctx, PAPER, keep=True)
    inner_edge(ctx, 5, vertical(0, h, GOLD.base, GOLD.deep))
    rounded_rect(ctx, 6, 4, w - 12, h - 12, 16)
    inner_edge(ctx, 3.5, FELT.deep)


def jobs():
    return [
        # The scrolling lists hide their overflow under black colour layers, which must not show on it.
        picture("playBG", 212.5, 40, flat, BLACK),
        picture("BackBlackButton", 8, 8, flat, BLACK),
        picture("StatisticPopUp", 320, 320, unseen),
        picture("StatisticPopUpEmpty", 320, 320, unseen),
        picture("ButtonPause", 200, 200, unseen),
        picture("noTouchBG", 225, 150, unseen),
        picture("bottomBarRound", 230, 84, bottom_bar),
        picture("bottomBarGrip", 44, 6, dark_plate, 2.5),
        picture("eventBlackBG", 72, 112, dark_plate, 10),
        picture("GewonnenPopUpNew", 300, 300, popup),
        picture("crossPromoBG", 300, 110, dark_plate, 14),
        picture("WonQuote", 300, 110, dark_plate, 14, 1),
        picture("WonQuoteQuer", 150, 270, dark_plate, 14, 1),
        picture("WonQuoteDis", 300, 110, folded_quote, 9, 11),
        picture("WonQuoteQuerDis", 150, 270, folded_quote, 10, 11),
        picture("RotatePopup", 172, 156, light_note),
        picture("HeaderBackgroundStat", 295, 56, list_header),
        picture("HeaderBackgroundStyle", 295, 56, list_header),
        picture("HeaderBackgroundStyleQuer", 472, 56, list_header),
        picture("HeaderBackgroundChall", 240, 44, header),
        picture("HeaderBackgroundChallQuer", 448, 44, header),
        # Drawn 5 off the list's centre, so that it overhangs only at the screen's edge.
        picture("SettingsHeadlinesBG", 222.5, 28, felt_band),
        picture("scrollMoreFooter", 294, 64, scroll_footer),
    ]

"""Push buttons, switches and choices. Captions are laid over them 2 points above the centre."""

from art.controls import icons
from art.controls.surfaces import (AMBER, BLUE, GREEN, GREY, LIP, RED, SLATE, cast_shadow,
                                   inner_edge, picture, raised)
from art.paint import fill, placed, stroke, vertical
from art.palette import GOLD_LIGHT, PAPER, WHITE, alpha, darker, rgb
from art.shapes import circle, rounded_rect, star

MARGIN = 1.5
RADIUS = 9


def _face(w, h):
    return MARGIN, 1, w - 2 * MARGIN, h - LIP - 3, RADIUS


def button(ctx, w, h, tone, face_height=None):
    raised(ctx, *_face(w, face_height or h), tone)


def rate_button(ctx, w, h):
    """Its caption stands higher than usual, above the stars."""
    button(ctx, w, h, GREEN)
    for place in range(-2, 3):
        star(ctx, w / 2 + 14 * place, h - 13, 6, 2.7)
        fill(ctx, GOLD_LIGHT)


def gleam(ctx, w, h):
    """Fades in and out over a button of the same size."""
    rounded_rect(ctx, *_face(w, h))
    fill(ctx, vertical(0, h, rgb("#d8ffc8", 0.44), rgb("#b4ff9c", 0.16)))


def icon_button(ctx, w, h, tone, icon):
    button(ctx, w, h, tone)
    icons.draw(ctx, icon, w / 2, h / 2 - 2, 21, lift=0.35)


def round_button(ctx, w, h, tone, icon=None, share=0.52):
    size = w - 8
    raised(ctx, 4, 3, size, size, size / 2, tone, lip=2)
    if icon:
        icons.draw(ctx, icon, w / 2, 3 + size / 2, size * share, lift=0.35)


def update_tile(ctx, w, h, above):
    """Hangs from `above` points over its middle, so that on a phone held upright it stays under the line of
    the menu title's ornament; it is no wider than its caption, which stands 7 to 37 below its middle. The
    menu moves it clear of a long title by how far it reaches to the left as it wobbles, which its width and
    its depth below the middle decide."""
    top = h / 2 - above
    with placed(ctx, 0, top):
        button(ctx, w, h - top, BLUE)
    icons.draw(ctx, icons.download, w / 2, top + 12, 18, lift=0.35)


def switch(ctx, w, h, tone, travel):
    """`travel` runs from 0, off, to 1, on."""
    radius = h / 2 - 2
    rounded_rect(ctx, 2, 2, w - 4, h - 4, radius)
    fill(ctx, vertical(0, h, tone.base, tone.light), keep=True)
    inner_edge(ctx, 0.8, alpha(WHITE, 0.14))
    x = h / 2 + travel * (w - h)
    circle(ctx, x, h / 2, radius - 2.5)
    cast_shadow(ctx, blur=1, drop=1, opacity=0.45)
    fill(ctx, vertical(0, h, WHITE, darker(WHITE, 0.12)))


def choice(ctx, w, h, tone):
    raised(ctx, 1.5, 1.5, w - 3, h - 4.5, 7, tone, lip=1.5)


def draw_choice(ctx, w, h, tone, count):
    """Leaves its left third to the digit."""
    choice(ctx, w, h, tone)
    for card in range(count):
        with placed(ctx, w / 2 + 10 + (card - (count - 1) / 2) * 6.5, h / 2 - 0.5):
            rounded_rect(ctx, -8, -11.5, 16, 23, 2.5)
            fill(ctx, PAPER, keep=True)
            stroke(ctx, tone.deep, 1)


def checkbox(ctx, w, h, ticked):
    raised(ctx, w / 2 - 9.5, h / 2 - 9.5, 19, 19, 4.5, GREEN if ticked else SLATE, lip=0)
    if ticked:
        icons.draw(ctx, icons.check, w / 2, h / 2, 13.5)
    else:
        rounded_rect(ctx, w / 2 - 9.5, h / 2 - 9.5, 19, 19, 4.5)
        inner_edge(ctx, 1, alpha(WHITE, 0.38))


def more_chevron(ctx, w, h):
    """Lies over a style preview as its touch area; only the chevron beside the preview shows."""
    icons.draw(ctx, icons.chevron_right, w - 22, h / 2, 28, rgb("#c9ced3"))


def jobs():
    return [
        picture("ButtonBackgroundGreen", 210, 46, button, GREEN),
        picture("ButtonBackgroundBlue", 210, 46, button, BLUE),
        picture("ButtonBackgroundRed", 210, 46, button, RED),
        picture("ButtonBackgroundOverlay", 210, 46, gleam),
        picture("ButtonBackgroundGreenSmall", 112, 42, button, GREEN),
        picture("ButtonBackgroundGreenSmallRate", 112, 46, rate_button),
        picture("ButtonBackgroundBlueSmall", 112, 42, button, BLUE),
        picture("ButtonBackgroundRedSmall", 112, 42, button, RED),
        picture("ButtonBackgroundGreySmall", 112, 42, button, GREY),
        picture("ButtonBackgroundGreenSmallOverlay", 112, 42, gleam),
        picture("ButtonBackgroundGreenRate", 164, 44, button, GREEN),
        picture("ButtonBackgroundGreenSettings", 228, 46, button, GREEN),
        picture("ButtonBackgroundGreenSettings_Small", 112, 46, button, GREEN),
        picture("ButtonBackgroundGreenEvent", 76, 48, button, GREEN),
        # The caption stands 42 above the centre; the rest only takes touches.
        picture("ButtonBackgroundGreenStyle", 180, 122, button, GREEN, 42),
        picture("ButtonBackgroundGreenChal", 52, 52, round_button, GREEN),
        picture("eventButton", 72, 76, button, BLUE),
        picture("updateButton", 58, 86, update_tile, 16),
        picture("ButtonDeleteNO", 48, 42, icon_button, GREY, icons.cross),
        picture("ButtonDeleteOK", 48, 42, icon_button, RED, icons.check),
        picture("ButtonCloseX", 44, 44, round_button, RED, icons.cross),
        picture("ButtonAndroidEnd", 44, 44, round_button, GREY, icons.power, 0.58),
        picture("RedHighscoreButton_GP", 44, 44, round_button, RED, icons.podium, 0.6),
        picture("closeFacts", 40, 40, round_button, BLUE, icons.hint, 0.64),
        picture("nextTutorialButton", 38, 38, round_button, GREY, icons.chevron_left),
        picture("ButtonEnabled", 58, 36, switch, GREEN, 1),
        picture("ButtonMiddle", 58, 36, switch, AMBER, 0.5),
        picture("ButtonDisabled", 58, 36, switch, SLATE, 0),
        picture("SuitButtonSel", 40, 38, choice, BLUE),
        picture("SuitButtonDeSel", 40, 38, choice, SLATE),
        picture("SuitButtonSelLarge", 52, 36, choice, BLUE),
        picture("SuitButtonDeSelLarge", 52, 36, choice, SLATE),
        picture("Draw1", 62, 38, draw_choice, BLUE, 1),
        picture("Draw1Dis", 62, 38, draw_choice, SLATE, 1),
        picture("Draw3", 62, 38, draw_choice, BLUE, 3),
        picture("Draw3Dis", 62, 38, draw_choice, SLATE, 3),
        picture("styleTapsSel", 78, 28, choice, BLUE),
        picture("styleTaps", 78, 28, choice, SLATE),
        picture("donotAgainEnabled", 30, 30, checkbox, True),
        picture("donotAgainDisabled", 30, 30, checkbox, False),
        picture("moreBacks", 200, 72, more_chevron),
    ]

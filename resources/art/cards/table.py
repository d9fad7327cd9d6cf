"""The sheet of everything on the table that is not a card: empty places, glows, suit sparks."""

from functools import partial

import cairo

from art.cards import blank
from art.controls.frames import sheet_frames
from art.lettering import text
from art.paint import fill, soft_shadow, stroke
from art.palette import BLACK, GOLD_LIGHT, WHITE, alpha, rgb
from art.suits import Suit, pip
from pipeline.jobs import Picture
from pipeline.sheets import Sheet

_SHADOW_FRAME = (126, 171)
_GLOW_FRAME = (146, 191)
_LOGO_FRAME = (56, 56)
_LOGO_SUITS = (Suit.SPADES, Suit.HEARTS, Suit.CLUBS, Suit.DIAMONDS)

# By name ending: the colour of the hollow and of its markings.
_PLACE_STYLES = {"": (alpha(WHITE, 0.1), alpha(WHITE, 0.5)),
                 "_dark": (alpha(BLACK, 0.26), alpha(BLACK, 0.48))}
_PLACE_LETTER_SIZES = {"emptyCard": 0, "emptyCardAss": 66, "emptyCardAssPhone": 80}


def empty_place(ctx, width, height, colours, letter_size):
    hollow, marking = colours
    with blank.centred(ctx, width, height):
        blank.outline(ctx, 2.5)
        fill(ctx, hollow, keep=True)
        stroke(ctx, marking, 2.6)
        if letter_size:
            text(ctx, "A", blank.MIDDLE_X, blank.MIDDLE_Y, letter_size, marking, "Roboto Medium")


def nothing(_ctx, _width, _height):
    """The invisible style of empty place."""


def shadow(ctx, width, height):
    with blank.centred(ctx, width, height), soft_shadow(ctx, 2.6, colour=BLACK, only_shadow=True):
        blank.outline(ctx)
        fill(ctx, BLACK)


def glow(ctx, width, height, blur):
    """Hollow, because it is also flashed over a card and shown around an empty place."""
    with blank.centred(ctx, width, height):
        for reach, colour in ((blur, rgb("#ffc928")), (blur / 2, rgb("#ffdc55"))):
            with soft_shadow(ctx, reach, colour=colour, only_shadow=True):
                blank.outline(ctx, -reach * 0.6)
                fill(ctx, WHITE)
        blank.outline(ctx)
        stroke(ctx, GOLD_LIGHT, 3.5)
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        blank.outline(ctx, 1)
        ctx.fill()


def suit_logo(ctx, width, height, suit):
    """Rimmed in white, so that black suits show on dark panels."""
    pip(ctx, suit, width / 2, height / 2, height - 10)
    stroke(ctx, WHITE, 5.5, keep=True)
    fill(ctx, suit.colour)


def underlays():
    """Drawn between one card and the next. Each deck's sheet has a copy, so all cards are one draw call."""
    return [
        Picture("cardShadow.webp", _SHADOW_FRAME, shadow, density=blank.DENSITY),
        Picture("Hinteffect.webp", _GLOW_FRAME, partial(glow, blur=4.5), density=blank.DENSITY),
    ]


def jobs():
    frames = [
        Picture("totalEmptyCard.webp", blank.FRAME, nothing, density=blank.DENSITY),
        Picture("HintEffect.webp", _GLOW_FRAME, partial(glow, blur=6.5), density=blank.DENSITY),
    ]
    frames += [Picture(f"{name}{ending}.webp", blank.FRAME,
                       partial(empty_place, colours=colours, letter_size=size), density=blank.DENSITY)
               for name, size in _PLACE_LETTER_SIZES.items()
               for ending, colours in _PLACE_STYLES.items()]
    frames += [Picture(f"suitLogo_{number}.webp", _LOGO_FRAME, partial(suit_logo, suit=suit))
               for number, suit in enumerate(_LOGO_SUITS, start=1)]
    return [Sheet("SolitaireSheet", frames + sheet_frames(), "Decks")]

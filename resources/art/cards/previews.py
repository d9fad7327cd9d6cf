"""Samples of each deck for the style picker and the settings list."""

from functools import partial

from art.cards import blank
from art.cards.decks import DECKS
from art.cards.face import Card
from art.paint import fill, flood, placed, radial, soft_shadow, stroke
from art.palette import BLACK, BLUE, FELT, FELT_DARK, PAPER, WHITE, alpha, darker
from art.shapes import rounded_rect
from art.suits import Suit
from pipeline.jobs import Picture

_PICKER_SIZE = (340, 124)
_SETTINGS_SIZE = (133, 97.5)
_SAMPLE = ((1, Suit.SPADES), (7, Suit.DIAMONDS),
           (11, Suit.CLUBS), (12, Suit.HEARTS), (13, Suit.SPADES))

# The picker writes on these previews: white on the large-print decks, black on the credited ones.
_BADGED = (10, 12)
_CREDITED = (3, 11)


def picker_preview(ctx, width, height, number):
    rounded_rect(ctx, 0, 0, width, height, 9)
    ctx.clip()
    _felt(ctx, width, height)
    sample, scale, y = _SAMPLE[1:], 0.72, height / 2
    if number in _CREDITED:
        sample, scale, y = _SAMPLE, 0.57, 48
        ctx.rectangle(0, 96, width, height)
        fill(ctx, PAPER)
    for place, (rank, suit) in enumerate(sample):
        x = width / 2 + 112 * scale * (place - (len(sample) - 1) / 2)
        _lay(ctx, Card(DECKS[number], rank, suit), x, y, scale)
    if number in _BADGED:
        rounded_rect(ctx, 203, 87, 124, 26, 13)
        fill(ctx, darker(BLUE, 0.2), keep=True)
        stroke(ctx, WHITE, 1.2)


def settings_preview(ctx, width, height, number):
    _felt(ctx, width, height)
    for side, (rank, suit) in ((-1, (1, Suit.SPADES)), (1, (12, Suit.HEARTS))):
        _lay(ctx, Card(DECKS[number], rank, suit), width / 2 + 30.5 * side, height / 2, 0.55)


def _felt(ctx, width, height):
    flood(ctx, radial(width / 2, height / 2, width * 0.8, FELT, FELT_DARK))


def _lay(ctx, card, x, y, scale):
    with placed(ctx, x, y, scale), soft_shadow(ctx, 2.5, (0, 2), alpha(BLACK, 0.5)):
        ctx.translate(-blank.MIDDLE_X, -blank.MIDDLE_Y)
        card.paint(ctx, blank.WIDTH, blank.HEIGHT)


def jobs():
    kinds = (("newCardPreview", _PICKER_SIZE, picker_preview),
             ("settingsCardPreview", _SETTINGS_SIZE, settings_preview))
    return [Picture(f"{name}_{number}.webp", size, partial(painter, number=number), "Decks")
            for name, size, painter in kinds for number in DECKS]

"""Other cuts of the four pips, and the finishes that a pip is printed in.

A finish turns only the outline by `degrees`, so that the light falls alike on every pip.
"""

from art.paint import clipped, fill, linear, radial, stroke
from art.palette import WHITE, alpha, darker, lighter, rgb
from art.shapes import ellipse
from art.suits import Suit, pip

ROUND_PIPS = {
    Suit.CLUBS: "M0-49 C17-49 28-33 22-17 C37-18 49-8 49 8 C49 32 20 39 6 22 L14 43 Q16 49 9 49 "
                "H-9 Q-16 49-14 43 L-6 22 C-20 39-49 32-49 8 C-49-8-37-18-22-17 "
                "C-28-33-17-49 0-49Z",
    Suit.SPADES: "M-6-46 Q0-52 6-46 C20-31 46-15 46 9 C46 33 18 39 6 23 L14 43 Q16 49 9 49 H-9 "
                 "Q-16 49-14 43 L-6 23 C-18 39-46 33-46 9 C-46-15-20-31-6-46Z",
    Suit.HEARTS: "M0-30 C12-53 49-49 49-16 C49 9 22 31 6 43 Q0 48-6 43 C-22 31-49 9-49-16 "
                 "C-49-49-12-53 0-30Z",
    Suit.DIAMONDS: "M-7-46 Q0-54 7-46 L40-7 Q45 0 40 7 L7 46 Q0 54-7 46 L-40 7 Q-45 0-40-7Z",
}

ANGULAR_PIPS = {
    Suit.CLUBS: "M0-50 C18-50 29-31 20-15 C36-20 50-8 50 8 C50 34 14 40 4 16 L18 50 H-18 L-4 16 "
                "C-14 40-50 34-50 8 C-50-8-36-20-20-15 C-29-31-18-50 0-50Z",
    Suit.SPADES: "M0-51 L40-9 C60 14 28 48 3 22 L18 50 H-18 L-3 22 C-28 48-60 14-40-9Z",
    Suit.HEARTS: "M0-33 C24-62 68-27 41 4 L0 48 L-41 4 C-68-27-24-62 0-33Z",
    Suit.DIAMONDS: "M0-51 L43 0 L0 51 L-43 0Z",
}

GILT = rgb("#c29a45")


def plain(ctx, card, height, degrees):
    _trace(ctx, card, height, degrees)
    fill(ctx, card.ink)


def shaded(ctx, card, height, degrees):
    _trace(ctx, card, height, degrees)
    fill(ctx, linear(-height / 3, -height / 2, height / 3, height / 2,
                     lighter(card.ink, 0.14), card.ink, darker(card.ink, 0.16)))


def glossy(ctx, card, height, degrees):
    _trace(ctx, card, height, degrees)
    fill(ctx, radial(0, height * 0.15, height * 0.6, lighter(card.ink, 0.12),
                     darker(card.ink, 0.22)), keep=True)
    with clipped(ctx):
        ellipse(ctx, -height * 0.2, -height * 0.42, height * 0.62, height * 0.42)
        fill(ctx, linear(0, -height / 2, 0, 0, alpha(WHITE, 0.5), alpha(WHITE, 0.12)))


def faceted(ctx, card, height, degrees):
    _trace(ctx, card, height, degrees)
    fill(ctx, linear(-1, 0, 1, 0, (0.49, lighter(card.ink, 0.2)), (0.51, card.ink)))


def gilded(ctx, card, height, degrees):
    _trace(ctx, card, height, degrees)
    stroke(ctx, GILT, 1.5 + height / 28, keep=True)
    fill(ctx, card.ink)


def engraved(ctx, card, height, degrees):
    """A fine inner line, with one half hatched."""
    plain(ctx, card, height, degrees)
    _trace(ctx, card, height * 0.7, degrees)
    stroke(ctx, card.deck.paper, 0.3 + height / 110, keep=True)
    with clipped(ctx):
        for step in range(-20, 21):
            ctx.rectangle(-height, step * 1.6, height, 0.55)
        fill(ctx, card.deck.paper)


def glowing(ctx, card, height, degrees):
    ctx.rectangle(-height, -height, 2 * height, 2 * height)
    fill(ctx, radial(0, 0, height * 0.9, alpha(card.ink, 0.3), alpha(card.ink, 0)))
    shaded(ctx, card, height, degrees)


def _trace(ctx, card, height, degrees):
    pip(ctx, card.suit, 0, 0, height, degrees, outlines=card.deck.outlines)

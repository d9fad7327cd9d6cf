"""How a court figure is set on the card."""

import math

from art.cards.blank import HEADER, HEIGHT, MIDDLE_X, MIDDLE_Y, WIDTH, both_ends
from art.cards.figures import costumes, layers
from art.cards.figures.profiles import profile
from art.cards.figures.royals import royal
from art.cards.pips import GILT
from art.cards.spots import CENTRE_Y
from art.paint import clipped, fill, flood, placed, radial, stroke, vertical
from art.palette import GOLD, lighter, mix
from art.shapes import circle, ellipse, path, polar, polygon, rounded_rect
from art.suits import Suit


def bust(ctx, card, costume=costumes.full_colour, figure=royal, scale=1.04, bottom=HEIGHT):
    """The figure rises from `bottom`; the royals of one colour face opposite ways."""
    mirror = _feathered(card) or card.suit in (Suit.CLUBS, Suit.DIAMONDS)
    with placed(ctx, MIDDLE_X, bottom - 102 * scale, scale, mirror=mirror):
        layers.draw(ctx, figure(card.rank, card.suit), costume(card))


def haloed(ctx, card, tint=0.13, **options):
    """A bust before a disc of the suit's colour."""
    circle(ctx, MIDDLE_X, CENTRE_Y + 2, 45)
    fill(ctx, mix(card.deck.paper, card.ink, tint))
    bust(ctx, card, **options)


def arched(ctx, card, costume=costumes.full_colour):
    """A bust in a gilt window, with rays behind it."""
    window = f"M9 141 V85 C9 60 30 {HEADER} 52 {HEADER} C74 {HEADER} 95 60 95 85 V141Z"
    path(ctx, window)
    with clipped(ctx):
        flood(ctx, mix(card.deck.paper, GOLD, 0.14))
        for degrees in range(0, 360, 20):
            polygon(ctx, [polar(MIDDLE_X, 88, reach, degrees + turn)
                          for reach, turn in ((0, 0), (80, -5), (80, 5))])
        fill(ctx, mix(card.deck.paper, GOLD, 0.4))
        bust(ctx, card, costume, scale=0.92, bottom=142)
    path(ctx, window)
    stroke(ctx, GILT, 1.8)


def medallion(ctx, card, costume=costumes.flat):
    circle(ctx, MIDDLE_X, CENTRE_Y, 46)
    with clipped(ctx):
        flood(ctx, vertical(HEADER, HEIGHT, mix(card.deck.paper, card.ink, 0.25),
                            mix(card.deck.paper, card.ink, 0.55)))
        bust(ctx, card, costume, scale=0.98, bottom=152)
    circle(ctx, MIDDLE_X, CENTRE_Y, 46)
    stroke(ctx, card.ink, 2)


def cameo(ctx, card, costume, figure=profile):
    """A profile on an oval of the suit's ink, in a beaded gilt frame."""
    ring = (MIDDLE_X, CENTRE_Y + 1, 43, 50)
    ellipse(ctx, *ring)
    with clipped(ctx):
        flood(ctx, radial(MIDDLE_X, CENTRE_Y - 10, 60, lighter(card.ink, 0.12), card.ink))
        bust(ctx, card, costume, figure, scale=0.86, bottom=HEIGHT - 7)
    ellipse(ctx, *ring)
    stroke(ctx, GILT, 2.6)
    x, y, radius_x, radius_y = ring
    for step in range(72):
        angle = math.tau * step / 72
        circle(ctx, x + (radius_x - 3.4) * math.cos(angle), y + (radius_y - 3.4) * math.sin(angle),
               0.7)
    fill(ctx, GILT)


def double_ended(ctx, card):
    """Two half figures that meet at a belt, their crowns between the indices."""
    style = costumes.full_colour(card)
    for _ in both_ends(ctx):
        ctx.rectangle(0, 0, WIDTH, MIDDLE_Y)
        with clipped(ctx), placed(ctx, MIDDLE_X, 11, 0.76, mirror=_feathered(card)):
            layers.draw(ctx, royal(card.rank, card.suit, lowered=20), style)
    rounded_rect(ctx, 13, MIDDLE_Y - 3, WIDTH - 26, 6, 3)
    style.paint(ctx, "gold", edged=True)
    for step in range(-4, 5):
        circle(ctx, MIDDLE_X + 8.4 * step, MIDDLE_Y, 1.5)
        style.paint(ctx, "cloak" if step % 2 else "jewel", edged=False)


def _feathered(card):
    """A jack is mirrored, which takes his feather away from the pip and under the slim letter."""
    return card.rank == 11

"""What aces and number cards show under the header."""

from art.cards.blank import HEADER, HEIGHT, MIDDLE_X
from art.cards.pips import GILT
from art.paint import both_sides, fill, placed, stroke
from art.palette import alpha
from art.shapes import circle, path, polar, polyline

CENTRE_Y = (HEADER + HEIGHT) / 2 - 2


def _pairs(*rows):
    return [(side, row) for row in rows for side in (-1, 1)]


# By rank: pip height, distance of the side columns, and each pip's column and row from -1 to 1.
_LAYOUTS = {
    2: (36, 0, [(0, -0.85), (0, 0.85)]),
    3: (29, 0, [(0, -1), (0, 0), (0, 1)]),
    4: (33, 22, _pairs(-0.85, 0.85)),
    5: (29, 26, _pairs(-1, 1) + [(0, 0)]),
    6: (28, 22, _pairs(-1, 0, 1)),
    7: (25, 28, _pairs(-1, 0, 1) + [(0, -0.5)]),
    8: (25, 28, _pairs(-1, 0, 1) + [(0, -0.5), (0, 0.5)]),
    9: (21.5, 28, _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, 0)]),
    10: (21.5, 28, _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, -2 / 3), (0, 2 / 3)]),
}


def counted(ctx, card, scale=1.0, turned=True):
    """The customary layout; with `turned`, the lower pips stand on their heads."""
    height, spread, places = _LAYOUTS[card.rank]
    with placed(ctx, MIDDLE_X, CENTRE_Y, scale):
        for column, row in places:
            card.draw_pip(ctx, column * spread, row * (47 - height / 2), height,
                          180 if turned and row > 0 else 0)


def single(ctx, card, height=76, y=CENTRE_Y):
    card.draw_pip(ctx, MIDDLE_X, y, height)


def numeral(ctx, card):
    """The rank once more, as large as it fits."""
    height, widest = 70, 86
    card.draw_rank(ctx, MIDDLE_X - card.rank_width(height, widest) / 2, CENTRE_Y + 1 - height / 2,
                   height, widest)


def wreath(ctx, card):
    """The pips stand in a ring, like petals."""
    height = min(34, 100 / (card.rank / 2.5 + 1.3))
    radius = min(46 - height / 2, 18 + 3 * card.rank)
    circle(ctx, MIDDLE_X, CENTRE_Y, radius - height / 2 - 3)
    fill(ctx, alpha(card.ink, 0.16))
    for step in range(card.rank):
        degrees = 360 * step / card.rank
        card.draw_pip(ctx, *polar(MIDDLE_X, CENTRE_Y, radius, degrees), height, degrees)


def laurelled(ctx, card):
    """An ace between two golden sprays."""
    for _ in both_sides(ctx, MIDDLE_X, CENTRE_Y):
        polyline(ctx, [polar(0, 0, 38, degrees) for degrees in range(42, 190, 4)])
        stroke(ctx, GILT, 0.9)
        for degrees in range(48, 176, 15):
            for splay in (-32, 32):
                with placed(ctx, *polar(0, 0, 38, degrees), degrees=degrees - 90 + splay):
                    path(ctx, "M0 0 Q4-5 0-11 Q-4-5 0 0Z")
        fill(ctx, GILT)
    card.draw_pip(ctx, MIDDLE_X, CENTRE_Y - 3, 52)

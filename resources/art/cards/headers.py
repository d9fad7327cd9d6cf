"""Rank and suit, side by side in the strip that stays visible in a column."""

from art.cards.blank import HEADER, MIDDLE_X, WIDTH, both_ends
from art.paint import fill
from art.palette import WHITE


def split(ctx, card, height=31, margin=7, paint=None):
    """Rank on the left, suit on the right."""
    card.draw_rank(ctx, margin, margin, height, WIDTH - 2 * margin - height * 1.1 - 8, paint)
    card.draw_plain_pip(ctx, WIDTH - margin - height / 2, margin + height / 2, height * 1.06, paint)


def joined(ctx, card, height=30, margin=7, centred=False):
    """The suit follows the rank like a second letter."""
    widest, gap = height * 1.45, 5
    rank_width = card.rank_width(height, widest)
    left = MIDDLE_X - (rank_width + gap + height) / 2 if centred else margin
    card.draw_rank(ctx, left, margin, height, widest)
    card.draw_plain_pip(ctx, left + rank_width + gap + height / 2, margin + height / 2,
                        height * 1.04)


def band(ctx, card):
    """White on a band of the suit's colour."""
    ctx.rectangle(0, 0, WIDTH, HEADER - 1)
    fill(ctx, card.ink)
    split(ctx, card, height=31, margin=6, paint=WHITE)


def traditional(ctx, card):
    """Court cards can be read from either end."""
    for _ in both_ends(ctx) if card.rank > 10 else range(1):
        card.draw_rank(ctx, 6, 7, 28, 44 if card.rank == 10 else 27)
        card.draw_plain_pip(ctx, WIDTH - 19, 21, 28)

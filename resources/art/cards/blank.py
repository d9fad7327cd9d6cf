"""The blank card that faces, backs and empty places share."""

from contextlib import contextmanager

from art.paint import clipped, placed, stroke
from art.palette import BLACK, alpha
from art.shapes import rounded_rect

# Columns overlap slightly on the table, so the card leaves a clear margin inside its frame.
FRAME = (110, 155)
WIDTH, HEIGHT = 104, 149
MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2
CORNER = 8

# In a column, only this much of a card is sure to show.
HEADER = 44


def outline(ctx, inset=0):
    rounded_rect(ctx, inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset,
                 max(CORNER - inset * 0.8, 2))


def centred(ctx, width, height):
    """Moves the origin to the top left of a card in the middle of a picture of this size."""
    return placed(ctx, (width - WIDTH) / 2, (height - HEIGHT) / 2)


@contextmanager
def printed(ctx, edge=alpha(BLACK, 0.42)):
    """Confines the block to the card, then draws the card's edge."""
    outline(ctx)
    with clipped(ctx):
        yield
        outline(ctx)
        stroke(ctx, edge, 2)


def both_ends(ctx):
    """Runs the loop's body twice, the second time upside down."""
    yield
    with placed(ctx, WIDTH, HEIGHT, degrees=180):
        yield

"""The blank card that faces, backs and empty places share."""

from contextlib import contextmanager

from art.paint import clipped, placed, stroke
from art.palette import BLACK, alpha
from art.shapes import rounded_rect

# Columns overlap slightly on the table, so the card leaves a clear margin inside its frame.
FRAME = (110, 155)
# The celebrations that draw figures shrink the cards to sizes meant for frames this many points across,
# so the faces, and what lies under or over a card on the table, are drawn that much finer. The table
# scales its cards by the frame and shows them as large as before, with the same pixels. The backs keep
# their size for the style picker; a card shrinks its back to its face.
ACROSS = 80
DENSITY = FRAME[0] / ACROSS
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

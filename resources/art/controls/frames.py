"""Frames around the style previews, and the controls that live in the table's sheet."""

import cairo

from art.controls import icons
from art.controls.surfaces import BLUE, GOLD, GREEN, GREY, inner_edge, picture
from art.controls.symbols import badge
from art.paint import fill, flood, linear, vertical
from art.palette import BLACK, PAPER, WHITE, alpha
from art.shapes import rounded_rect


def selection(ctx, w, h, radius, width, tone=GOLD):
    rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, radius)
    inner_edge(ctx, width, vertical(0, h, tone.light, tone.base, tone.base))


def mat(ctx, w, h, border, radius):
    """Black like the lists, so that it rounds the corners of the preview under it."""
    window = border, border, w - 2 * border, h - 2 * border, radius
    ctx.rectangle(0, 0, w, h)
    rounded_rect(ctx, *window)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    fill(ctx, BLACK)
    rounded_rect(ctx, *window)
    inner_edge(ctx, 0.6, alpha(WHITE, 0.3))


def hairline(ctx, w, h, radius):
    rounded_rect(ctx, 0, 0, w, h, radius)
    inner_edge(ctx, 1.4, alpha(WHITE, 0.22))


def plate(ctx, w, h, radius):
    """The paper of the decks' credit bands, for a credit that stands on the black of the lists."""
    rounded_rect(ctx, 0, 0, w, h, radius)
    fill(ctx, PAPER)


def divider(ctx, w, h):
    flood(ctx, linear(0, 0, w, 0, *(alpha(WHITE, share) for share in (0.2, 1, 1, 1, 0.2))))


def sheet_frames():
    return [
        picture("backgroundFrame", 72, 54, mat, 2.5, 4),
        picture("selectedFrame", 84, 58, selection, 8, 2.5, BLUE),
        picture("trennlinie", 300, 2, divider),
        picture("checkGreen", 24, 24, badge, GREEN, icons.check),
        picture("checkGrey", 24, 24, badge, GREY, icons.check),
    ]


def jobs():
    return [
        picture("backgroundFrameBacks", 112, 160, hairline, 9),
        picture("backgroundFrameFaces", 380, 141, mat, 3, 11),
        picture("creditPlate", 58, 11, plate, 3),
        picture("selectedFrameYellow", 140, 105, selection, 11, 4.5),
        picture("selectedFrameYellowBack", 123, 171, selection, 14, 6),
        picture("selectedFrameYellowFace", 358, 136, selection, 14, 5.5),
    ]

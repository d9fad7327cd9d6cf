"""What controls are made of: tones, raised faces, dark plates and gold."""

from typing import NamedTuple

from art import palette
from art.paint import fill, radial, soft_shadow, stroke, vertical
from art.palette import BLACK, PANEL, WHITE, alpha, darker, lighter, mix, rgb
from art.shapes import circle, rounded_rect
from pipeline.jobs import Picture


class Tone(NamedTuple):
    light: tuple
    base: tuple
    deep: tuple


def _tone(colour):
    return Tone(lighter(colour, 0.1), darker(colour, 0.17), darker(colour, 0.47))


GREEN = _tone(palette.GREEN)
BLUE = _tone(palette.BLUE)
RED = _tone(palette.RED)
GREY = _tone(darker(palette.GREY, 0.18))
SLATE = _tone(rgb("#30373d"))
AMBER = _tone(rgb("#eda625"))
FELT = Tone(palette.FELT, mix(palette.FELT, palette.FELT_DARK, 0.7), palette.FELT_DARK)
GOLD = Tone(palette.GOLD_LIGHT, palette.GOLD, palette.GOLD_DARK)
SILVER = Tone(WHITE, rgb("#c5cdd6"), rgb("#6f7a87"))

LIP = 3


def picture(name, width, height, painter, *details):
    """One row of a table of pictures: `painter(ctx, width, height, *details)` draws it."""
    return Picture(f"{name}.webp", (width, height), lambda *canvas: painter(*canvas, *details))


def cast_shadow(ctx, blur, drop, opacity, tint=BLACK):
    """Draws only the shadow of the current path, and keeps the path."""
    outline = ctx.copy_path()
    with soft_shadow(ctx, blur, (0, drop), alpha(tint, opacity), only_shadow=True):
        fill(ctx, BLACK)
    ctx.append_path(outline)


def inner_edge(ctx, width, paint):
    """Strokes the inside of the current path."""
    ctx.save()
    ctx.clip_preserve()
    stroke(ctx, paint, 2 * width)
    ctx.restore()


def glow(ctx, x, y, radius, tint):
    circle(ctx, x, y, radius)
    fades = (alpha(tint, tint[3] * share) for share in (1, 0.82, 0.45, 0.14, 0))
    fill(ctx, radial(x, y, radius, *fades))


def raised(ctx, x, y, w, h, radius, tone, lip=LIP):
    """A button face of the given bounds, standing on a darker lip."""
    rounded_rect(ctx, x, y, w, h + lip, radius)
    cast_shadow(ctx, blur=0.7, drop=0.6, opacity=0.4)
    fill(ctx, tone.deep)
    rounded_rect(ctx, x, y, w, h, radius)
    fill(ctx, vertical(y, y + h, tone.light, tone.base), keep=True)
    inner_edge(ctx, 0.8, vertical(y, y + h, *(alpha(WHITE, share) for share in (0.38, 0.06, 0.08))))


def plate(ctx, x, y, w, h, radius, opacity=1.0, ground=PANEL):
    """A near-black panel with a hairline rim."""
    rounded_rect(ctx, x, y, w, h, radius)
    ground = alpha(ground, opacity)
    fill(ctx, vertical(y, y + h, lighter(ground, 0.05), darker(ground, 0.25)), keep=True)
    inner_edge(ctx, 0.6, vertical(y, y + h, alpha(WHITE, 0.22), alpha(WHITE, 0.1)))


def metal(ctx, tone=GOLD, edge=1.0):
    """Fills the current path with polished metal inside a darker edge."""
    _, top, _, bottom = ctx.path_extents()
    stroke(ctx, tone.deep, 2 * edge, keep=True)
    fill(ctx, vertical(top, bottom, tone.light, tone.base, tone.base))


def disc(ctx, x, y, radius, top, bottom=None):
    circle(ctx, x, y, radius)
    fill(ctx, vertical(y - radius, y + radius, top, bottom or top))

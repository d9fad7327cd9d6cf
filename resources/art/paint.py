"""Filling, stroking, gradients and soft shadows. A `paint` is a colour or a Cairo pattern."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image, ImageFilter

from art.palette import BLACK, alpha


def use(ctx, paint):
    if isinstance(paint, cairo.Pattern):
        ctx.set_source(paint)
    else:
        ctx.set_source_rgba(*paint)


def flood(ctx, paint):
    use(ctx, paint)
    ctx.paint()


def fill(ctx, paint, keep=False):
    """Fills the current path; `keep` leaves it for a following stroke."""
    use(ctx, paint)
    ctx.fill_preserve()
    if not keep:
        ctx.new_path()


def stroke(ctx, paint, width, keep=False):
    """Strokes the current path with round ends and joins."""
    use(ctx, paint)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    if not keep:
        ctx.new_path()


def linear(x0, y0, x1, y1, *stops):
    """Stops are colours, spread evenly, or (offset, colour) pairs."""
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), stops)


def vertical(top, bottom, *stops):
    return linear(0, top, 0, bottom, *stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


@contextmanager
def placed(ctx, x=0, y=0, scale=1, degrees=0, mirror=False):
    """Draws the block with its origin at (x, y), scaled, turned clockwise and mirrored."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(degrees))
    ctx.scale(-scale if mirror else scale, scale)
    yield
    ctx.restore()


def turns(ctx, count, start=0):
    """Runs a loop body `count` times, turned evenly about the origin from `start` degrees on."""
    for index in range(count):
        with placed(ctx, degrees=start + 360 * index / count):
            yield index


def both_sides(ctx, x=0, y=0):
    """Runs a loop body with its origin at (x, y), as it stands and mirrored."""
    for mirror in (False, True):
        with placed(ctx, x, y, mirror=mirror):
            yield mirror


@contextmanager
def clipped(ctx):
    """Confines the block to the current path."""
    ctx.save()
    ctx.clip()
    yield
    ctx.restore()


@contextmanager
def soft_shadow(ctx, blur, offset=(0, 0), colour=alpha(BLACK, 0.4), only_shadow=False):
    """Puts a blurred shadow (or, in a light colour, a glow) under what the block draws."""
    ctx.push_group()
    yield
    drawing = ctx.pop_group()
    target = ctx.get_target()
    size = target.get_width(), target.get_height()
    mask = cairo.ImageSurface(cairo.FORMAT_A8, *size)
    mask_ctx = cairo.Context(mask)
    mask_ctx.set_matrix(ctx.get_matrix())
    mask_ctx.translate(*offset)
    flood(mask_ctx, drawing)
    _blur(mask, math.hypot(*ctx.user_to_device_distance(blur, 0)))
    ctx.save()
    ctx.identity_matrix()
    use(ctx, colour)
    ctx.mask_surface(mask)
    ctx.restore()
    if not only_shadow:
        flood(ctx, drawing)


def _blur(mask, pixels):
    mask.flush()
    size, stride = (mask.get_width(), mask.get_height()), mask.get_stride()
    image = Image.frombytes("L", size, bytes(mask.get_data()), "raw", "L", stride)
    mask.get_data()[:] = image.filter(ImageFilter.GaussianBlur(pixels)).tobytes("raw", "L", stride)
    mask.mark_dirty()


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        offset, colour = stop if len(stop) == 2 else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(offset, *colour)
    return gradient

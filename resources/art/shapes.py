"""Outlines. Each adds to the current path; art.paint fills or strokes it."""

import math
import re
from functools import cache

_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "Z": 0}


def rounded_rect(ctx, x, y, width, height, radius):
    radius = min(radius, width / 2, height / 2)
    left, top = x + radius, y + radius
    right, bottom = x + width - radius, y + height - radius
    ctx.new_sub_path()
    for quarter, centre in enumerate(((right, bottom), (left, bottom), (left, top), (right, top))):
        ctx.arc(*centre, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
    ctx.close_path()


def circle(ctx, x, y, radius):
    ctx.new_sub_path()
    ctx.arc(x, y, radius, 0, math.tau)
    ctx.close_path()


def ellipse(ctx, x, y, radius_x, radius_y):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(radius_x, radius_y)
    circle(ctx, 0, 0, 1)
    ctx.restore()


def polyline(ctx, points):
    ctx.new_sub_path()
    for point in points:
        ctx.line_to(*point)


def polygon(ctx, points):
    polyline(ctx, points)
    ctx.close_path()


def polar(x, y, radius, degrees):
    """The point `radius` away from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(ctx, x, y, outer, inner, points=5):
    polygon(ctx, [polar(x, y, inner if corner % 2 else outer, 180 * corner / points)
                  for corner in range(2 * points)])


def path(ctx, data):
    """SVG path data, limited to the absolute commands M, L, H, V, C, Q and Z."""
    for command, numbers in _segments(data):
        x, y = ctx.get_current_point()
        if command == "M":
            ctx.move_to(*numbers)
        elif command == "L":
            ctx.line_to(*numbers)
        elif command == "H":
            ctx.line_to(numbers[0], y)
        elif command == "V":
            ctx.line_to(x, numbers[0])
        elif command == "C":
            ctx.curve_to(*numbers)
        elif command == "Q":
            via_x, via_y, end_x, end_y = numbers
            ctx.curve_to((x + 2 * via_x) / 3, (y + 2 * via_y) / 3,
                         (end_x + 2 * via_x) / 3, (end_y + 2 * via_y) / 3, end_x, end_y)
        else:
            ctx.close_path()


@cache
def _segments(data):
    segments = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        numbers = [float(number) for number in re.findall(r"-?\d*\.?\d+", text)]
        count = _ARGUMENT_COUNTS[command]
        for start in range(0, len(numbers), count) if count else (0,):
            repeated_move = command == "M" and start > 0
            segments.append(("L" if repeated_move else command, numbers[start:start + count]))
    return segments

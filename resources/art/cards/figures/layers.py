"""The layers that a figure is made of, and the styles that they can be painted in.

A layer names a role ("skin", "robe"); the style gives the role its colour.
"""

from dataclasses import dataclass

from art.paint import clipped, fill, placed, stroke
from art.shapes import circle, path, polyline
from art.suits import Suit, pip


@dataclass(frozen=True)
class Style:
    colours: dict
    suit: Suit
    contour: float = 0.9  # width of the line around shapes; 0 for flat colour

    def paint(self, ctx, role, edged):
        fill(ctx, self.colours[role], keep=True)
        if edged and self.contour:
            stroke(ctx, self.colours["line"], self.contour)
        ctx.new_path()


@dataclass(frozen=True)
class Shape:
    """With `twin`, the path is repeated mirrored; an open half that starts and ends on the
    middle line then makes one symmetric shape. `weave` names a cloth pattern."""

    role: str
    data: str
    twin: bool = True
    edged: bool = True
    weave: str | None = None

    def draw(self, ctx, style):
        _trace(ctx, self.data, self.twin)
        if self.weave:
            fill(ctx, style.colours[self.role], keep=True)
            with clipped(ctx):
                _WEAVES[self.weave](ctx, style.colours)
            _trace(ctx, self.data, self.twin)
            stroke(ctx, style.colours["line"], style.contour)
        else:
            style.paint(ctx, self.role, self.edged)


@dataclass(frozen=True)
class Line:
    role: str
    width: float
    data: str
    twin: bool = True

    def draw(self, ctx, style):
        _trace(ctx, self.data, self.twin)
        stroke(ctx, style.colours[self.role], self.width)


@dataclass(frozen=True)
class Dots:
    role: str
    radius: float
    centres: list
    twin: bool = True
    edged: bool = True

    def draw(self, ctx, style):
        for x, y in self.centres:
            for side in (x, -x) if self.twin and x else (x,):
                circle(ctx, side, y, self.radius)
                style.paint(ctx, self.role, self.edged)


@dataclass(frozen=True)
class Emblem:
    """The card's own pip."""

    role: str
    x: float
    y: float
    height: float

    def draw(self, ctx, style):
        pip(ctx, style.suit, self.x, self.y, self.height)
        fill(ctx, style.colours[self.role])


@dataclass(frozen=True)
class Moved:
    layers: list
    x: float = 0
    y: float = 0
    degrees: float = 0

    def draw(self, ctx, style):
        with placed(ctx, self.x, self.y, degrees=self.degrees):
            draw(ctx, self.layers, style)


def draw(ctx, layers, style):
    for layer in layers:
        layer.draw(ctx, style)


def _trace(ctx, data, twin):
    path(ctx, data)
    if twin:
        with placed(ctx, mirror=True):
            path(ctx, data)


def _staggered(step):
    return [(column * step + row % 2 * step / 2, 56 + row * step * 0.8)
            for row in range(12) for column in range(-8, 9)]


def _ermine(ctx, colours):
    for x, y in _staggered(9):
        with placed(ctx, x, y):
            path(ctx, "M0-2.2 Q2.4 2 0 2.2 Q-2.4 2 0-2.2Z")
    fill(ctx, colours["line"])


def _brocade(ctx, colours):
    for x, y in _staggered(8):
        pip(ctx, Suit.DIAMONDS, x, y, 3.8)
    fill(ctx, colours["gold"])


def _lattice(ctx, colours):
    for x in range(-102, 103, 6):
        polyline(ctx, [(x, 55), (x + 50, 110)])
        polyline(ctx, [(x, 55), (x - 50, 110)])
    stroke(ctx, colours["gold"], 0.7)


def _stripes(ctx, colours):
    for x in range(-49, 50, 7):
        ctx.move_to(x * 0.6, 58)
        ctx.curve_to(x, 68, x * 1.1, 85, x * 1.05, 106)
    stroke(ctx, colours["gold"], 2)


def _chevrons(ctx, colours):
    for y in range(50, 150, 7):
        polyline(ctx, [(-60, y - 36), (0, y), (60, y - 36)])
    stroke(ctx, colours["gold"], 1.1)


_WEAVES = {"ermine": _ermine, "brocade": _brocade, "lattice": _lattice, "stripes": _stripes,
           "chevrons": _chevrons}

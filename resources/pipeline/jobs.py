"""The kinds of work that a module can list in its `jobs()`.

Every job has `outputs` (paths relative to the output folder), `inputs` (data files that it reads,
beside the Python sources) and `make()`, which returns the bytes of each output in order.
"""

import io
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import cairo
from PIL import Image

PIXELS_PER_POINT = 2


@dataclass(frozen=True)
class Picture:
    """A WebP or PNG file, or a frame of a sheet.

    `painter(ctx, width, height)` draws in points, from the top left, on a transparent ground.
    A WebP file is lossless unless it has a `quality` (1 to 100).
    A frame of a sheet may be finer than the other pictures: with a `density` of 1.5 it is painted as
    usual, and the game draws it at 1 / 1.5 of the size in points, with every pixel.
    """

    name: str
    size: tuple[float, float]
    painter: Callable
    folder: str = "Images"
    quality: int | None = None
    inputs: tuple[Path, ...] = ()
    density: float = 1

    @property
    def outputs(self):
        return (f"{self.folder}/{self.name}",)

    def render(self):
        pixels = tuple(round(side * PIXELS_PER_POINT) for side in self.size)
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *pixels)
        ctx = cairo.Context(surface)
        ctx.scale(PIXELS_PER_POINT, PIXELS_PER_POINT)
        self.painter(ctx, *self.size)
        surface.flush()
        return Image.frombytes("RGBA", pixels, bytes(surface.get_data()), "raw", "BGRa")

    def make(self):
        if self.density != 1:
            raise ValueError(f"{self.name}: only a frame of a sheet can be finer than the other pictures")
        return (encode(self.render(), self.name, self.quality),)


@dataclass(frozen=True)
class Generated:
    """Any other file: `generator()` returns its bytes."""

    name: str
    generator: Callable[[], bytes]
    folder: str
    inputs: tuple[Path, ...] = ()

    @property
    def outputs(self):
        return (f"{self.folder}/{self.name}",)

    def make(self):
        return (self.generator(),)


def encode(image, name, quality=None):
    """The bytes of `image` in the format that the extension of `name` asks for."""
    if image.getextrema()[3] == (255, 255):
        image = image.convert("RGB")
    data = io.BytesIO()
    if name.endswith(".png"):
        image.save(data, "PNG", compress_level=6)
    elif quality is None:
        image.save(data, "WEBP", lossless=True, quality=25, method=1)
    else:
        image.save(data, "WEBP", quality=quality, method=4)
    return data.getvalue()

"""The 27 table backgrounds and their thumbnails."""

import io
from dataclasses import dataclass
from typing import Callable

import numpy as np
from PIL import Image

from art.paint import placed
from art.palette import FELT, GREEN
from art.scenery import cloths, grain, landscapes
from art.sketch import SIDE, box, disc, down, flood, line, shape
from pipeline.jobs import Generated, PIXELS_PER_POINT, Picture, encode

FOLDER = "Backgrounds"
THUMBNAIL = (136, 100)

# Sizes in points. Screens up to twice as long as wide (768 points on a tablet) show a picture at a
# fixed scale; longer ones scale it to fit.
SQUARE = (1024, 1024)  # 4 to 25: shown at 0.7475, never turned
WIDE = (1336, 672)  # 2 and 3: shown at 0.575, turned in portrait
STRETCHED = (1024, 544)  # 1, 26 and 27: stretched over the screen, turned in portrait


@dataclass(frozen=True)
class Material:
    """A colour or a drawn pattern, with the grain of what it is made of."""

    ground: Callable | str | tuple
    grain: Callable
    size: tuple[int, int] = SQUARE
    thumbnail_centre: float = 0.5

    def render(self):
        image = Picture("", self.size, self._paint).render().convert("RGB")
        light = self._light(image.size).astype(np.float32)[..., None]
        return Image.fromarray((np.asarray(image) * light + 0.5).clip(0, 255).astype(np.uint8))

    def thumbnail(self, image):
        half_width = self._thumbnail_span() * image.width / 2
        half_height = half_width * THUMBNAIL[1] / THUMBNAIL[0]
        x, y = image.width / 2, image.height * self.thumbnail_centre
        return image.resize([side * PIXELS_PER_POINT for side in THUMBNAIL], Image.LANCZOS,
                            (x - half_width, y - half_height, x + half_width, y + half_height))

    def _paint(self, ctx, width, _height):
        ctx.scale(width / SIDE, width / SIDE)
        if callable(self.ground):
            self.ground(ctx)
        else:
            flood(ctx, self.ground)

    def _light(self, pixels):
        return self.grain(pixels) * grain.vignette(pixels, 0.46 if self.size == SQUARE else 0.66)

    def _thumbnail_span(self):
        return 0.28


@dataclass(frozen=True)
class Landscape(Material):
    grain: Callable = grain.paper
    thumbnail_centre: float = 0.65

    def _light(self, pixels):
        return self.grain(pixels)

    def _thumbnail_span(self):
        return 0.54


# A phone in landscape looks at the lower part of 8 to 10, 12, 18, 20 to 22 and 24, and at the upper
# part of 23, which is why the landscapes have these numbers.
BACKGROUNDS = {
    1: Material(FELT, grain.felt, STRETCHED),
    2: Material("#65402a", grain.planks, WIDE),
    3: Material("#a26d38", grain.planks, WIDE),
    4: Material("#1f5a96", grain.felt),
    5: Material("#862232", grain.felt),
    6: Material("#4d6473", grain.linen),
    7: Material(cloths.suit_damask, grain.felt),
    8: Landscape(landscapes.mountain_lake),
    9: Landscape(landscapes.green_hills),
    10: Landscape(landscapes.dunes),
    11: Material("#80482a", grain.herringbone),
    12: Landscape(landscapes.misty_forest, thumbnail_centre=0.6),
    13: Material("#6b3a24", grain.leather),
    14: Material("#1c4a46", grain.marble),
    15: Material("#30507c", grain.twill),
    16: Material(cloths.tartan, grain.twill),
    17: Material(cloths.fans, grain.paper),
    18: Landscape(landscapes.lagoon),
    19: Material(cloths.buttoned_velvet, grain.felt),
    20: Landscape(landscapes.winter_night),
    21: Landscape(landscapes.lighthouse),
    22: Landscape(landscapes.autumn_valley),
    23: Landscape(landscapes.aurora, thumbnail_centre=0.54),
    24: Landscape(landscapes.deep_sea),
    25: Material("#5b5f62", grain.planks),
    26: Material("#14757a", grain.felt, STRETCHED),
    27: Material("#383c43", grain.felt, STRETCHED),
}


def background_file(image, name):
    if name.endswith(".webp"):
        return encode(image.convert("RGBA"), name, quality=93)
    # Felt has few shades, so a palette holds it in a quarter of the bytes. Left uncompressed, the picture that
    # the splash waits for decodes three times as fast, for 0.8 MB more.
    data = io.BytesIO()
    image.quantize(128, Image.Quantize.MAXCOVERAGE).save(data, "PNG", compress_level=0)
    return data.getvalue()


@dataclass(frozen=True)
class BackgroundJob:
    """Makes a background and, from the same pixels, its thumbnail."""

    number: int
    inputs = ()

    @property
    def outputs(self):
        picture = "1_Port.png" if self.number == 1 else f"{self.number}.webp"
        thumbnail = f"{self.number}a.webp" if self.number < 9 else f"{self.number}.webp"
        return f"{FOLDER}/Background_{picture}", f"{FOLDER}/BackgroundMini_{thumbnail}"

    def make(self):
        material = BACKGROUNDS[self.number]
        image = material.render()
        thumbnail = material.thumbnail(image).convert("RGBA")
        return background_file(image, self.outputs[0]), encode(thumbnail, self.outputs[1], 92)


def landscape_felt():
    """Background 1 in landscape. The game also draws it, larger, in place of a picture that is missing."""
    return background_file(BACKGROUNDS[1].render(), "Background_1.png")


def own_photo(ctx, width, height):
    """The cell that opens the gallery. The game writes a caption along its bottom edge."""
    flood(ctx, down(0, height, "#414b55", "#232930"))
    for x, degrees, border in ((52, -10, "#98a2ac"), (60, 4, "#f4f4f0")):
        with placed(ctx, x, 39, degrees=degrees):
            box(ctx, -31, -23, 62, 46, border, 3)
            box(ctx, -27, -19, 54, 38, down(-19, 19, "#3f93dc", "#bfe4f4"))
            disc(ctx, 14, -8, 5, "#ffe27a")
            shape(ctx, "M-27 19 V12 L-11-7 L3 9 L11 2 L27 16 V19Z",
                  down(-7, 19, "#4caa58", "#25763e"))
    disc(ctx, 112, 56, 13, GREEN)
    line(ctx, "M105.5 56 H118.5 M112 49.5 V62.5", "#ffffff", 3)


def jobs():
    return [*map(BackgroundJob, BACKGROUNDS),
            Generated("Background_1.png", landscape_felt, FOLDER),
            Picture("BackgroundMini_Custom.webp", THUMBNAIL, own_photo, FOLDER)]

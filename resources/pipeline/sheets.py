"""Packs pictures into a sprite sheet: one texture and a property list of its frames."""

import math
import plistlib
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from pipeline.jobs import Picture, encode

PADDING = 8  # pixels; keeps neighbours apart when a frame is drawn scaled down
MAX_SIDE = 4096


@dataclass(frozen=True)
class Sheet:
    """Makes `name`.plist and `name`.webp. Frames are never rotated or trimmed."""

    name: str
    frames: list[Picture]
    folder: str = "Images"
    quality: int | None = None
    inputs: tuple[Path, ...] = ()

    @property
    def outputs(self):
        # The texture comes first, so that a list on disk never names a missing one.
        return (f"{self.folder}/{self.name}.webp", f"{self.folder}/{self.name}.plist")

    def make(self):
        images = [frame.render() for frame in self.frames]
        size, corners = pack([image.size for image in images])
        texture = Image.new("RGBA", size)
        frames = {}
        for frame, image, (x, y) in zip(self.frames, images, corners):
            texture.paste(image, (x, y))
            frames[frame.name] = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, *image.size)}
            if frame.density != 1:
                frames[frame.name]["density"] = float(frame.density)
        texture_name = f"{self.name}.webp"
        listing = {"frames": frames, "metadata": {"textureFileName": texture_name}}
        return encode(texture, texture_name, self.quality), plistlib.dumps(listing)


def pack(sizes):
    """The size of a roughly square sheet and the top-left corner of each of `sizes` on it."""
    area = sum((width + PADDING) * (height + PADDING) for width, height in sizes)
    widest = max(width for width, _ in sizes) + 2 * PADDING
    limit = min(MAX_SIDE, max(widest, math.ceil(math.sqrt(area) * 1.1)))
    corners = [None] * len(sizes)
    x = y = right = bottom = PADDING
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + PADDING > limit:
            x, y = PADDING, bottom
        corners[index] = (x, y)
        x += width + PADDING
        right, bottom = max(right, x), max(bottom, y + height + PADDING)
    if max(right, bottom) > MAX_SIDE:
        raise ValueError(f"the frames need {right} x {bottom} pixels, more than {MAX_SIDE} a side")
    return (right, bottom), corners

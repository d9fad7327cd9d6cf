#!/usr/bin/python3
"""Lays built pictures and sheet frames side by side, with their names, for a look."""

import argparse
import plistlib
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw

GAP = 10
CAPTION = 12


def natural_order(path):
    return [int(piece) if piece.isdigit() else piece for piece in re.split(r"(\d+)", str(path))]


def pictures(outdir, pattern):
    """Yields (name, image); a frame matches as "folder/sheet.plist/frame"."""
    for path in sorted(outdir.rglob("*"), key=natural_order):
        label = str(path.relative_to(outdir))
        if path.suffix == ".plist":
            yield from frames(path, label, pattern)
        elif (path.suffix in (".webp", ".png") and re.search(pattern, label)
              and not path.with_suffix(".plist").exists()):
            yield path.stem, Image.open(path)


def frames(path, label, pattern):
    listing = plistlib.loads(path.read_bytes())
    texture = Image.open(path.with_name(listing["metadata"]["textureFileName"]))
    for name in sorted(listing["frames"], key=natural_order):
        if re.search(pattern, f"{label}/{name}"):
            x, y, width, height = map(int, re.findall(r"\d+", listing["frames"][name]["frame"]))
            yield Path(name).stem, texture.crop((x, y, x + width, y + height))


def lay_out(entries, width, largest, ground):
    placed, x, y, bottom = [], GAP, GAP, GAP
    for name, image in entries:
        image = image.convert("RGBA")
        image.thumbnail((largest, largest), Image.Resampling.LANCZOS)
        cell = max(image.width, 6 * len(name))
        if x + cell > width:
            x, y = GAP, bottom
        placed.append((name, image, x, y))
        x, bottom = x + cell + GAP, max(bottom, y + CAPTION + image.height + GAP)
    sheet = Image.new("RGB", (width, bottom), ground)
    for name, image, x, y in placed:
        sheet.paste(image, (x, y + CAPTION), image)
        ImageDraw.Draw(sheet).text((x, y), name, fill="white")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("outdir", type=Path, help="the built resources")
    parser.add_argument("pattern", help="regular expression for the paths to show")
    parser.add_argument("sheet", type=Path, help="the PNG file to write")
    parser.add_argument("--width", type=int, default=1800, help="of the sheet, in pixels")
    parser.add_argument("--largest", type=int, default=420, help="longest side of a picture")
    parser.add_argument("--ground", default="#2b6b47", help="colour behind the pictures")
    args = parser.parse_args()
    entries = list(pictures(args.outdir, args.pattern))
    if not entries:
        sys.exit(f"nothing in {args.outdir} matches {args.pattern}")
    lay_out(entries, args.width, args.largest, args.ground).save(args.sheet)


if __name__ == "__main__":
    main()

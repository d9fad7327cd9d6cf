"""The fine structure of materials. Each function gives a brightness factor for every pixel."""

import numpy as np
from PIL import Image


def noise(size, cell_width, cell_height=None, seed=0):
    """Smooth noise of about unit strength whose features are a cell large."""
    cells = (round(size[1] / (cell_height or cell_width)) + 1, round(size[0] / cell_width) + 1)
    values = np.random.default_rng([seed, *cells]).standard_normal(cells, np.float32)
    return np.asarray(Image.fromarray(values).resize(size, Image.BICUBIC))


def coordinates(size):
    return np.arange(size[0], dtype=np.float32), np.arange(size[1], dtype=np.float32)[:, None]


def vignette(size, reach):
    """Darkens towards the rim; `reach` is how far out, in sides, a screen's corners lie."""
    x, y = coordinates(size)
    spread = ((x / size[0] - 0.5) ** 2 + (y / size[1] - 0.5) ** 2) / reach**2
    return 0.5 + 0.58 * np.exp(-1.25 * spread)


def paper(size):
    """Just enough tooth to keep wide gradients from banding."""
    return 1 + 0.012 * noise(size, 2.5)


def felt(size):
    fibres = 0.026 * noise(size, 1.5) + 0.011 * (noise(size, 7, 2) + noise(size, 2, 7))
    return 1 + fibres + 0.006 * noise(size, 18) + 0.005 * noise(size, 110)


def linen(size):
    threads = noise(size, 60, 2) + noise(size, 2, 60)
    return 1 + 0.04 * threads + 0.02 * noise(size, 2) + 0.008 * noise(size, 140)


def twill(size):
    x, y = coordinates(size)
    return linen(size) * (1 + 0.09 * np.sin((x + y) * 0.75) * (1 + 0.4 * noise(size, 4)))


def leather(size):
    pebbles = np.sqrt(np.abs(noise(size, 9)) + 0.05)
    relief = pebbles - np.roll(pebbles, (1, 1), (0, 1))
    patina = 0.025 * noise(size, 170) + 0.012 * noise(size, 40)
    return 0.94 + 0.07 * pebbles + 0.16 * relief + patina


def _turbulence(size, cell, seed):
    return sum(noise(size, cell / 2**octave, seed=seed) / 1.9**octave for octave in range(7))


def marble(size):
    x, y = coordinates(size)
    bold = np.abs(np.sin((x + 1.3 * y) / 120 + 0.55 * _turbulence(size, 420, 1)))
    clouds = _turbulence(size, 240, 2)
    fine = np.abs(np.sin((x - 0.4 * y) / 170 + clouds))
    veins = 0.2 * np.exp(-16 * bold) + 0.2 * np.exp(-2.5 * bold) + 0.1 * np.exp(-14 * fine)
    return 0.92 + veins + 0.05 * clouds


def _timber(size):
    """Wood whose grain runs from left to right."""
    wander = 1.5 * noise(size, 640, 110) + 0.12 * noise(size, 90, 24)
    rings = (coordinates(size)[1] / 19 + wander) % 1
    late_wood = rings**3 * np.minimum((1 - rings) * 7, 1)
    pores = 0.035 * noise(size, 36, 1.6) + 0.03 * noise(size, 420, 7)
    return 1.03 - 0.22 * late_wood + pores + 0.035 * noise(size, 700, 60)


def _boards(size, board, along, athwart, length, width):
    """Numbered boards, each cut from its own place in the timber, with grooves between them."""
    rng = np.random.default_rng(3)
    board = board % 997
    rows, columns = (rng.integers(0, side, 997)[board] for side in (2048 - width, 2048 - length))
    wood = _timber((2048, 2048))[rows + athwart, columns + along]
    edge = np.minimum(np.minimum(athwart, width - athwart), np.minimum(along, length - along))
    return wood * rng.uniform(0.88, 1.1, 997)[board] * (1 - 0.55 * np.exp(-edge / 1.6))


def planks(size, length=1700, width=168):
    x, y = (axis.astype(int) for axis in coordinates(size))
    row = y // width
    x = x + row * 1051
    return _boards(size, row * 31 + x // length, x % length, y % width, length, width)


def herringbone(size, width=72, ratio=5):
    x, y = coordinates(size)
    u, v = ((x + y) * 0.7071).astype(int), ((y - x + size[0]) * 0.7071).astype(int)
    column, row = u // width, v // width
    place = (column - row) % (2 * ratio)
    lying = place < ratio
    step = np.where(lying, place, 2 * ratio - 1 - place)
    board = np.where(lying, (column - step) * 61 + row, column * 61 + row - step + 500)
    along = step * width + np.where(lying, u, v) % width
    wood = _boards(size, board, along, np.where(lying, v, u) % width, width * ratio, width)
    return wood * np.where(lying, 1.04, 0.96)

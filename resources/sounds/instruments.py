"""The voices of the effects and the music: pitched instruments, then paper and brushes."""

import numpy as np

from sounds.synth import clock, faded, mix, noise, normalised, sine, struck


def chime(frequency, seconds=0.9):
    ring = seconds / 4
    return struck(frequency, seconds, [(1, 1, ring), (2, 0.22, ring / 2), (4.1, 0.07, ring / 5)])


def marimba(frequency, seconds=0.3):
    return struck(frequency, seconds, [(1, 1, seconds / 5), (3.9, 0.25, seconds / 18)])


def harp(frequency, seconds=1.0):
    return struck(frequency, seconds, [(n, n**-1.7, seconds / (3 + n)) for n in range(1, 8)])


def vibraphone(frequency, seconds):
    tone = struck(frequency, seconds, [(1, 1, 1.3), (4, 0.14, 0.22), (10, 0.015, 0.05)], 0.005)
    return tone * (1 + 0.2 * sine(4.6, clock(seconds)))


def upright_bass(frequency, seconds):
    # Strong overtones carry the line on speakers too small for the fundamental.
    partials = [(1, 1, 0.7), (2, 0.75, 0.45), (3, 0.4, 0.3), (4, 0.2, 0.16), (5, 0.1, 0.1)]
    return struck(frequency, seconds, partials, 0.008)


def electric_piano(frequency, seconds):
    time = clock(seconds)
    bark = (0.35 + 1.1 * np.exp(-time / 0.25)) * sine(frequency, time)
    return faded(np.sin(2 * np.pi * frequency * time + bark) * np.exp(-time / 1.5), 0.006, 0.12)


def horn(frequency, seconds):
    time = clock(seconds)
    swell = (1 - np.exp(-time / 0.03)) * np.exp(-time / 1.4)
    wavering = time + 0.00008 * sine(5.2, time) * np.minimum(time / 0.5, 1)
    tone = sum(sine(frequency * n, wavering) * (0.68 * swell) ** n / n**0.5 for n in range(1, 10))
    return faded(tone, 0.004, seconds / 3)


def tick(seconds, low, high, seed):
    """A burst of noise that dies at once: a card's edge, a brush on a cymbal."""
    burst = noise(seconds, low, high, seed) * np.exp(-6 * clock(seconds) / seconds)
    return normalised(faded(burst, 0.0006, seconds / 4))


def slide(seconds, start, end, seed):
    """Paper moving over cloth, its hiss gliding from one centre frequency to another."""
    progress = clock(seconds) / seconds
    first, last = (noise(seconds, f / 2, f * 1.5, seed + n) for n, f in enumerate((start, end)))
    swell = progress**0.5 * (1 - progress) ** 1.6
    return normalised((first * (1 - progress) + last * progress) * swell)


def snap(seed, brightness=1.0):
    """A card laid down: the flick of its edge, then the pat of its face on the felt."""
    return mix(
        (0, 0.55 * tick(0.025, 1600 * brightness, 6000 * brightness, seed)),
        (0.011, tick(0.075, 350 * brightness, 2400 * brightness, seed + 1)),
        (0.011, 0.35 * marimba(185 * brightness, 0.08)),
    )

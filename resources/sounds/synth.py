"""Signal building blocks. A signal is a NumPy array of samples at RATE; times are in seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name, shift=0):
    """The frequency of a note such as "A4", "Bb3" or "F#5", raised by `shift` semitones."""
    semitone = SEMITONES[name[0]] + name.count("#") - name.count("b") + shift
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def sine(frequency, time):
    return np.sin(2 * np.pi * frequency * time)


def normalised(signal, peak=1.0):
    return signal * (peak / np.abs(signal).max())


def faded(signal, attack=0.001, release=0.02):
    """Rounds both ends, which would click otherwise."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def mix(*events):
    """Sums (start, signal) pairs."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in events))
    for start, signal in events:
        total[samples(start) : samples(start) + len(signal)] += signal
    return total


def noise(seconds, low, high, seed):
    """Noise of unit power in the band between two frequencies."""
    count = samples(seconds)
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6)) ** -0.5
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(count))
    signal = np.fft.irfft(spectrum * band, count)
    return signal / signal.std()


def struck(frequency, seconds, partials, attack=0.002):
    """A note made of dying partials: (frequency ratio, level, time constant) each."""
    time = clock(seconds)
    tone = sum(
        level * sine(frequency * ratio, time) * np.exp(-time / decay)
        for ratio, level, decay in partials
        if frequency * ratio < 12000
    )
    return faded(tone, attack, min(0.12, seconds / 3))


def in_room(signal, seconds, wet, seed=0):
    """Adds reverberation that has died away `seconds` after the signal ends."""
    response = faded(noise(seconds, 250, 4500, seed) * np.exp(-7 * clock(seconds) / seconds), 0.025)
    response *= wet / np.linalg.norm(response)
    response[0] = 1
    count = len(signal) + len(response)
    padded = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, padded) * np.fft.rfft(response, padded))[:count]

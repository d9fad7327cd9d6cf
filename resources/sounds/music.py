"""The background music: a slow swing tune for vibraphone, electric piano, bass and brushes."""

import numpy as np

from sounds.instruments import electric_piano, slide, tick, upright_bass, vibraphone
from sounds.synth import in_room, mix, normalised, pitch, samples

BEAT = 0.75
SWUNG_EIGHTH = 0.64

# A bar is (piano chord, bass quarters, melody eighths); "-" holds a note and "." rests.
OPENING = [
    ("A3 C4 E4 G4", "F2 - C3 A2", ". . A4 C5 E5 - - D5"),
    ("F3 A3 C4 E4", "D2 - A2 F2", "E5 - C5 A4 - - . ."),
    ("F3 A3 Bb3 D4", "G2 - D2 G2", ". . Bb4 D5 F5 - A5 G5"),
    ("E3 A3 Bb3 D4", "C3 - G2 Bb2", "- - E5 D5 - - . ."),
]
FIRST_ENDING = [
    ("G3 B3 C4 E4", "A2 - E2 Eb2", ". C5 E5 G5 - - E5 C5"),
    ("F#3 A3 C4 Eb4", "D2 - A2 F#2", "Eb5 - - D5 C5 - A4 -"),
    ("F3 A3 Bb3 D4", "G2 - Bb2 B2", "Bb4 - D5 A4 - - G4 A4"),
    ("Eb3 G3 A3 D4", "C3 - F2 A2", "C5 - - - - - . ."),
]
BRIDGE = [
    ("F3 A3 C4 D4", "Bb2 A2 G2 F2", ". D5 F5 A5 - - - F5"),
    ("F3 G3 C4 Db4", "Bb2 F2 G2 Bb2", "G5 - F5 Db5 - - . ."),
    ("G3 B3 C4 E4", "A2 C3 A2 E2", ". C5 E5 G5 - - - E5"),
    ("F3 A3 C4 E4", "D2 E2 F2 A2", "F5 - E5 A4 - - . ."),
    ("F3 A3 B3 E4", "G2 B2 D3 B2", ". . B4 D5 E5 - G5 E5"),
    ("F3 A3 B3 D4", "G2 F2 D2 F2", "- - D5 B4 A4 - . ."),
    ("F3 A3 Bb3 D4", "G2 A2 Bb2 D3", ". G4 Bb4 D5 F5 - D5 -"),
    ("E3 G3 Bb3 Db4", "C3 Bb2 G2 E2", "E5 - Db5 - Bb4 - G4 -"),
]
LAST_ENDING = [
    ("F3 A3 C4 D4", "Bb2 - F2 D2", ". D5 F5 A5 - - F5 D5"),
    ("G3 Bb3 Db4 F4", "Eb2 - Bb2 G2", "Db5 - - C5 Bb4 - G4 -"),
    ("A3 C4 D4 G4", "F2 - A2 D3", "F4 - - - - - . ."),
    ("F3 A3 Bb3 D4", "C3 - C2 -", ". . . . . . . ."),
]
TUNE = OPENING + FIRST_ENDING + BRIDGE + OPENING + LAST_ENDING

# The piano's (first beat, beats held), bar after bar.
COMPING = [[(0, 2.4), (2.5, 1.3)], [(0, 3.8)], [(0, 1.3), (1.5, 2.3)], [(0, 3.6)]]


def swung(beat):
    """The time of a beat, with the off-beat eighths played late."""
    return (int(beat) + (SWUNG_EIGHTH if beat % 1 else 0)) * BEAT


def notes_of(line):
    """The (first beat, beats held, frequency) of each note in a line of whole bars."""
    tokens = line.split()
    step = 4 * len(TUNE) / len(tokens)
    notes = []
    for index, token in enumerate(tokens):
        if token == "-":
            notes[-1][1] += step
        elif token != ".":
            notes.append([index * step, step, pitch(token)])
    return notes


def played(voice, bars, ring, rng):
    """A line played with a slightly uneven touch, each note ringing `ring` seconds too long."""
    events = [
        (swung(beat), rng.uniform(0.8, 1) * voice(frequency, beats * BEAT + ring))
        for beat, beats, frequency in notes_of(" ".join(bars))
    ]
    return mix(*events)


def piano(chords, rng):
    events = [
        (swung(4 * bar + beat) + 0.014 * n, rng.uniform(0.7, 1) * electric_piano(f, beats * BEAT))
        for bar, chord in enumerate(chords)
        for beat, beats in COMPING[bar % len(COMPING)]
        for n, f in enumerate(map(pitch, chord.split()))
    ]
    return mix(*events)


def brushes():
    events = []
    for beat in range(4 * len(TUNE)):
        events.append((swung(beat), 0.7 * tick(0.3, 4500, 9000, beat)))
        if beat % 2:
            events.append((swung(beat), tick(0.16, 900, 5000, beat + 100)))
            events.append((swung(beat + 0.5), 0.4 * tick(0.15, 4500, 9000, beat + 200)))
        else:
            events.append((swung(beat), 0.3 * slide(BEAT, 2000, 3500, beat + 300)))
    return mix(*events)


def looped(signal):
    """Lays whatever rings past the last bar over the first, so that the seam cannot be heard."""
    length = samples(4 * len(TUNE) * BEAT)
    return mix((0, signal[:length]), (0, signal[length:]))


def render():
    """The loop as stereo samples. It is dense and loud because the game plays it at 5 %."""
    rng = np.random.default_rng(1)
    chords, bass, melody = zip(*TUNE)
    parts = [  # (signal, left gain, right gain)
        (played(vibraphone, melody, 0.2, rng), 0.62, 0.85),
        (piano(chords, rng), 0.33, 0.22),
        (played(upright_bass, bass, 0.03, rng), 0.42, 0.42),
        (brushes(), 0.17, 0.22),
    ]
    dry = [mix(*((0, signal * gains[side]) for signal, *gains in parts)) for side in (0, 1)]
    channels = [looped(in_room(signal, 1.8, 0.3, seed=side)) for side, signal in enumerate(dry)]
    return normalised(np.tanh(normalised(np.column_stack(channels), 0.9)), 0.9)

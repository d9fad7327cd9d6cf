"""The sound effects, and how loud each is meant to be heard."""

from functools import partial
from typing import Callable, NamedTuple

import numpy as np

from sounds.instruments import chime, harp, horn, marimba, slide, snap, tick
from sounds.synth import faded, in_room, mix, normalised, pitch

MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 24)


class Effect(NamedTuple):
    make: Callable[[], np.ndarray]
    heard_peak: float
    played_at: float = 1.0

    def render(self):
        """The samples, louder by as much as the game turns them down."""
        return normalised(faded(self.make(), 0.0005), self.heard_peak / self.played_at)


def run(voice, notes, step):
    """The notes one after the other, each ringing on under the next."""
    return mix(*((n * step, voice(pitch(note))) for n, note in enumerate(notes.split())))


def click():
    return mix((0, marimba(820, 0.05)), (0, 0.45 * tick(0.014, 1500, 5000, 1)))


def refusal():
    return run(partial(marimba, seconds=0.22), "E4 C4", 0.1)


def riffle():
    """Lasts as long as the cards of a deal keep leaving the pack."""
    rng = np.random.default_rng(2)
    flicks = [
        (n * 0.029 + rng.uniform(0, 0.006) * (n > 0), rng.uniform(0.5, 1) * snap(n, 1.3 - n / 80))
        for n in range(28)
    ]
    return mix(*flicks, (0, 0.25 * slide(1.0, 3000, 1500, 3)), (0.86, 1.1 * snap(40, 0.8)))


def gather():
    """The cards swept together and the pack knocked square."""
    return mix((0, 0.7 * slide(0.34, 1200, 3000, 4)), (0.27, snap(5, 0.7)), (0.37, snap(7, 0.8)))


def take_back():
    return mix((0, 0.7 * slide(0.13, 3200, 1300, 8)), (0.08, snap(10, 0.8)))


def chimes(notes, step):
    return in_room(run(chime, notes, step), 0.6, 0.25)


def foundation_chime():
    """Short, because an auto-completed game starts fifty of these a second."""
    return run(partial(chime, seconds=0.35), "G5 C6", 0.045)


def glissando(notes, step):
    return in_room(run(harp, notes, step), 0.7, 0.3)


def rising_chime(semitones):
    return in_room(chime(pitch("C5", semitones), 0.5), 0.3, 0.2)


def fanfare(calls, sparkle):
    """Horn chords as (start, length, notes), with chimes over the last of them."""
    horns = [(start, horn(pitch(note), length))
             for start, length, chord in calls for note in chord.split()]
    return in_room(mix(*horns, (calls[-1][0], 0.3 * run(chime, sparkle, 0.08))), 0.9, 0.3)


WIN_CALLS = [
    (0, 0.16, "E4 G4"),
    (0.15, 0.16, "G4 C5"),
    (0.3, 0.3, "C4 G4 E5"),
    (0.6, 0.17, "F4 A4 D5"),
    (0.75, 0.17, "G4 B4 F5"),
    (0.92, 1.3, "C3 C4 E4 C5 G5"),
]
TROPHY_CALLS = [(0, 0.15, "D4 G4"), (0.14, 0.15, "G4 B4"), (0.3, 0.9, "G3 G4 B4 D5")]

EFFECTS = {
    "Button": Effect(click, 0.13),
    "menu_in": Effect(partial(slide, 0.22, 700, 2200, 11), 0.1),
    "menu_out": Effect(partial(slide, 0.22, 2200, 700, 13), 0.1),
    "takeCard": Effect(partial(snap, 20), 0.26),
    "takeCard_1": Effect(partial(snap, 22, 1.12), 0.26),
    "takeCard_2": Effect(partial(snap, 24, 0.9), 0.26),
    "takeCard_Reduced": Effect(partial(snap, 26, 0.7), 0.13),
    "pushSlide": Effect(partial(slide, 0.16, 1800, 3200, 15), 0.14),
    "pushDeck": Effect(riffle, 0.26),
    "pushUndo": Effect(take_back, 0.2),
    "newGame": Effect(gather, 0.24),
    "Delete": Effect(gather, 0.13, played_at=0.15),
    "noMove": Effect(refusal, 0.088, played_at=0.1),
    "beep": Effect(foundation_chime, 0.044, played_at=0.05),
    "pushHint": Effect(partial(chimes, "E5 B5", 0.09), 0.11),
    "Krone": Effect(partial(chimes, "G5 C6 E6 G6 C7", 0.085), 0.18),
    "autoComplete": Effect(partial(chimes, "C5 E5 G5 D6", 0.07), 0.16),
    "newGameHarp": Effect(partial(glissando, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0.05), 0.2),
    "Trophy": Effect(partial(fanfare, TROPHY_CALLS, "G5 B5 D6 G6"), 0.26),
    "Won": Effect(partial(fanfare, WIN_CALLS, "C6 E6 G6 C7 G6 C7"), 0.34, played_at=0.5),
    **{
        f"finish{rank}": Effect(partial(rising_chime, semitones), 0.11)
        for rank, semitones in enumerate(MAJOR_SCALE, start=1)
    },
}
